#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace support {

// What one of the game's pictures looks like in a place: its colours at a grid of world points.
class Sight {
public:
    Sight(std::string_view picture, engine::Point center, float scale = 1);

private:
    friend class VirtualScreen;
    std::vector<std::pair<engine::Point, engine::Color>> _samples;
};

// An X server of its own, with a white screen that the game's window fills. It is watched through its frame
// buffer and worked with xdotool, so the program on it is met from outside, as a player meets it.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    const std::string& display() const { return _display; }
    // Starts a program on this screen, with a silent audio device and a home folder that lasts as long as the
    // screen does.
    Program start(const std::string& program, const std::vector<std::string>& arguments = {}) const;

    // Points are the game's world points.
    engine::Color colorAt(engine::Point point) const;
    // No window covers the screen.
    bool isEmpty() const { return colorAt({1, 1}) == engine::colors::kWhite; }
    // A little of the picture may be covered.
    bool shows(const Sight& sight) const;
    void click(engine::Point point) const;
    // A click in two steps, each one call of xdotool, so that the second is the click alone.
    void movePointer(engine::Point point) const;
    void clickWherePointed() const;
    void pressEscape() const;
    // Each window that is shown.
    void resizeWindows(engine::PixelSize size) const;

    // The colours, as 0xRRGGBB, of every `step`-th pixel of every `step`-th row of the screen, read straight
    // from the frame buffer: cheap enough to take every millisecond, to see when the picture changes.
    std::vector<uint32_t> glance(int step) const;

    // Gives false if the condition does not come to hold. Meanwhile it does the action, and does it again
    // every few seconds, because the game drops what it is given during a change of scene.
    static bool waitUntil(const std::function<bool()>& condition, const std::function<void()>& action = {});

private:
    void xdotool(const std::vector<std::string>& arguments) const;
    // Its bytes in the mapped frame buffer, from the top left. Throws std::out_of_range off the screen.
    const uint8_t* pixel(int x, int y) const;

    TemporaryFolder _folder;
    Program _server;
    std::string _display;
    int _frameBuffer = -1;
    long _firstPixel = 0;
    // The frame buffer, mapped; the server writes each picture into it.
    const uint8_t* _mapped = nullptr;
    std::size_t _mappedSize = 0;
};

} // namespace support
