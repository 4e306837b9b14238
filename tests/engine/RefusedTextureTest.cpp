#include "EngineTest.h"

#include "engine/graphics/Texture.h"
#include "engine/scene/RenderTexture.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace {

// Wider than any graphics card makes a texture, so that the real renderer is refused one as when the card has
// no room.
constexpr PixelSize kRefusedSize{1 << 17, 1};
constexpr PixelSize kSize{80, 80};
constexpr Point kCentre{400, 240};

// How the picture is shown: alone, or in a recording, which would keep a hole for good if it were made
// without it.
struct Showing {
    const char* name;
    Node* (*show)(Texture* picture);
};

void PrintTo(const Showing& showing, std::ostream* out) {
    *out << showing.name;
}

class RefusedTexture : public EngineTest, public testing::WithParamInterface<Showing> {
protected:
    RefusedTexture() : EngineTest({.drawEveryFrame = true}) {}

    // Its first pixels, as many times as asked, are too wide for the card; then it is a red square.
    static Ref<Texture> pictureRefused(int times, std::shared_ptr<std::atomic<int>> decodings) {
        return makeRef<Texture>(kSize, kPictureDensity, [times, decodings] {
            return ++*decodings <= times ? Image(kRefusedSize) : Image(kSize, colors::kRed);
        });
    }

    int refusalsLogged() {
        int refusals = 0;
        for (const support::LogLine& line : stage.takeLog())
            refusals += line.text.starts_with("cannot make a texture");
        return refusals;
    }
};

} // namespace

// A card that refuses a texture may take it later, so the picture is asked again; but only after a while,
// for it is not drawn meanwhile, and the log would otherwise have a refusal each frame.
TEST_P(RefusedTexture, IsAskedAgainAfterAWhileUntilTheCardTakesIt) {
    constexpr int kRefusals = 2;
    constexpr int kFewestFramesBetweenTries = 30;
    const auto decodings = std::make_shared<std::atomic<int>>(0);
    const Ref<Texture> picture = pictureRefused(kRefusals, decodings);
    const Node* shown = stage.show(GetParam().show(picture.get()), {.at = kCentre});
    const auto* sprite = dynamic_cast<const Sprite*>(shown);
    ASSERT_TRUE(sprite);
    const Texture& drawn = *sprite->texture();

    std::vector<int> refusedInFrames;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int frame = 0; !drawn.isOnGraphicsCard() && std::chrono::steady_clock::now() < deadline; ++frame) {
        stage.step();
        for (int refusals = refusalsLogged(); refusals > 0; --refusals)
            refusedInFrames.push_back(frame);
    }

    ASSERT_TRUE(drawn.isOnGraphicsCard());
    ASSERT_EQ(refusedInFrames.size(), static_cast<std::size_t>(kRefusals));
    EXPECT_GE(refusedInFrames[1] - refusedInFrames[0], kFewestFramesBetweenTries);
    EXPECT_EQ(*decodings, kRefusals + 1);
    EXPECT_EQ(stage.colorAt(kCentre), colors::kRed);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RefusedTexture,
    testing::Values(Showing{"Alone", [](Texture* picture) -> Node* { return create<Sprite>(picture); }},
                    Showing{"InARecording",
                            [](Texture* picture) -> Node* {
                                auto* recording = create<RenderTexture>(
                                    Size{kSize.width / kPictureDensity, kSize.height / kPictureDensity});
                                auto* sprite = create<Sprite>(picture);
                                sprite->setAnchor(anchor::kBottomLeft);
                                recording->paint(*sprite);
                                return create<Sprite>(recording->texture());
                            }}),
    [](const auto& info) { return std::string(info.param.name); });
