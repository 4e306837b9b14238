#pragma once

#include "engine/ui/TableView.h"
#include "room/chat/RoomChat.h"

// What the chat panel's pages share: a scrolling table, which gets its touches through the panel's blocker
// while the page is on the stage.
class RoomChat::Page : public engine::Layer, public engine::TableDataSource, public engine::TableDelegate {
public:
    engine::Size cellSizeFor(engine::TableView*) override { return {480, 75}; }

protected:
    explicit Page(RoomChat* panel) : owner(panel) {}

    void rebuildTable(engine::Point at);

    void onEnterStage() override;
    void onLeaveStage() override;

    RoomChat* owner;
    engine::TableView* tableView = nullptr;
};
