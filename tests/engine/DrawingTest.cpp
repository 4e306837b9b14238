#include "EngineTest.h"

#include "engine/app/MessageBox.h"
#include "engine/app/View.h"
#include "engine/core/Workers.h"
#include "engine/platform/Monitor.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Transition.h"
#include "engine/ui/ScrollView.h"

#include <atomic>
#include <future>
#include <thread>

namespace {

using namespace colors;

MATCHER_P(LooksLike, wanted, "") {
    return std::abs(arg.r - wanted.r) <= 3 && std::abs(arg.g - wanted.g) <= 3 &&
           std::abs(arg.b - wanted.b) <= 3;
}

constexpr Color kGrey{127, 127, 127};

class DrawingTest : public EngineTest {
protected:
    // The longest that a wait on the pictures of a test may take. A few seconds are plenty, so that a fault
    // fails at once rather than after the stage's minute.
    static constexpr std::chrono::seconds kPatience{5};

    // Until a frame has nothing new to draw: its pictures are made, and it is shown whole.
    bool settle() {
        return stage.waitUntil([] { return !View::shared().drawFrame(); }, kPatience);
    }

    void expectColors(const std::vector<std::pair<Point, Color>>& expected) {
        const Image image = stage.screenshot();
        for (const auto& [at, color] : expected) {
            const Point pixel = View::shared().toPixel(at);
            EXPECT_THAT(image.at(pixel.x, pixel.y), LooksLike(color)) << "at " << testing::PrintToString(at);
        }
    }

    // The box around all that is not black, in pixels, and the share of its pixels that is fully lit.
    std::pair<Rect, float> measureInk() {
        const Image image = stage.screenshot();
        std::optional<Rect> bounds;
        float touched = 0, full = 0;
        for (int y = 0; y < image.size().height; ++y)
            for (int x = 0; x < image.size().width; ++x)
                if (const int red = image.at(x, y).r; red > 0) {
                    bounds = bounds.value_or(Rect(x, y, 1, 1)).united({x, y, 1, 1});
                    ++touched;
                    full += red > 250;
                }
        return {bounds.value_or(Rect{}), full / touched};
    }

    static Scene* plainScene(Color color) {
        auto* scene = create<Scene>();
        scene->add<ColorLayer>({}, color);
        return scene;
    }
};

} // namespace

TEST_F(DrawingTest, BlendsUprightPicturesWithoutDarkFringes) {
    writePicture("flag.png", {4, 4}, [](int x, int y) {
        return x >= 4 ? kTransparent : y < 4 ? kWhite : kBlue;
    });
    writePicture("veil.png", {40, 40}, Color{255, 0, 0, 128});
    stage.run(plainScene(kWhite));
    stage.show(create<Sprite>("flag.png"), {.at = {100, 100}, .scale = 20});
    stage.show(create<Sprite>("veil.png"), {.at = {300, 100}});
    stage.show(create<Sprite>("veil.png"), {.at = {400, 100}, .color = kBlack})->setOpacity(128);
    expectColors({{{70, 70}, kBlue},
                  {{100, 130}, kWhite},
                  {{300, 100}, {255, 127, 127}},
                  {{400, 100}, {191, 191, 191}}});
}

TEST_F(DrawingTest, ShrinksFineDetailToItsAverage) {
    writePicture("stripes.png", {256, 256}, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; });
    stage.show(create<Sprite>("stripes.png"), {.at = {400, 240}, .scale = 0.19f});
    for (const int x : {390, 393, 397, 404})
        expectColors({{{x, 240}, {64, 64, 64}}});
}

TEST_F(DrawingTest, NineSliceKeepsItsBordersAndABarIsRevealedFromTheLeft) {
    writePicture("panel.png", {40, 40}, [](int x, int y) { return y < 40 ? kRed : x < 20 ? kBlue : kWhite; });
    stage.show(create<NineSliceSprite>("panel.png", Rect{10, 20, 20, 10}), {.anchor = anchor::kBottomLeft})
        ->setPreferredSize({300, 200});
    stage.show(create<ProgressTimer>(create<Sprite>("panel.png")), {.at = {500, 100}})->setPercentage(50);
    expectColors({{{150, 182}, kRed},
                  {{150, 160}, kWhite},
                  {{8, 100}, kBlue},
                  {{25, 100}, kWhite},
                  {{302, 100}, kBlack},
                  {{485, 90}, kBlue},
                  {{498, 90}, kWhite},
                  {{502, 90}, kBlack}});
}

TEST_F(DrawingTest, ClipsAScrollViewAndBordersAWindowOfAnotherShape) {
    stage.run(plainScene(kBlue));
    stage.show(create<ScrollView>(Size{100, 100}), {.at = {100, 50}})->content()->add<ColorLayer>({}, kRed);
    stage.scene()->setScale(1.001f);
    for (const auto& [width, height] : {std::pair{1000, 300}, {400, 600}}) {
        stage.resizeWindow(width, height);
        expectColors({{{195, 145}, kRed},
                      {{205, 145}, kBlue},
                      {{195, 155}, kBlue},
                      {{2, 2}, kBlue},
                      {{797, 477}, kBlue}});
        EXPECT_THAT(stage.screenshot().at(1, 1), LooksLike(kBlack));
        EXPECT_THAT(View::shared().toWorld({width / 2, height / 2}), IsNear(Point{400, 240.0f}));
    }
}

TEST_F(DrawingTest, RenderTexturesTintAndMaskWithBlendFunctions) {
    writePicture("top.png", {100, 100}, [](int, int y) { return y < 100 ? kWhite : kTransparent; });
    writePicture("left.png", {100, 100}, [](int x, int) { return x < 100 ? kBlack : kTransparent; });
    const auto corner = [](Sprite* sprite, Blend blend) {
        sprite->setAnchor(anchor::kBottomLeft);
        sprite->setBlend(blend);
        return sprite;
    };
    auto* fill = create<RenderTexture>(Size{100, 100});
    fill->clear({0, 0, 0, 128});
    auto* result = create<RenderTexture>(Size{100.7f, 100.2f});
    result->paint(*corner(create<Sprite>("top.png"), {}));
    result->paint(*corner(fill->sprite(), {BlendFactor::DestinationAlpha, BlendFactor::OneMinusSourceAlpha}));
    auto* tinted = create<Sprite>(result->texture());
    result->paint(*corner(create<Sprite>("left.png"), {BlendFactor::Zero, BlendFactor::SourceAlpha}));
    EXPECT_EQ(tinted->contentSize(), Size(100, 100));

    stage.show(create<ColorLayer>(kBlue));
    stage.show(tinted, {.at = {50, 50}});
    stage.show(result, {.at = {200, 0}});
    expectColors({{{75, 75}, kGrey}, {{75, 25}, kBlue}, {{225, 75}, kGrey}, {{275, 75}, kBlue}});
}

TEST_F(DrawingTest, SheetFramesShowTheirPartAndMissingPicturesAPlaceholder) {
    writeFile("set/sheet.plist",
              "<plist><dict><key>frames</key><dict><key>low.png</key><dict><key>frame</key>"
              "<string>{{0,40},{60,40}}</string></dict></dict><key>metadata</key><dict>"
              "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>");
    writePicture("set/sheet.png", {40, 40}, [](int, int y) { return y < 40 ? kRed : kBlue; });
    writeFile("torn.png", files::read("set/sheet.png")->substr(0, 60));
    SpriteFrameCache::shared().addSheet("set/sheet.plist");
    SpriteFrameCache::shared().addSheet("none.plist");

    EXPECT_EQ(stage.show(create<Sprite>(spriteFrame("low.png")), {.at = {50, 50}})->contentSize(),
              Size(30, 20));
    stage.show(create<Sprite>(spriteFrame("high.png")), {.at = {200, 50}});
    stage.show(create<Sprite>("none.png"), {.at = {300, 50}});
    stage.show(create<Sprite>("torn.png"), {.at = {400, 50}});
    constexpr Color kMagenta{255, 0, 255};
    expectColors({{{50, 57}, kBlue}, {{204, 46}, kMagenta}, {{304, 46}, kMagenta}, {{402, 48}, kMagenta}});
    EXPECT_THAT(stage.takeMissingAssets(), ElementsAre("none.plist", "high.png", "none.png", "torn.png"));
}

TEST_F(DrawingTest, TextStaysInItsBoxAndIsRasterisedAtTheRealScale) {
    auto* label = stage.show(create<Label>("国国", 20), {.at = {400.3f, 240.3f}, .scale = 5});
    const auto [ink, solidShare] = measureInk();
    const Rect expected{View::shared().toPixel(label->toWorld(label->contentSize().at(0, 1))),
                        label->worldBox().size * View::shared().density()};
    EXPECT_EQ(expected.united(ink), expected.united(expected));
    EXPECT_GT(ink.size.width, 0.85f * expected.size.width);
    EXPECT_THAT((ink.center() - expected.center()) * 0.0005f, IsNear(Point{}));
    EXPECT_GT(solidShare, 0.75f) << "enlarged small text would be mostly blur";

    label->setText(std::string(20000, 'W') + "\xFF\x01");
    stage.screenshot();
    EXPECT_THAT(stage.takeLog(), IsEmpty());
}

TEST_F(DrawingTest, TransitionsPassThroughBlackOrMixTheScenes) {
    const auto startAndAdvance = [&](Transition* transition, float seconds) {
        const Ref<Transition> held = transition;
        stage.run(plainScene(kRed));
        stage.run(transition);
        Director::shared().advance(seconds);
    };
    startAndAdvance(create<FadeTransition>(1, plainScene(kBlue)), 0.75f);
    expectColors({{{400, 240}, {0, 0, 127}}});
    startAndAdvance(create<CrossFadeTransition>(1, plainScene(kBlue)), 0.75f);
    expectColors({{{400, 240}, {64, 0, 191}}});
}

// A picture whose pixels are made only once the test lets them.
class GatedPicture {
public:
    explicit GatedPicture(Color color)
        : texture_(create<Texture>(
              PixelSize{200, 200}, kPictureDensity,
              [opened = opened_, color] {
                  opened.wait();
                  return Image({200, 200}, color);
              },
              "gated.png")) {}
    ~GatedPicture() { open(); }

    Texture* texture() const { return texture_; }
    void open() {
        if (!std::exchange(isOpen_, true))
            gate_.set_value();
    }

private:
    std::promise<void> gate_;
    std::shared_future<void> opened_ = gate_.get_future().share();
    bool isOpen_ = false;
    Ref<Texture> texture_;
};

// Keeps every worker thread busy, so that the pixels of any picture asked for meanwhile wait.
class BusyWorkers {
public:
    BusyWorkers() {
        constexpr int kMoreThanTheWorkers = 8;
        for (int i = 0; i < kMoreThanTheWorkers; ++i)
            Workers::shared().run([opened = opened_] { opened.wait(); });
    }
    ~BusyWorkers() { gate_.set_value(); }

private:
    std::promise<void> gate_;
    std::shared_future<void> opened_ = gate_.get_future().share();
};

Scene* sceneShowing(Texture* picture) {
    auto* scene = create<Scene>();
    scene->addChild(create<Sprite>(picture), {.at = {400, 240}});
    return scene;
}

// Once the old scene has faded to black it is not shown again, and its pictures go before the new scene's
// come, so that the two are not held at once. The fade waits in the black until they have come, so that the
// new scene fades in whole, over frames that do not make its pictures.
TEST_F(DrawingTest, AFadeLetsGoOfTheOldScenesPicturesAndWaitsInTheBlackForTheNewOnes) {
    writePicture("old.png", {100, 100}, kRed);
    View& view = View::shared();
    view.open(Surface::OffScreen);
    const Ref<Texture> old = TextureCache::shared().texture("old.png");
    stage.run(sceneShowing(old));
    ASSERT_TRUE(settle());
    GatedPicture next(kBlue);

    const Ref<Transition> fade = create<FadeTransition>(1, sceneShowing(next.texture()));
    stage.run(fade);
    Director::shared().advance(0.4f);
    view.drawFrame();
    EXPECT_TRUE(old->isOnGraphicsCard());
    EXPECT_FALSE(next.texture()->isOnGraphicsCard());

    Director::shared().advance(0.2f);
    EXPECT_FALSE(old->isOnGraphicsCard());
    Director::shared().advance(0.2f);
    view.drawFrame();
    EXPECT_FALSE(view.keepsAnOlderFrame()) << "the black is shown, not the last of the old scene";
    expectColors({{{400, 240}, kBlack}});
    next.open();
    ASSERT_TRUE(stage.waitUntil([&] { return next.texture()->isOnGraphicsCard(); }, kPatience));
    Director::shared().advance(0.1f);
    expectColors({{{400, 240}, {0, 0, 51}}});
}

// A cross-fade starts once the new scene's pictures are ready, and shows the old scene until then.
TEST_F(DrawingTest, ACrossFadeWaitsForTheNewScenesPicturesBeforeItStarts) {
    View::shared().open(Surface::OffScreen);
    stage.run(plainScene(kRed));
    GatedPicture next(kBlue);
    const Ref<Transition> fade = create<CrossFadeTransition>(1, sceneShowing(next.texture()));
    stage.run(fade);

    Director::shared().advance(0.5f);
    View::shared().drawFrame();
    EXPECT_FALSE(View::shared().drawFrame()) << "the old scene alone is shown, and shows nothing new";
    expectColors({{{400, 240}, kRed}});
    next.open();
    ASSERT_TRUE(stage.waitUntil([&] { return next.texture()->isOnGraphicsCard(); }, kPatience));
    Director::shared().advance(0.5f);
    expectColors({{{400, 240}, {127, 0, 127}}});
}

// A scene that is left may let go of its nodes before the change of scene is asked for, as the pages of the
// lobby do. The transition shows it all the same as the screen last showed it, and lets go of its pictures
// once it no longer shows it.
class TransitionFromALeftScene : public DrawingTest {
protected:
    static constexpr Point kFilePicture{200, 240};
    static constexpr Point kOwnPicture{600, 240};
    static constexpr Color kGreen{0, 255, 0};

    // Shows a scene of a red picture of the files and a green one of its own, which nothing but its sprite
    // holds, and empties it.
    void SetUp() override {
        writePicture("old.png", {100, 100}, kRed);
        View::shared().open(Surface::OffScreen);
        auto* scene = create<Scene>();
        scene->addChild(create<Sprite>("old.png"), {.at = kFilePicture});
        auto* own = create<Texture>(PixelSize{200, 200}, kPictureDensity, [] {
            return Image({200, 200}, kGreen);
        });
        ownPicture = own;
        scene->addChild(create<Sprite>(own), {.at = kOwnPicture});
        stage.run(scene);
        ASSERT_TRUE(settle());
        scene->removeAllChildren();
    }

    bool holdsTheFilePicture() { return TextureCache::shared().texture("old.png")->isOnGraphicsCard(); }

    Weak<Texture> ownPicture;
};

// While the cross-fade waits for the new scene's pictures it shows the old scene whole, not a black frame,
// and the new scene then comes in over it rather than out of the black.
TEST_F(TransitionFromALeftScene, ACrossFadeMixesTheNewSceneIntoTheOldOneAsItWasShown) {
    GatedPicture next(kBlue);
    Scene* destination = plainScene(kBlue);
    destination->addChild(create<Sprite>(next.texture()), {.at = {400, 400}});
    const Ref<Transition> fade = create<CrossFadeTransition>(1, destination);
    stage.run(fade);
    View::shared().drawFrame();
    expectColors({{kFilePicture, kRed}, {kOwnPicture, kGreen}});

    next.open();
    ASSERT_TRUE(stage.waitUntil([&] { return next.texture()->isOnGraphicsCard(); }, kPatience));
    Director::shared().advance(0.5f);
    expectColors({{kFilePicture, {127, 0, 127}}, {kOwnPicture, {0, 127, 127}}});
    EXPECT_TRUE(ownPicture);

    stage.finishTransition();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(ownPicture);
    EXPECT_FALSE(holdsTheFilePicture());
}

// In a window whose size changed meanwhile, the old scene's picture is stretched over the new one.
TEST_F(TransitionFromALeftScene, AFadeDarkensTheOldSceneAsItWasShownThenLetsItGo) {
    stage.resizeWindow(1000, 300);
    const Ref<Transition> fade = create<FadeTransition>(1, plainScene(kBlue));
    stage.run(fade);
    Director::shared().advance(0.25f);
    expectColors({{kFilePicture, {127, 0, 0}}, {kOwnPicture, {0, 127, 0}}, {{400, 240}, kBlack}});

    Director::shared().advance(0.3f);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(ownPicture);
    EXPECT_FALSE(holdsTheFilePicture());
}

// The pictures that a cross-fade waits for are drawn into textures of their own, in frames that show nothing
// new. The window's frames keep the window's size all the while, and so never show a small copy of the
// scene on black.
TEST_F(DrawingTest, ACrossFadeKeepsTheWindowsSizeWhilePicturesAreDrawnElsewhere) {
    View& view = View::shared();
    view.open(Surface::OffScreen);
    stage.run(plainScene(kRed));
    ASSERT_TRUE(settle());
    GatedPicture next(kBlue);
    Scene* destination = sceneShowing(next.texture());
    auto* small = create<RenderTexture>(Size{40, 30});
    small->clear(kWhite);
    destination->addChild(small);
    const Ref<Transition> fade = create<CrossFadeTransition>(0.1f, destination);
    stage.run(fade);

    std::vector<Size> sizes;
    const auto frame = [&] {
        view.pumpEvents();
        stage.step();
        view.drawFrame();
        sizes.push_back(view.frameSize());
        return !Director::shared().isChangingScene();
    };
    for (int still = 0; still < 5; ++still)
        frame();
    next.open();
    ASSERT_TRUE(stage.waitUntil(frame, kPatience));
    EXPECT_THAT(sizes, testing::Each(Size(1280, 768)));
    expectColors({{{400, 240}, kBlue}, {{10, 10}, kWhite}});
}

TEST_F(DrawingTest, AFrameIsDrawnOnlyWhenItWouldLookDifferent) {
    View& view = View::shared();
    view.open(Surface::OffScreen);
    auto* label = stage.show(create<Label>("10", 20), {.at = {400, 240}});
    EXPECT_TRUE(view.drawFrame());
    ASSERT_TRUE(settle());

    label->setText("10");
    stage.show(create<ColorLayer>(kRed), {.visible = false});
    stage.step();
    EXPECT_FALSE(view.drawFrame());

    label->setText("09");
    EXPECT_TRUE(view.drawFrame());
    label->setOpacity(200);
    EXPECT_TRUE(view.drawFrame());
    TextureCache::shared().reloadAll();
    EXPECT_TRUE(view.drawFrame());
}

TEST_F(DrawingTest, AStillFrameIsDrawnAgainUntilItsLargePictureIsDecoded) {
    std::promise<void> mayFinish;
    const PixelSize size{800, 800};
    const auto decode = [&] {
        mayFinish.get_future().wait();
        return Image(size, kRed);
    };
    stage.show(create<Sprite>(create<Texture>(size, kPictureDensity, decode, "slow.png")),
               {.at = {400, 240}});
    View& view = View::shared();
    view.open(Surface::OffScreen);
    EXPECT_TRUE(view.drawFrame());
    EXPECT_TRUE(view.drawFrame());

    mayFinish.set_value();
    EXPECT_TRUE(settle());
    expectColors({{{400, 240}, kRed}});
}

// Scaled, as by a resize, a label is shown at once at its new size: its old picture stands in while the new
// one is painted.
TEST_F(DrawingTest, ALabelAtANewScaleShowsItsOldPictureUntilTheNewOneIsPainted) {
    View& view = View::shared();
    view.open(Surface::OffScreen);
    auto* label = stage.show(create<Label>("国国", 20), {.at = {400, 240}});
    ASSERT_TRUE(settle());

    const BusyWorkers busy;
    label->setScale(2);
    EXPECT_TRUE(view.drawFrame());
    EXPECT_FALSE(view.keepsAnOlderFrame());
}

TEST_F(DrawingTest, AMessageBoxFromAnyThreadCoversTheGameUntilDismissed) {
    stage.run(plainScene(kWhite));
    setMonitor(nullptr);
    std::thread([] {
        showMessageBox("text", "title");
        showMessageBox("text", "title");
    }).join();
    expectColors({{{10, 10}, {105, 105, 105}}});

    EXPECT_TRUE(dismissMessageBox());
    expectColors({{{10, 10}, kWhite}});
    EXPECT_FALSE(dismissMessageBox());
}

// A backdrop larger than the screen is drawn from a copy at the size that it is shown, which must look the
// same as the picture itself drawn there. A design area a little wider makes the same picture no backdrop.
TEST_F(DrawingTest, ABackdropLargerThanTheScreenLooksAsThePictureItself) {
    constexpr Size kPoints{800, 480};
    constexpr PixelSize kScreen{1280, 768};
    writePicture("backdrop.png", kPoints, [](int x, int y) {
        const auto noise = static_cast<std::uint8_t>((x * 7919 + y * 104729 + x * y * 31) % 251);
        return Color{noise, static_cast<std::uint8_t>(noise * 3), static_cast<std::uint8_t>(255 - noise)};
    });
    stage.show(create<Sprite>("backdrop.png"), {.anchor = anchor::kBottomLeft});
    const auto drawnAtWidth = [&](int width) {
        View::shared().setDesignSize({kPoints.width * width / kScreen.width, kPoints.height});
        stage.resizeWindow(width, kScreen.height);
        TextureCache::shared().reloadAll();
        return stage.screenshot();
    };

    const Image wider = drawnAtWidth(kScreen.width + 2);
    const Image fitted = drawnAtWidth(kScreen.width);
    View::shared().setDesignSize(kPoints);
    int differing = 0;
    for (int y = 0; y < kScreen.height; ++y)
        for (int x = 0; x < kScreen.width; ++x)
            differing += fitted.at(x, y) != wider.at(x, y);
    EXPECT_EQ(differing, 0);
}

// A picture of 1600 × 960 pixels, which fills the screen of 1280 × 768 as a backdrop, and counts how often
// its pixels are made.
class BackdropTest : public DrawingTest {
protected:
    static constexpr PixelSize kPixels{1600, 960};

    BackdropTest() {
        picture = create<Texture>(
            kPixels, kPictureDensity,
            [this] {
                ++made;
                return Image(kPixels, kBlue);
            },
            "backdrop.png");
        View::shared().open(Surface::OffScreen);
    }

    Sprite* showBackdrop() { return stage.show(create<Sprite>(picture), {.anchor = anchor::kBottomLeft}); }

    static std::size_t bytesOf(int width, int height) { return std::size_t{4} * width * height; }

    Texture* picture = nullptr;
    std::atomic<int> made = 0;
};

// Drawn at two sizes in one frame, each of them that of a backdrop, the picture keeps a copy at each.
TEST_F(BackdropTest, DrawnAtTwoSizesInAFrameIsMadeOnceAndKeepsACopyAtEach) {
    showBackdrop();
    showBackdrop()->setScaleY(0.75f);
    for (int frame = 0; frame < 5; ++frame) {
        View::shared().invalidate();
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(uploadedBytes(), bytesOf(1280, 768) + bytesOf(1280, 576));
    expectColors({{{400, 100}, kBlue}, {{400, 450}, kBlue}});
}

// A picture drawn only through its copy goes, even when that happens in the renderer's very first frame,
// which a frame that never drew the picture itself must not be taken for. Drawn whole at once, as for a
// screenshot before any frame, the backdrop has its copy made in that first frame whatever the workers' pace.
TEST_F(BackdropTest, DrawnFromItsCopyInTheFirstFrameLetsGoOfThePictureItself) {
    showBackdrop();
    expectColors({{{400, 240}, kBlue}});
    ASSERT_TRUE(settle());
    EXPECT_EQ(uploadedBytes(), bytesOf(1280, 768));
    EXPECT_EQ(made, 1);
}

// The copy of a picture that no frame draws any more goes after a while, although the picture is kept.
TEST_F(BackdropTest, ThatIsHiddenLetsGoOfItsCopySoon) {
    Sprite* backdrop = showBackdrop();
    ASSERT_TRUE(settle());
    ASSERT_EQ(uploadedBytes(), bytesOf(1280, 768));

    backdrop->setVisible(false);
    constexpr int kFramesOfTwoSeconds = 120;
    for (int frame = 0; frame < kFramesOfTwoSeconds; ++frame)
        View::shared().drawFrame();
    EXPECT_EQ(uploadedBytes(), 0U);
}

// A screen that holds still shows the backdrop's copy all the while, so the copy stays, and the frame that
// ends the stillness, as a chat bubble does at a quiet table, draws at once with it.
TEST_F(BackdropTest, OnAStillScreenKeepsItsCopy) {
    showBackdrop();
    ASSERT_TRUE(settle());
    constexpr int kFramesOfTwoSeconds = 120;
    for (int frame = 0; frame < kFramesOfTwoSeconds; ++frame)
        ASSERT_FALSE(View::shared().drawFrame());
    EXPECT_EQ(uploadedBytes(), bytesOf(1280, 768));

    stage.show(create<ColorLayer>(kRed))->setContentSize({40, 40});
    EXPECT_TRUE(View::shared().drawFrame());
    EXPECT_FALSE(View::shared().keepsAnOlderFrame());
    ASSERT_TRUE(settle());
    EXPECT_EQ(made, 1);
    expectColors({{{20, 20}, kRed}, {{400, 240}, kBlue}});
}

// While the copy at a new size is made, as after a resize, the old one stands in for it. Then the old copy
// goes, and the picture itself once it is not drawn otherwise.
TEST_F(BackdropTest, AtANewSizeHoldsOnlyTheCopyThatItShows) {
    Sprite* backdrop = showBackdrop();
    ASSERT_TRUE(settle());
    EXPECT_EQ(uploadedBytes(), bytesOf(1280, 768));

    backdrop->setScaleX(1.125f);
    EXPECT_TRUE(View::shared().drawFrame());
    ASSERT_TRUE(settle());
    EXPECT_EQ(uploadedBytes(), bytesOf(1440, 768));

    // While the picture itself is made again, for a larger copy or to be drawn wider than itself, the copy
    // that it has stands in.
    for (const auto& [scale, held] : {std::pair{1.2f, bytesOf(1536, 768)}, {1.25f, bytesOf(1600, 960)}}) {
        {
            const BusyWorkers busy;
            backdrop->setScaleX(scale);
            EXPECT_TRUE(View::shared().drawFrame());
            EXPECT_FALSE(View::shared().keepsAnOlderFrame()) << scale;
        }
        ASSERT_TRUE(settle());
        EXPECT_EQ(uploadedBytes(), held) << scale;
        backdrop->setScale(1);
        ASSERT_TRUE(settle());
    }

    backdrop->setPosition({0.3f, 0});
    ASSERT_TRUE(settle());
    backdrop->setPosition({});
    backdrop->setScale(1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(uploadedBytes(), bytesOf(1280, 768));
    EXPECT_EQ(made, 6);
}
