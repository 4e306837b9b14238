#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/TableView.h"

// A row of a list that spans a WidePage.
class ListCell : public engine::TableCell {
public:
    static constexpr engine::Size cellSize() { return {1920, 160}; }

protected:
    static constexpr engine::Color kDetailColor{67, 146, 251};

    // Placed by its lower-left corner.
    engine::Label* addText(std::string_view text, float fontSize, engine::Color color, engine::Point at);
    void addSeparator();
    // A picture of any size, scaled to fit the row.
    engine::Node* addIcon(std::string_view file, const engine::Placement& placement);
};
