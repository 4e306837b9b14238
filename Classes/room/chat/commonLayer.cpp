/*
 * Fills the table with texts, one per row, from a list that `shown` points to: the page's own
 * phrases or the panel's history. The constructor picks the list before it builds the table, which
 * reads its rows from there. A touched row goes to the panel as the player's choice, without the
 * sender's name.
 */
#include "room/chat/commonLayer.h"

#include "common/UserData.h"
#include "engine/ui/Label.h"
#include "room/chat/ChatText.h"
#include "server/MsgType.pb.h"

using namespace engine;

namespace {

constexpr float kTextSize = 30;
constexpr float kLeastTextSize = 14;
// What the table shows of a row, right of and above the text's corner.
constexpr Size kTextRoom{350, 60};

} // namespace

RoomChat::commonLayer::commonLayer(RoomChat* panel, bool showsHistory) : Page(panel) {
    setAnchor(anchor::kBottomLeft);
    changeShowdata(showsHistory);
    changeview();
}

void RoomChat::commonLayer::initdata() {
    // Without phrases from the server the list stays empty, and so does the table.
    if (const SMessageTalk* list = UserData::datashared()->getMsgTalk())
        for (const std::string& phrase : list->messagetalk())
            phrases.push_back(showableText(phrase));
}

void RoomChat::commonLayer::changeShowdata(bool showsHistory) {
    if (!showsHistory)
        initdata();
    // The panel's pointer is copied here, so `history` must be set before the history tab is
    // opened. If it is null, the page has no rows.
    shown = showsHistory ? owner->history : &phrases;
}

void RoomChat::commonLayer::changeview() {
    rebuildTable({0, 86});
}

TableCell* RoomChat::commonLayer::cellAt(TableView*, std::size_t row) {
    return engine::create<commandcell>(shown->at(row));
}

void RoomChat::commonLayer::onCellTouched(TableView*, TableCell* cell) {
    owner->chooseText(withoutSender(shown->at(cell->index())));
}

RoomChat::commandcell::commandcell(std::string_view text) {
    auto* label = add<Label>({.at = {50, 10}, .anchor = anchor::kBottomLeft}, text, kTextSize);
    label->setHorizontalAlignment(HorizontalAlignment::Left);
    label->setDimensions({kTextRoom.width, 0});
    // The size goes from 30 down in steps of 2 until the wrapped text is at most 60 high. It ends
    // at 14 after eight steps at the most.
    while (label->contentSize().height > kTextRoom.height && label->fontSize() > kLeastTextSize)
        label->setFontSize(label->fontSize() - 2);
}

RoomChat::commandcell::commandcell(std::string_view picture, std::string_view text) {
    add<Sprite>({.anchor = anchor::kBottomLeft, .scale = 0.5f}, picture);
    add<Label>({.at = {0, 30}, .anchor = anchor::kBottomLeft, .color = colors::kBlack}, text, kTextSize);
}
