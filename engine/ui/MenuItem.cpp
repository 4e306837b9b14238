/*
 * Keeps an item's enabled and selected flags and has each kind of item show them. The base class
 * stores a flag and then calls the virtual updateLook(): sprite items switch images, label items
 * scale and fade, and toggle items pass both flags on to the state they show. activate() ends in
 * the handler, which gets the item itself.
 */
#include "engine/ui/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

Sprite* spriteOrNone(std::string_view file) {
    return file.empty() ? nullptr : create<Sprite>(file);
}

} // namespace

MenuItem::MenuItem(Handler handler) : handler_(std::move(handler)) {
    setAnchor(anchor::kCenter);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    updateLook();
}

void MenuItem::selected() {
    selected_ = true;
    updateLook();
}

void MenuItem::unselected() {
    selected_ = false;
    updateLook();
}

void MenuItem::activate() {
    // The handler may drop the last other reference to this item; this one keeps the item, and the
    // handler stored in it, alive until the call returns.
    const Ref<MenuItem> held = this;
    if (enabled_)
        handler_(this);
}

SpriteMenuItem::SpriteMenuItem(Node* normal, Node* selected, Node* disabled, Handler handler)
    : MenuItem(std::move(handler)) {
    setNormalImage(normal);
    setSelectedImage(selected);
    replace(disabled_, disabled);
}

void SpriteMenuItem::setNormalImage(Node* image) {
    replace(normal_, image);
    setContentSize(image ? image->contentSize() : Size{});
}

void SpriteMenuItem::replace(Ref<Node>& slot, Node* image) {
    // The slot holds its new node before the comparison below, so the former node is removed only
    // if no slot uses it any longer.
    const Ref<Node> former = std::exchange(slot, image);
    // One node may serve as several looks.
    if (former != normal_ && former != selected_ && former != disabled_)
        removeChild(former);
    // Behind the captions and badges that callers add to the item.
    addChild(image, {.at = {0, 0}, .anchor = anchor::kBottomLeft, .z = -1});
    updateLook();
}

void SpriteMenuItem::updateLook() {
    // A missing image leaves this null, and the normal one is shown instead. Nodes are compared
    // rather than slots, so a node that fills two slots gets the same answer twice.
    Node* wanted = !isEnabled() ? disabled_ : isSelected() ? selected_ : normal_;
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image)
            image->setVisible(image == (wanted ? wanted : normal_.get()));
}

ImageMenuItem::ImageMenuItem(std::string_view normal, std::string_view selected, Handler handler)
    : ImageMenuItem(normal, selected, {}, std::move(handler)) {}

ImageMenuItem::ImageMenuItem(std::string_view normal, std::string_view selected, std::string_view disabled,
                             Handler handler)
    : SpriteMenuItem(spriteOrNone(normal), spriteOrNone(selected), spriteOrNone(disabled),
                     std::move(handler)) {}

LabelMenuItem::LabelMenuItem(Label* label, Handler handler) : MenuItem(std::move(handler)), label_(label) {
    Node::setContentSize(label->contentSize());
    // Centred, so that the label grows evenly to all sides while the item keeps its size.
    addChild(label, {.at = contentSize().center(), .anchor = anchor::kCenter});
}

void LabelMenuItem::setColor(Color color) {
    MenuItem::setColor(color);
    label_->setColor(color);
}

void LabelMenuItem::updateLook() {
    constexpr float kPressedScale = 1.2f;
    constexpr float kGrowTime = 0.1f;
    const float scale = isSelected() ? kPressedScale : 1;
    // A quick press and release would otherwise leave two scalings pulling at the label. Other
    // actions running on the label stop as well.
    label_->stopAllActions();
    label_->runAction(actions::scaleTo(kGrowTime, scale, scale));
    label_->setOpacity(isEnabled() ? 255 : 128);
}

ToggleMenuItem::ToggleMenuItem(const std::vector<MenuItem*>& states, Handler handler)
    : MenuItem(std::move(handler)), states_(states.begin(), states.end()) {
    setSelectedIndex(0);
}

void ToggleMenuItem::setSelectedIndex(std::size_t index) {
    if (index >= states_.size())
        return;
    // Reads the old index and stores the new one in one step, so that the old state goes and the
    // new one can be added.
    removeChild(states_[std::exchange(index_, index)]);
    setContentSize(states_[index]->contentSize());
    addChild(states_[index], {.at = contentSize().center(), .anchor = anchor::kCenter});
    // The state now shown may still have the look of its last turn, so it is given the present
    // flags.
    ToggleMenuItem::updateLook();
}

void ToggleMenuItem::activate() {
    // Wraps round after the last state: with three, index 2 leads to 3 % 3 = 0. The step comes
    // before the handler, which therefore reads the new state.
    if (isEnabled() && !states_.empty())
        setSelectedIndex((index_ + 1) % states_.size());
    MenuItem::activate();
}

void ToggleMenuItem::updateLook() {
    if (states_.empty())
        return;
    MenuItem& shown = *states_[index_];
    // The state is a child of this item, not of the menu, so touches never reach it through
    // Menu::itemAt(). Its own enabled flag is overwritten here.
    shown.setEnabled(isEnabled());
    if (isSelected())
        shown.selected();
    else
        shown.unselected();
}

} // namespace engine
