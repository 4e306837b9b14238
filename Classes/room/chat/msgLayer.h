#pragma once

#include "room/RoomScene.h"
#include "room/chat/msgDelegate.h"
#include "room/rules/Seats.h"
#include "server/ZQProtoDispatcher.h"

class CSChat;

// Shows the table's chat, expressions as short animations and texts as bubbles, and sends the local
// player's share of it. The first display to end takes all others with it. A seat has one display of each
// kind at most: a newer one takes the older one's place.
class RoomScene::msgLayer : public engine::Layer, public msgDelegate, public ZQProtoMsgDelegate {
public:
    explicit msgLayer(RoomScene* table);
    ~msgLayer() override;

    bool onReceivedMessage(ZQProtoDispatcher* dispatcher, int type, MessageLite* message) override;
    void showAnimation(const std::string& name, unsigned frames) override;
    void showCommand(const std::string& text) override;

protected:
    void onEnterStage() override;

private:
    void initNodes();
    void releaseNodes();

    void showReceived(const CSChat& chat);
    void AnimationBase(const std::string& name, unsigned frames, engine::Point at, SeatIndex seat);
    void CommandBase(const std::string& text, engine::Point at, SeatIndex seat);
    void OnSchedule() { actionCallback(); }
    void actionCallback();
    void setChatButtonEnabled(bool enabled);

    RoomScene* scene;
};
