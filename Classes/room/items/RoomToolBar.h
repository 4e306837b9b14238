/*
 * Declares the toolbar and the interface through which it reports touches. Each report goes
 * through one private method that takes a pointer to the delegate's member function, so buttons
 * and forwarding methods share the same null check.
 */
#pragma once

#include "cards/Card.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

class RoomToolBarDelegate {
public:
    virtual void onAIHostTouched(engine::Object* sender) = 0;
    virtual void onChatTouched(engine::Object* sender) = 0;
    virtual void onSetupTouched(engine::Object* sender) = 0;
    virtual void onExitTouched(engine::Object* sender) = 0;

protected:
    // Protected and not virtual: a delegate cannot be deleted through this interface, and the
    // toolbar never owns it.
    ~RoomToolBarDelegate() = default;
};

// The strip at the top of the table: the three landlord cards between the trusteeship and chat buttons.
class RoomToolBar : public engine::Node {
public:
    RoomToolBar();

    RoomToolBarDelegate* getDelegate() const { return delegate; }
    // A plain pointer, so the delegate must outlive its use here or be replaced by null first.
    void setDelegate(RoomToolBarDelegate* value) { delegate = value; }

    // Turns the first three cards face up, and face down again.
    void setThreeCard(const CardList& cards);
    void resetThreeCard();
    void setLandlordCard(const Card&, const Card&, const Card&) {}

    void setRoomChatEnable(bool enabled) { chatButton->setEnabled(enabled); }
    void setAIHostUnselected() { aiHostButton->unselected(); }
    void setChatUnselected() { chatButton->unselected(); }

    // The toolbar creates no button for setup or exit; these two let other code send the same
    // notices to the delegate.
    void onSetupTouched(engine::Object* sender) { report(&RoomToolBarDelegate::onSetupTouched, sender); }
    void onExitTouched(engine::Object* sender) { report(&RoomToolBarDelegate::onExitTouched, sender); }

private:
    using Notice = void (RoomToolBarDelegate::*)(engine::Object*);

    void initNodes();
    void placeCard(engine::Node* card, std::size_t slot) const;
    void report(Notice notice, engine::Object* sender);

    RoomToolBarDelegate* delegate = nullptr;
    // Holds only the face-up cards, which are children of the toolbar. The backs are not listed,
    // so a reset leaves them in place.
    std::vector<engine::Node*> faceUpCards;
    engine::MenuItem* aiHostButton = nullptr;
    engine::MenuItem* chatButton = nullptr;
    engine::Sprite* background = nullptr;
};
