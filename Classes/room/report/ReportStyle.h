#pragma once

#include "engine/ui/Label.h"

// What the parts of the match report share.
namespace report {

// The report places its texts by their top-left corner.
inline engine::Label* addText(engine::Node* parent, std::string_view text, float size, engine::Point at,
                              engine::Color color) {
    return parent->add<engine::Label>({.at = at, .anchor = engine::anchor::kTopLeft, .color = color}, text,
                                      size);
}

constexpr std::string_view resultPictureFile(bool won) {
    return won ? "match_report_win.png" : "match_report_lose.png";
}

} // namespace report
