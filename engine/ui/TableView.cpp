/*
 * Keeps cells only for the rows in view, in cells_ by row index. Each move of the content reaches
 * onScrolled(), which drops the rows that have left and asks the source for those that have come.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

TableView::TableView(TableDataSource* source, Size viewSize, TableDelegate* delegate)
    : ScrollView(viewSize), source_(source), delegate_(delegate) {
    setDirection(ScrollDirection::Vertical);
    reloadData();
}

void TableView::reloadData() {
    for (const auto& [index, cell] : std::exchange(cells_, {}))
        cell->removeFromParent();
    cellSize_ = source_->cellSizeFor(this);
    rowCount_ = source_->cellCount(this);
    setScrollSize({cellSize_.width, cellSize_.height * static_cast<float>(rowCount_)});
    // Must come last: it runs onScrolled(), which builds the first rows from the size and count
    // set above.
    setOffset({0, minOffset().y});
}

void TableView::onScrolled() {
    // How many rows lie above a height of the view.
    const auto rowsAbove = [this](float y) {
        const float rows =
            cellSize_.height > 0 ? (offset().y + scrollSize().height - y) / cellSize_.height : 0;
        return std::clamp(rows, 0.0f, static_cast<float>(rowCount_));
    };
    // Rounded down here and up below, so rows partly in view count. With rows of 50 in a view of
    // 120, scrolled 30 from the top, 0.6 gives 0 and 150 / 50 gives 3: rows 0 to 2.
    const auto first = static_cast<std::size_t>(rowsAbove(viewSize().height));
    const auto end = static_cast<std::size_t>(std::ceil(rowsAbove(0)));

    // Goes through a copy, because the loop erases from cells_.
    for (const auto& [index, cell] : std::map(cells_))
        if (index < first || index >= end) {
            cell->removeFromParent();
            cells_.erase(index);
        }
    for (std::size_t index = first; index < end; ++index)
        if (!cells_.contains(index))
            addRow(index);
}

void TableView::addRow(std::size_t index) {
    TableCell* cell = source_->cellAt(this, index);
    // The row stays out of cells_, so the source is asked again at the next scroll.
    if (!cell)
        return;
    cells_[index] = cell;
    cell->index_ = index;
    cell->setContentSize(cellSize_);
    const float bottom = scrollSize().height - cellSize_.height * static_cast<float>(index + 1);
    content()->addChild(cell, {.at = {0, bottom}, .anchor = anchor::kBottomLeft});
}

void TableView::onTapped(Point world) {
    const auto touched = std::ranges::find_if(cells_, [&](const auto& row) {
        return row.second->contentRect().contains(row.second->toLocal(world));
    });
    if (delegate_ && touched != cells_.end())
        delegate_->onCellTouched(this, touched->second);
}

} // namespace engine
