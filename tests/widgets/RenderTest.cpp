#include "engine/core/Notifications.h"
#include "framework/ZQRenderHelper.h"
#include "framework/widgets/CustomUIHelper.h"
#include "framework/widgets/ZQSpriteRendered.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

MATCHER_P(IsColor, expected, testing::PrintToString(expected)) {
    const auto isNear = [](int a, int b) { return std::abs(a - b) <= 1; };
    return isNear(arg.r, expected.r) && isNear(arg.g, expected.g) && isNear(arg.b, expected.b);
}

// Pictures are shown over pure blue, so that the blue read back tells how transparent they are.
struct Rendering : testing::Test {
    Rendering() { stage.show(create<ColorLayer>(colors::kBlue)); }

    // 20 points wide, with a band 20 high for each of these premultiplied colours, from the bottom up.
    static Sprite* bands(std::vector<Color> colors) {
        const int height = 20 * static_cast<int>(colors.size());
        Image image({20, height});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 20; ++x)
                image.at(x, y) = colors[static_cast<size_t>((height - 1 - y) / 20)];
        return create<Sprite>(create<Texture>(image.size(), 1.0f, [image] { return image; }));
    }
    void show(Sprite* sprite) { stage.show(sprite, {.at = {100, 100}, .anchor = anchor::kBottomLeft}); }
    Color band(int index) { return stage.colorAt({110, 110 + 20 * index}); }

    support::Stage stage;
};

TEST_F(Rendering, ATintKeepsThePicturesShapeAndAlpha) {
    const Ref<Sprite> source = bands({colors::kWhite, colors::kTransparent, {128, 0, 0, 128}});
    Sprite* pressed = CustomUIHelper::selectedSprite(source);
    show(pressed);
    EXPECT_THAT(band(0), IsColor(Color{127, 127, 127}));
    EXPECT_THAT(band(1), IsColor(colors::kBlue));
    EXPECT_THAT(band(2), IsColor(Color{64, 0, 127}));
    EXPECT_EQ(source->anchor(), anchor::kCenter);

    pressed->removeFromParent();
    show(ZQRenderHelper::renderColoredSprite(source, {0, 100, 0, 128}));
    EXPECT_THAT(band(0), IsColor(Color{127, 227, 127}));
    EXPECT_THAT(band(1), IsColor(colors::kBlue));
    EXPECT_THAT(band(2), IsColor(Color{64, 50, 127}));
}

TEST_F(Rendering, ATintTakesInTheChildrenAndCutsTheSizeToWholePoints) {
    Sprite* source = bands({colors::kWhite, colors::kWhite});
    source->addChild(bands({colors::kRed}), {.at = {10, 30}});
    source->setContentSize({20.7f, 40.2f});
    Sprite* pressed = CustomUIHelper::selectedSprite(source);
    EXPECT_EQ(pressed->contentSize(), Size(20, 40));
    show(pressed);
    EXPECT_THAT(band(1), IsColor(Color{127, 0, 0}));
}

TEST_F(Rendering, AMaskWeighsEachPixelByItsAlpha) {
    Sprite* mask = bands({colors::kBlack, colors::kTransparent, {0, 128, 0, 128}});
    show(ZQRenderHelper::renderMaskedSprite(bands({colors::kRed, colors::kRed, colors::kRed}), mask, {},
                                            {BlendFactor::Zero, BlendFactor::SourceAlpha}));
    EXPECT_EQ(mask->anchor(), anchor::kCenter);
    EXPECT_EQ(mask->blend(), Blend());

    EXPECT_THAT(band(0), IsColor(colors::kRed));
    EXPECT_THAT(band(1), IsColor(colors::kBlue));
    EXPECT_THAT(band(2), IsColor(Color{128, 0, 127}));
}

TEST_F(Rendering, ARoundPhotoLosesItsCorners) {
    Sprite* photo = stage.show(CustomUIHelper::roundedSprite("hall_bg.jpg"), {.at = {400, 240}});
    EXPECT_THAT(stage.colorAt({20, 20}), IsColor(colors::kBlue));
    EXPECT_THAT(stage.colorAt({780, 460}), IsColor(colors::kBlue));
    EXPECT_THAT(stage.colorAt({700, 240}), testing::Not(IsColor(colors::kBlue)));
    EXPECT_EQ(photo->contentSize(), Size(800, 480));
}

TEST_F(Rendering, ARenderedSpriteTakesANewSnapshotOnReturningToTheForeground) {
    auto* canvas = create<RenderTexture>(Size{20, 20});
    canvas->clear(colors::kRed);
    show(ZQSpriteRendered::create(canvas));
    canvas->clear(colors::kYellow);
    EXPECT_THAT(band(0), IsColor(colors::kRed));

    notifications::post(notifications::kCameToForeground);
    EXPECT_THAT(band(0), IsColor(colors::kYellow));
}

} // namespace
