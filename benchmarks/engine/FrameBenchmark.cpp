// What a frame of a table-like scene costs: a background, 60 cards of four sprites each, and 20 labels.

#include "engine/actions/Actions.h"
#include "engine/app/View.h"
#include "engine/core/String.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

#include "TrialRun.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

using namespace engine;

namespace {

constexpr float kFrameTime = 1.0f / 45;
constexpr PixelSize kWindowPixels{1280, 768};

enum class Motion { Still, Moving };

void addCard(Node& table, Point at, Motion motion) {
    auto* front =
        table.add<Sprite>({.at = at, .anchor = anchor::kBottomLeft}, spriteFrame("room_cardfront.png"));
    front->add<Sprite>({.at = {5, 99}, .anchor = anchor::kTopLeft}, spriteFrame("room_card_rK.png"));
    front->add<Sprite>({.at = {7, 50}, .anchor = anchor::kBottomLeft}, spriteFrame("room_color_sheart.png"));
    front->add<Sprite>({.at = {72, 5}, .anchor = anchor::kBottomRight}, spriteFrame("room_color_rK.png"));
    if (motion == Motion::Moving)
        front->runAction(actions::repeatForever(
            actions::sequence({actions::moveBy(1, {0, 20}), actions::moveBy(1, {0, -20})})));
}

// Runs the scene and an off-screen window for as long as it exists.
class Table {
public:
    explicit Table(Motion motion) {
        View::shared().open(Surface::OffScreen);
        SpriteFrameCache::shared().addSheet("cardItem.plist");
        auto* scene = create<Scene>();
        scene->add<Sprite>({.anchor = anchor::kBottomLeft}, "room_bg2.jpg");
        for (int i = 0; i < 60; ++i)
            addCard(*scene, {10 + 37 * (i % 20), 120 * (i / 20)}, motion);
        for (int i = 0; i < 20; ++i)
            scene->add<Label>({.at = {45 + 79 * (i % 10), 410 + 40 * (i / 10)}}, format("金币%d", 37 * i),
                              20);
        Director::shared().runScene(scene);
        Director::shared().advance(0);
    }
    ~Table() {
        Director::shared().reset();
        View::shared().close();
    }

    static Canvas nextFrame() {
        Director::shared().advance(kFrameTime);
        Canvas canvas(kWindowPixels, View::shared().density());
        Director::shared().render(canvas);
        return canvas;
    }
};

// A second window, on the table's off-screen driver.
Owned<SDL_Window, SDL_DestroyWindow> newWindow() {
    return Owned<SDL_Window, SDL_DestroyWindow>(
        SDL_CreateWindow("", 0, 0, kWindowPixels.width, kWindowPixels.height, SDL_WINDOW_OPENGL));
}

// Reading a pixel back makes OpenGL finish the frame, which presenting off screen does not.
void finishFrame(SDL_Window* window) {
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(SDL_GetRenderer(window), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(SDL_GetRenderer(window));
}

// The same pictures in the same places, by the plainest SDL calls.
class BareFrame {
public:
    BareFrame(SDL_Window* window, const Canvas& canvas)
        : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        std::map<const Texture*, SDL_Texture*> textures;
        for (const Quad& quad : canvas.quads()) {
            const auto [width, height] = quad.texture->pixelSize();
            SDL_Texture*& texture = textures[quad.texture];
            if (!texture)
                texture = load(*quad.texture);
            const Rect part = Transform{.a = 1.0f * width, .d = 1.0f * height}.apply(quad.source);
            const Point size = quad.corners[2] - quad.corners[0];
            copies_.push_back(
                {texture,
                 {int(part.minX()), int(part.minY()), int(part.size.width), int(part.size.height)},
                 {quad.corners[0].x, quad.corners[0].y, size.x, size.y}});
        }
    }

    void draw() {
        SDL_RenderClear(renderer_.get());
        for (const Copy& copy : copies_)
            SDL_RenderCopyF(renderer_.get(), copy.texture, &copy.from, &copy.to);
    }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect from;
        SDL_FRect to;
    };

    // A blank picture of the same size stands in for a label.
    SDL_Texture* load(const Texture& original) {
        const auto [width, height] = original.pixelSize();
        const SurfacePointer pixels(
            original.name().empty()
                ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                : IMG_Load(files::fullPath(original.name()).c_str()));
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.get(), pixels.get());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::vector<Copy> copies_;
};

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Actions, recording the scene and queueing its quads with SDL; not OpenGL's share.
void updateAndSubmit(benchmark::State& state) {
    const Table table(Motion::Moving);
    const auto window = newWindow();
    Renderer renderer(window.get());
    renderer.draw(table.nextFrame(), {});
    for (auto _ : state) {
        finishFrame(window.get());
        state.SetIterationTime(secondsFor([&] { renderer.draw(table.nextFrame(), {}); }));
    }
}
BENCHMARK(updateAndSubmit)->UseManualTime()->Iterations(sized(200, 5))->Unit(benchmark::kMillisecond);

// The two take turns, so that a busy machine slows both alike.
void wholeFrameAgainstBareSdl(benchmark::State& state) {
    const Table table(Motion::Moving);
    const auto window = newWindow();
    const auto bareWindow = newWindow();
    Renderer renderer(window.get());
    BareFrame bare(bareWindow.get(), table.nextFrame());
    const auto ourFrame = [&] {
        renderer.draw(table.nextFrame(), {});
        finishFrame(window.get());
    };
    const auto bareFrame = [&] {
        bare.draw();
        finishFrame(bareWindow.get());
    };
    ourFrame();
    bareFrame();

    double ourTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const double seconds = secondsFor(ourFrame);
        state.SetIterationTime(seconds);
        ourTotal += seconds;
        bareTotal += secondsFor(bareFrame);
    }
    state.counters["bare_ms"] = {bareTotal * 1000, benchmark::Counter::kAvgIterations};
    state.counters["times_bare"] = ourTotal / bareTotal;
}
BENCHMARK(wholeFrameAgainstBareSdl)
    ->UseManualTime()
    ->Iterations(sized(200, 5))
    ->Unit(benchmark::kMillisecond);

// All that the loop does for a frame in which nothing changed. At 45 frames a second, 0.22 ms is 1% of a
// core.
void stillFrame(benchmark::State& state) {
    const Table table(Motion::Still);
    View& view = View::shared();
    // A frame leaves out the pictures that are still being decoded, and the next one draws them; the
    // still frames are those after the first whole one.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (view.drawFrame())
        if (std::chrono::steady_clock::now() > patience)
            return state.SkipWithError("the table's pictures were never ready");
    for (auto _ : state) {
        view.pumpEvents();
        Director::shared().advance(kFrameTime);
        if (view.drawFrame())
            state.SkipWithError("a still frame was drawn again");
    }
}
BENCHMARK(stillFrame)->Unit(benchmark::kMillisecond);

} // namespace
