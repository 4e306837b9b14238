#include "engine/app/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/Stage.h"
#include "support/VirtualScreen.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// The virtual screen's size, which a glance covers row by row; the windows of the test stay within it.
constexpr PixelSize kScreen{1280, 768};
constexpr int kGlanceStep = 4;
constexpr float kEdgePixels = 2;
constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kLookInterval = std::chrono::milliseconds(1);

constexpr uint32_t kFirstColor = 0xff0000;
constexpr uint32_t kNextColor = 0x00ff00;
constexpr uint32_t kCornerColor = 0x0000ff;
constexpr uint32_t kBorderColor = 0x000000;
constexpr Rect kDesignArea{{0, 0}, kFirstDesignSize};
// Marks the top right of the design area, so that a picture shifted or drawn at another scale shows.
constexpr Rect kCorner{{kFirstDesignSize.width - 40, kFirstDesignSize.height - 40}, {40, 40}};

Size toSize(PixelSize pixels) {
    return {pixels.width, pixels.height};
}

Color toColor(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

// Where a frame laid out at the window's size shows the design area, in pixels from the top left: as large
// as it fits whole, in the middle.
struct Layout {
    explicit Layout(PixelSize window)
        : density(std::min(window.width / kDesignArea.size.width, window.height / kDesignArea.size.height)),
          size(std::round(kDesignArea.size.width * density), std::round(kDesignArea.size.height * density)),
          corner(std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)) {
    }

    Point toWorld(Point pixel) const {
        return {(pixel.x - corner.x) / density, (corner.y + size.height - pixel.y) / density};
    }

    // Where two colours meet, the pixels may take either.
    bool isNearAnEdge(Point pixel, Rect world) const {
        const Point low = toWorld(pixel) - world.origin;
        const Point high = Point{world.maxX(), world.maxY()} - toWorld(pixel);
        return std::min({std::abs(low.x), std::abs(low.y), std::abs(high.x), std::abs(high.y)}) * density <=
               kEdgePixels;
    }

    float density;
    Size size;
    Point corner;
};

bool waitUntil(const std::function<bool()>& condition) {
    for (const auto deadline = Clock::now() + kPatience; !condition();
         std::this_thread::sleep_for(kLookInterval))
        if (Clock::now() > deadline)
            return false;
    return true;
}

// The engine's window, opened in this process on a screen of its own, so that the test can resize it from
// outside at a moment of its choosing within a frame. The design area is filled with one colour and marked
// in its top-right corner.
class Resizes : public testing::Test {
protected:
    Resizes() {
        setenv("DISPLAY", screen.display().c_str(), 1);
        // Given a display and no bus address, D-Bus would try to start a bus, and keep what it made for it.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        View::shared().setTitle("resized");
        View::shared().open(Surface::OnScreen);
        auto* scene = create<Scene>();
        fill = scene->add<ColorLayer>({}, toColor(kFirstColor));
        scene->add<ColorLayer>({.at = kCorner.origin}, toColor(kCornerColor))->setContentSize(kCorner.size);
        Director::shared().runScene(scene);
    }

    // As the application's loop has it.
    void frame(const std::function<void()>& afterTheStart = {}) {
        View::shared().pumpEvents();
        if (afterTheStart)
            afterTheStart();
        stage.step();
        View::shared().drawFrame();
    }

    // Until a frame has read the size; that frame draws, for the window's resize has the next frame drawn.
    bool settleAt(PixelSize size) {
        screen.resizeWindows(size);
        return waitUntil([&] {
            frame();
            return View::shared().frameSize() == toSize(size);
        });
    }

    // The pixels of the window that do not show what a frame laid out at its size would, with the design
    // area in the given colour and black around it.
    std::vector<Point> misplaced(PixelSize window, uint32_t color) const {
        const Layout layout(window);
        const std::vector<uint32_t> glance = screen.glance(kGlanceStep);
        const int columns = (kScreen.width - 1) / kGlanceStep + 1;
        std::vector<Point> misplaced;
        for (int y = 0; y < window.height; y += kGlanceStep) {
            for (int x = 0; x < window.width; x += kGlanceStep) {
                const Point pixel{x, y};
                if (layout.isNearAnEdge(pixel, kDesignArea) || layout.isNearAnEdge(pixel, kCorner))
                    continue;
                const Point world = layout.toWorld(pixel);
                const uint32_t expected = !kDesignArea.contains(world) ? kBorderColor
                                          : kCorner.contains(world)    ? kCornerColor
                                                                       : color;
                if (glance[(y / kGlanceStep) * columns + x / kGlanceStep] != expected)
                    misplaced.push_back(pixel);
            }
        }
        return misplaced;
    }

    support::VirtualScreen screen;
    // After the screen, so that the window closes while the screen is there.
    support::Stage stage;
    ColorLayer* fill = nullptr;
};

// A frame reads the window's size as it begins, and may spend much of its time on pictures before it draws.
// The window is resized from outside after a frame has begun, before the frame goes on to show something
// new; the picture on the screen is then that of a frame laid out at the window's new size. The window
// grows, shrinks, and takes a shape that borders the design area above and below.
TEST_F(Resizes, AFrameIsLaidOutAtTheSizeAtWhichItIsPresented) {
    const std::vector<std::pair<PixelSize, PixelSize>> resizes{
        {{800, 480}, {1024, 614}}, {{1280, 768}, {800, 480}}, {{800, 480}, {960, 720}}};
    for (const auto& [from, to] : resizes) {
        SCOPED_TRACE(testing::Message()
                     << from.width << " x " << from.height << " to " << to.width << " x " << to.height);
        fill->setColor(toColor(kFirstColor));
        ASSERT_TRUE(settleAt(from));
        ASSERT_TRUE(waitUntil([&] { return misplaced(from, kFirstColor).empty(); }));

        frame([&] {
            screen.resizeWindows(to);
            fill->setColor(toColor(kNextColor));
        });
        std::vector<Point> wrong;
        EXPECT_TRUE(waitUntil([&] { return (wrong = misplaced(to, kNextColor)).empty(); }))
            << wrong.size() << " pixels misplaced, the first at " << testing::PrintToString(wrong.front());
        EXPECT_EQ(View::shared().frameSize(), toSize(to));
    }
}

} // namespace
