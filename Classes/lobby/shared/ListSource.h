#pragma once

#include "engine/ui/TableView.h"

#include <memory>
#include <vector>

// The rows of a list: its own copy of the records, and a new cell for every request. Source is the class
// that derives from this one.
template <class Source, class Record, class Cell>
class ListSource : public engine::TableDataSource {
public:
    template <class... More>
    static std::unique_ptr<Source> create(std::vector<Record> list, More... more) {
        auto source = std::make_unique<Source>();
        source->initSource(std::move(list), more...);
        return source;
    }

    void initSource(std::vector<Record> list) { items = std::move(list); }
    int getIdx() const { return static_cast<int>(items.size()); }

    engine::Size cellSizeFor(engine::TableView*) override { return Cell::cellSize(); }
    std::size_t cellCount(engine::TableView*) override { return items.size(); }
    Cell* cellAt(engine::TableView*, std::size_t index) override {
        auto* cell = engine::create<Cell>();
        fill(*cell, items.at(index));
        return cell;
    }

private:
    friend Source;
    ListSource() = default;

    virtual void fill(Cell& cell, const Record& record) const = 0;

    std::vector<Record> items;
};
