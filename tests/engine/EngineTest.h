#pragma once

#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Events = std::vector<std::string>;

MATCHER_P(IsNear, wanted, "") {
    return std::abs(arg.x - wanted.x) < 0.01f && std::abs(arg.y - wanted.y) < 0.01f;
}

// A stage whose assets are made by the test itself, in the temporary folder.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(support::StageOptions options = {}) : stage(options) {
        files::setAssetDirectory(stage.dataDirectory());
    }

    // The size is in points; the function colours each pixel, counted from the top left.
    static void writePicture(const std::string& name, Size size,
                             const std::function<Color(int, int)>& colorAt) {
        Image image({static_cast<int>(size.width * kPictureDensity),
                     static_cast<int>(size.height * kPictureDensity)});
        for (int y = 0; y < image.size().height; ++y)
            for (int x = 0; x < image.size().width; ++x)
                image.at(x, y) = colorAt(x, y);
        ASSERT_TRUE(image.savePng(files::fullPath(name)));
    }
    static void writePicture(const std::string& name, Size size, Color color) {
        writePicture(name, size, [=](int, int) { return color; });
    }
    static void writeFile(const std::string& name, std::string_view content) {
        ASSERT_TRUE(files::writeAtomically(files::fullPath(name), content));
    }

    static Node* box(Size size) {
        auto* node = create<Node>();
        node->setContentSize(size);
        return node;
    }

    auto note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    Events takeEvents() { return std::exchange(events, {}); }

    // Before the stage, whose nodes write to it as they leave.
    Events events;
    support::Stage stage;
};
