/*
 * Runs programs on an X server without a monitor and judges them from outside, by their pixels.
 * The constructor starts Xvfb, learns its display number and maps its frame buffer file; start()
 * launches programs on that display. Input goes through xdotool, one process for each call, while
 * colorAt(), shows() and glance() read the mapped memory directly. Since the programs run on their
 * own, a test polls with waitUntil() until the screen shows what it expects.
 */
#include "support/VirtualScreen.h"

#include "engine/core/String.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Files.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace support {
namespace {

constexpr const char* kEnv = "/usr/bin/env";
// The size that the game's window opens with.
constexpr PixelSize kScreen{1280, 768};
constexpr float kPixelsPerPoint = 1.6f;
// Blue, green, red and a byte unused.
constexpr long kBytesPerPixel = 4;

constexpr int kSamplesPerSide = 16;
constexpr int kColorTolerance = 24;
constexpr double kShareToMatch = 0.75;

constexpr auto kPatience = 120s;
constexpr auto kActionInterval = 3s;

// Points count upwards from the bottom and pixels downwards from the top. The screen is 800 by 480
// points: (100, 100) becomes column 160, row 768 - 160 = 608. A y of 0 gives row 768, one below
// the last.
std::pair<int, int> toPixel(Point point) {
    return {point.x * kPixelsPerPoint, kScreen.height - point.y * kPixelsPerPoint};
}

// The channel that differs most decides, and alpha is ignored: a red of 200 matches 224 but not
// 225.
bool looksLike(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kColorTolerance;
}

// The server writes its number once it takes clients; any other line is a complaint.
std::string awaitDisplay(Program& server) {
    std::string complaints;
    // An empty line ends the reading and leads to the exception. A line "99" gives the display
    // ":99".
    for (std::string line; !(line = server.readLine()).empty(); complaints += line)
        if (std::isdigit(static_cast<unsigned char>(line.front())))
            return ":" + std::to_string(std::stoi(line));
    throw std::runtime_error("Xvfb did not start: " + complaints);
}

// The frame buffer is an X window dump: a header of big-endian words, a colour table, then the pixels.
long findFirstPixel(int file) {
    constexpr int kHeaderSizeWord = 0;
    constexpr int kColorCountWord = 19;
    constexpr long kBytesPerColor = 12;
    std::array<uint32_t, kColorCountWord + 1> header;
    if (pread(file, header.data(), sizeof header, 0) != sizeof header)
        throw std::runtime_error("cannot read the frame buffer of Xvfb");
    // The words are big-endian, hence ntohl. A header of 160 bytes with 256 colours puts the first
    // pixel at 160 + 12 * 256 = 3232.
    return ntohl(header[kHeaderSizeWord]) + kBytesPerColor * ntohl(header[kColorCountWord]);
}

} // namespace

Sight::Sight(std::string_view picture, Point center, float scale) {
    const Image image = Image::load(files::fullPath(picture)).value();
    const auto [width, height] = image.size();
    for (int row = 0; row < kSamplesPerSide; ++row) {
        for (int column = 0; column < kSamplesPerSide; ++column) {
            // Takes the middle of each cell of a 16 by 16 grid: at a width of 320 the columns are
            // 10, 30, 50 and so on up to 310.
            const int x = width * (2 * column + 1) / (2 * kSamplesPerSide);
            const int y = height * (2 * row + 1) / (2 * kSamplesPerSide);
            // Only fully opaque pixels are kept, since others would be mixed with whatever lies
            // behind the picture. The y offset is reversed because image rows run downwards.
            if (const Color color = image.at(x, y); color.a == 255)
                _samples.emplace_back(
                    center + Point{x - width / 2, height / 2 - y} * (scale / kPictureDensity), color);
        }
    }
}

// The order matters: the server makes its frame buffer file while it starts, so the display number
// is awaited before the file is opened. If the open fails, reading the header fails in turn and
// throws.
VirtualScreen::VirtualScreen()
    : _server(kEnv,
              {"Xvfb", "-displayfd", "1", "-screen", "0", format("%dx%dx24", kScreen.width, kScreen.height),
               "-fbdir", _folder.path(), "-wr", "-nocursor", "-noreset", "-nolisten", "tcp"}),
      _display(awaitDisplay(_server)),
      _frameBuffer(open((_folder.path() / "Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC)),
      _firstPixel(findFirstPixel(_frameBuffer)) {
    struct stat status {};
    if (fstat(_frameBuffer, &status) != 0)
        throw std::runtime_error("cannot measure the frame buffer of Xvfb");
    _mappedSize = static_cast<std::size_t>(status.st_size);
    // A shared mapping shows what the server draws as it draws it, so later reads need no new call
    // to the system.
    void* mapped = mmap(nullptr, _mappedSize, PROT_READ, MAP_SHARED, _frameBuffer, 0);
    if (mapped == MAP_FAILED)
        throw std::runtime_error("cannot map the frame buffer of Xvfb");
    _mapped = static_cast<const uint8_t*>(mapped);
}

VirtualScreen::~VirtualScreen() {
    munmap(const_cast<uint8_t*>(_mapped), _mappedSize);
    close(_frameBuffer);
    _server.finish(SIGTERM);
}

// The program sees only the variables listed here, so the display, home and session of whoever
// runs the tests do not reach it.
Program VirtualScreen::start(const std::string& program, const std::vector<std::string>& arguments) const {
    // Given a display and no bus address, D-Bus would try to start a bus.
    std::vector<std::string> words{
        "--ignore-environment",  "HOME=" + _folder.path().string(),    "DISPLAY=" + _display,
        "SDL_AUDIODRIVER=dummy", "DBUS_SESSION_BUS_ADDRESS=disabled:", program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return Program(kEnv, words);
}

const uint8_t* VirtualScreen::pixel(int x, int y) const {
    // Rows follow each other without gaps: column 10 of row 2 lies (2 * 1280 + 10) * 4 = 10280
    // bytes after the first pixel.
    const long offset = _firstPixel + (long{y} * kScreen.width + x) * kBytesPerPixel;
    if (offset < _firstPixel || offset + kBytesPerPixel > static_cast<long>(_mappedSize))
        throw std::out_of_range("the point is off the screen");
    return _mapped + offset;
}

Color VirtualScreen::colorAt(Point point) const {
    const auto [x, y] = toPixel(point);
    const uint8_t* bgrx = pixel(x, y);
    return {bgrx[2], bgrx[1], bgrx[0]};
}

bool VirtualScreen::shows(const Sight& sight) const {
    const auto matches = std::ranges::count_if(sight._samples, [this](const auto& sample) {
        return looksLike(colorAt(sample.first), sample.second);
    });
    // The share must be exceeded: of 256 samples, 193 must match. A picture without opaque samples
    // is never found, as 0 is not more than 0.
    return static_cast<double>(matches) > kShareToMatch * static_cast<double>(sight._samples.size());
}

void VirtualScreen::click(Point point) const {
    const auto [x, y] = toPixel(point);
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void VirtualScreen::movePointer(Point point) const {
    const auto [x, y] = toPixel(point);
    xdotool({"mousemove", std::to_string(x), std::to_string(y)});
}

void VirtualScreen::clickWherePointed() const {
    xdotool({"click", "1"});
}

void VirtualScreen::pressEscape() const {
    xdotool({"key", "Escape"});
}

void VirtualScreen::resizeWindows(PixelSize size) const {
    // The name pattern "." matches any window whose name is not empty, and "%@" applies the
    // resizing to all windows found.
    xdotool({"search", "--onlyvisible", "--name", ".", "windowsize", "%@", std::to_string(size.width),
             std::to_string(size.height)});
}

std::vector<uint32_t> VirtualScreen::glance(int step) const {
    std::vector<uint32_t> colors;
    // An upper bound, so the list does not grow while it is filled: a step of 10 reserves 129 * 77
    // places and fills 128 * 77. The step must be above zero.
    colors.reserve(static_cast<std::size_t>((kScreen.width / step + 1) * (kScreen.height / step + 1)));
    for (int y = 0; y < kScreen.height; y += step)
        for (int x = 0; x < kScreen.width; x += step) {
            const uint8_t* bgrx = pixel(x, y);
            colors.push_back(uint32_t{bgrx[2]} << 16 | uint32_t{bgrx[1]} << 8 | bgrx[0]);
        }
    return colors;
}

void VirtualScreen::xdotool(const std::vector<std::string>& arguments) const {
    Program tool = start("xdotool", arguments);
    // Waits for the tool to end, so the input has been sent when the caller goes on.
    if (const int status = tool.finish(); status != 0)
        throw std::runtime_error("xdotool failed: " + tool.readLine());
}

bool VirtualScreen::waitUntil(const std::function<bool()>& condition, const std::function<void()>& action) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + kPatience;
    // The first action is due at once, but only if the condition does not hold already. Later ones
    // start at least 3 seconds after the previous one ended, while the condition is polled about
    // every 2 milliseconds.
    for (auto nextAction = Clock::now(); !condition(); std::this_thread::sleep_for(2ms)) {
        if (Clock::now() > deadline)
            return false;
        if (action && Clock::now() >= nextAction) {
            action();
            nextAction = Clock::now() + kActionInterval;
        }
    }
    return true;
}

} // namespace support
