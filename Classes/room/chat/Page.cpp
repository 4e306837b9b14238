/*
 * Keeps the page's table registered with the panel's touch blocker for as long as the page is on
 * the stage, even when the table is replaced meanwhile.
 */
#include "room/chat/Page.h"

#include "framework/ZQTouchBlocker.h"

using namespace engine;

void RoomChat::Page::rebuildTable(Point at) {
    if (tableView) {
        owner->touchBlocker->removeTouchable(tableView);
        removeChild(tableView);
    }
    tableView = add<TableView>({.at = at}, this, Size{400, 200}, this);
    // A table built in a page's constructor comes before the stage; onEnterStage registers that
    // one.
    if (isOnStage())
        owner->touchBlocker->addTouchable(tableView);
}

void RoomChat::Page::onEnterStage() {
    Layer::onEnterStage();
    owner->touchBlocker->addTouchable(tableView);
}

void RoomChat::Page::onLeaveStage() {
    owner->touchBlocker->removeTouchable(tableView);
    Layer::onLeaveStage();
}
