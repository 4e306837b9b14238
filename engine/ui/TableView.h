#pragma once

#include "engine/ui/ScrollView.h"

#include <map>

namespace engine {

class TableView;

// One row. The table gives it the cell size and places it by its lower-left corner.
class TableCell : public Node {
public:
    std::size_t index() const { return index_; }

private:
    friend class TableView;
    std::size_t index_ = 0;
};

class TableDataSource {
public:
    virtual ~TableDataSource() = default;

    virtual Size cellSizeFor(TableView* table) = 0;
    virtual std::size_t cellCount(TableView* table) = 0;
    // A new, autoreleased cell. Asked each time the row comes into view.
    virtual TableCell* cellAt(TableView* table, std::size_t index) = 0;
};

class TableDelegate {
public:
    virtual ~TableDelegate() = default;

    // A tap, not a drag.
    virtual void onCellTouched(TableView*, TableCell*) {}
};

// A vertical list of equal rows, the first at the top. Only the rows in view exist.
class TableView : public ScrollView {
public:
    // Loads the rows at once. Neither the data source nor the delegate is kept alive.
    TableView(TableDataSource* source, Size viewSize, TableDelegate* delegate = nullptr);

    // Builds the rows anew and returns to the top.
    void reloadData();

protected:
    void onScrolled() override;
    void onTapped(Point world) override;

private:
    void addRow(std::size_t index);

    TableDataSource* source_;
    TableDelegate* delegate_;
    Size cellSize_;
    std::size_t rowCount_ = 0;
    std::map<std::size_t, Ref<TableCell>> cells_;
};

} // namespace engine
