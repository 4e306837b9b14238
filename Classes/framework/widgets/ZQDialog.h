#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "framework/ZQSelector.h"

#include <limits>

class ZQTouchBlocker;

// What the modal dialogs share: a dimmed window with a panel at its centre, which takes every touch and the
// back key while it is on the stage. A panel that is larger than the window is shown scaled down.
//
// The callback's flag, "cancelled", is true for the back key and for a touch outside the panel. The
// callback runs while the dialog is still on its parent; then the dialog removes itself.
class ZQDialog : public engine::ColorLayer {
public:
    // Takes the dialog and the flag.
    using Selector = ZQSelector<engine::Object*, bool>;
    using Function = std::function<void(bool cancelled)>;

    // Any part may be missing. The target is not kept alive.
    struct Callback {
        engine::Weak<engine::Object> target;
        Selector selector;
        Function function;
    };

    ~ZQDialog() override;

    void presentOnNode(engine::Node* node, int z = std::numeric_limits<int>::max());
    // Closes the dialog without a notice.
    void dismiss() { removeFromParent(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override { finish(true); }

protected:
    ZQDialog(std::string_view text, float fontSize, engine::NineSliceSprite* background, Callback callback);

    void onEnterStage() override;
    void onEnterTransitionEnd() override;
    void onLeaveStage() override;

    engine::Node* panel() const { return _panel; }
    engine::NineSliceSprite* background() const { return _background; }
    engine::Label* label() const { return _label; }
    // Null until addButtons().
    engine::Menu* menu() const { return _menu; }

    // Touching one of them calls onBtnTouched().
    void addButtons(const std::vector<engine::MenuItem*>& buttons, engine::Point position);
    virtual void onBtnTouched(engine::MenuItem* /*sender*/) { finish(false); }
    // Lets a control on the panel have its touches.
    void addTouchable(engine::TouchDelegate* control);

    // Sends the notice and closes.
    void finish(bool cancelled);

    // The background's width and height outside its stretchable middle.
    engine::Size borders() const;
    // In the panel's space: the centre of the stretched middle, and of a band along the bottom.
    engine::Point calcLabelPos() const;
    engine::Point calcBtnPos() const;

    // Scales the panel down until all of it is in the window, and gives that scale.
    float fitToWindow();

private:
    // Carries the scale that fits the window, which leaves the panel's own scale to its entrance.
    engine::Node* _fitter;
    engine::Node* _panel;
    engine::NineSliceSprite* _background;
    engine::Label* _label;
    engine::Menu* _menu = nullptr;
    engine::Ref<ZQTouchBlocker> _blocker;
    Callback _callback;
};
