#pragma once

#include "room/chat/Page.h"

// The chat panel's page of texts: the server's quick phrases, or the table's history.
class RoomChat::commonLayer : public Page {
public:
    commonLayer(RoomChat* panel, bool showsHistory);

    void changeShowdata(bool showsHistory);
    void changeview();
    void sendCallback(engine::Object*) {}

    std::size_t cellCount(engine::TableView*) override { return shown ? shown->size() : 0; }
    engine::TableCell* cellAt(engine::TableView* table, std::size_t row) override;
    void onCellTouched(engine::TableView* table, engine::TableCell* cell) override;

private:
    void initdata();

    const std::vector<std::string>* shown = nullptr;
    std::vector<std::string> phrases;
};

// One row of text.
class RoomChat::commandcell : public engine::TableCell {
public:
    // White, and small enough to show all of the text.
    explicit commandcell(std::string_view text);
    // Black on a picture.
    commandcell(std::string_view picture, std::string_view text);
};
