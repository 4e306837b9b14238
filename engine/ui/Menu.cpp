/*
 * Follows one finger from item to item and activates the item under it when it lifts. The touch
 * callbacks find the item through itemAt() and hand it to press(), the one place that changes
 * pressed_, so each selected() is later matched by an unselected(). touchId_ holds the finger
 * being followed.
 */
#include "engine/ui/Menu.h"

namespace engine {

Menu::Menu(const std::vector<MenuItem*>& items) {
    setPosition(contentSize().center());
    enableTouch(kTouchPriority, Swallow::Yes);
    for (MenuItem* item : items)
        addChild(item);
}

void Menu::alignInRow(float gap) {
    const auto widthOf = [](const Node* item) { return item->contentSize().width * item->scaleX(); };
    // Starting at minus one gap cancels the gap after the last item: widths 40 and 60 with a gap
    // of 10 give 110, and centres at -35 and 25.
    float rowWidth = -gap;
    for (const Node* item : children())
        rowWidth += widthOf(item) + gap;

    float left = -rowWidth / 2;
    for (Node* item : children()) {
        item->setPosition(left + widthOf(item) / 2, 0);
        left += widthOf(item) + gap;
    }
}

bool Menu::onTouchBegan(const Touch& touch) {
    // With no finger followed, value_or() yields the new id and the test lets it pass; a second
    // finger is turned away.
    if (touchId_.value_or(touch.id) != touch.id)
        return false;
    MenuItem* item = itemAt(touch.location);
    touchId_ = item ? std::optional(touch.id) : std::nullopt;
    press(item);
    return item != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (touchId_ == touch.id)
        press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (touchId_ != touch.id)
        return;
    // The menu may have been hidden, or the item disabled, while the finger was down.
    const Ref<MenuItem> chosen = itemAt(touch.location);
    // Comes after the lookup, because covers() needs pressed_, and before the handler, which thus
    // finds the menu ready for a new touch.
    letGo();
    if (chosen)
        chosen->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (touchId_ == touch.id)
        letGo();
}

void Menu::onLeaveStage() {
    letGo();
    Layer::onLeaveStage();
}

MenuItem* Menu::itemAt(Point world) const {
    if (!isOnStage() || !isShownAt(world))
        return nullptr;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && covers(*item, world))
            return item;
    }
    return nullptr;
}

// An item may shrink or turn as it is pressed; the place where it was pressed stays its own.
bool Menu::covers(const MenuItem& item, Point world) const {
    return item.contentRect().contains(item.toLocal(world)) ||
           (&item == pressed_ && pressedArea_.contains(toLocal(world)));
}

void Menu::press(MenuItem* item) {
    if (item == pressed_)
        return;
    if (const Ref<MenuItem> former = std::exchange(pressed_, item))
        former->unselected();
    if (item) {
        // Taken before selected() can change the item's look.
        pressedArea_ = item->boundingBox();
        item->selected();
    }
}

void Menu::letGo() {
    touchId_.reset();
    press(nullptr);
}

} // namespace engine
