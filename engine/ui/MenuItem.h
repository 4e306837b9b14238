#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Label;

// A button, anchored at its centre. It reacts only as the child of a Menu.
class MenuItem : public Node {
public:
    // Takes the touched item, or nothing.
    using Handler = Callback<MenuItem*>;

    explicit MenuItem(Handler handler = {});

    void setHandler(Handler handler) { handler_ = std::move(handler); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // The menu calls these as a finger comes down on the item and as it leaves or is lifted.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    // Runs the handler, if the item is enabled.
    virtual void activate();

protected:
    virtual void updateLook() {}

private:
    Handler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A button of up to three nodes, of which it shows one, the normal one standing in for those it lacks.
// It has the normal node's content size; each node is placed with its lower left at the item's.
class SpriteMenuItem : public MenuItem {
public:
    explicit SpriteMenuItem(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr,
                            Handler handler = {});

    Node* normalImage() const { return normal_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replace(selected_, image); }

protected:
    void updateLook() override;

private:
    void replace(Ref<Node>& slot, Node* image);

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

// The same from picture files.
class ImageMenuItem : public SpriteMenuItem {
public:
    ImageMenuItem(std::string_view normal, std::string_view selected, Handler handler = {});
    ImageMenuItem(std::string_view normal, std::string_view selected, std::string_view disabled,
                  Handler handler = {});
};

// A text that grows while it is pressed and dims while it is disabled. Its colour is its label's.
class LabelMenuItem : public MenuItem {
public:
    explicit LabelMenuItem(Label* label, Handler handler = {});

    void setColor(Color color) override;

protected:
    void updateLook() override;

private:
    Label* label_;
};

// Shows one of several items, at first the first. A touch moves on to the next, then runs the handler.
class ToggleMenuItem : public MenuItem {
public:
    explicit ToggleMenuItem(const std::vector<MenuItem*>& states, Handler handler = {});

    // An index out of range changes nothing.
    void setSelectedIndex(std::size_t index);

    void activate() override;

protected:
    void updateLook() override;

private:
    Array<MenuItem> states_;
    std::size_t index_ = 0;
};

} // namespace engine
