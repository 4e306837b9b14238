#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// A layer that works the MenuItems among its children. It starts at the centre of the window, so
// items with window positions need it placed at the origin:
//     auto* menu = add<Menu>({.at = {0, 0}}, okItem, cancelItem);
// It claims and swallows a touch that begins on a visible, enabled item, and activates the item on
// which that touch ends. Where items overlap, the first child wins. A hidden menu takes no touches.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    explicit Menu(const std::vector<MenuItem*>& items = {});
    template <class... More>
    explicit Menu(MenuItem* first, const More&... more) : Menu(std::vector<MenuItem*>{first, more...}) {}

    // Lines the children up from left to right, centred on the menu's origin.
    void alignInRow(float gap);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onLeaveStage() override;

private:
    MenuItem* itemAt(Point world) const;
    bool covers(const MenuItem& item, Point world) const;
    void press(MenuItem* item);
    void letGo();

    Ref<MenuItem> pressed_;
    Rect pressedArea_;
    std::optional<int> touchId_;
};

} // namespace engine
