/*
 * Opens the help, about and excise pages in turn and checks that their labels stay inside the
 * window, do not cover one another and leave no nodes behind when the back key closes the page.
 */
#include "engine/scene/Director.h"
#include "support/LobbyGame.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TextPages, ShowTheirTextsApartAndInTheWindowUntilTheBackKey) {
    support::LobbyGame game;
    game.start();
    game.visitBackground(); // makes the resume scene, which stays
    const std::size_t nodes = game.liveNodes();
    const Rect window{{}, windowSize()};

    for (const auto& [name, count] :
         {std::pair{SceneNames::kHelp, 8u}, {SceneNames::kAbout, 1u}, {SceneNames::kExcise, 3u}}) {
        game.open(name);
        game.visitBackground();
        const auto labels = game.findAll<Label>();
        EXPECT_EQ(labels.size(), count) << name;
        for (const Label* label : labels) {
            const Rect box = label->worldBox();
            // The union with the window equals the window only if the label does not stick out on
            // any side.
            EXPECT_EQ(window.united(box), window) << label->text();
            for (const Label* other : labels) {
                const Size shared = box.intersected(other->worldBox()).size;
                // Boxes that merely touch, or overlap by a rounding error in one direction, do not
                // count as printed over each other.
                EXPECT_TRUE(other == label || std::min(shared.width, shared.height) < 0.01f)
                    << label->text() << " prints over " << other->text();
            }
        }

        game.pressBack();
        game.finishTransition();
        EXPECT_EQ(game.sceneName(), support::Game::kBlankScene);
        EXPECT_EQ(game.liveNodes(), nodes) << name;
    }
}

} // namespace
