#include "lobby/shared/WidePage.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "framework/ZQLayoutHelper.h"
#include "framework/ZQNodeHelper.h"

#include <algorithm>

using namespace engine;

WidePage::WidePage() {
    const Size window = windowSize();
    setContentSize(kDesignSize);
    place({.at = window.center(),
           .anchor = anchor::kCenter,
           .scale = std::min(window.width / kDesignSize.width, window.height / kDesignSize.height)});
}

Sprite* addBackground(Node* parent, std::string_view file) {
    auto* picture = parent->add<Sprite>({.at = ZQLayoutHelper::winCenter()}, file);
    ZQNodeHelper::scaleNodeToSize(picture, windowSize());
    return picture;
}

WidePage* addWidePage(Node* parent) {
    addBackground(parent, "common_bg.png");
    return parent->add<WidePage>();
}

WidePage* addBoardPage(Node* parent) {
    WidePage* page = addWidePage(parent);
    page->add<Sprite>({.at = WidePage::kDesignSize.center()}, "common_board.png");
    return page;
}

void addTopStrip(Node* page) {
    page->add<Sprite>({.at = {0, WidePage::kDesignSize.height}, .anchor = anchor::kTopLeft},
                      "common_tab_top.png");
}

Sprite* captionedPicture(std::string_view file, std::string_view caption, float fontSize) {
    auto* picture = create<Sprite>(file);
    picture->add<Label>({.at = ZQNodeHelper::nodeCenter(picture)}, caption, fontSize);
    return picture;
}
