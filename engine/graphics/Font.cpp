/*
 * Finds, measures and paints single characters with fontconfig and SDL_ttf. Font::named() looks up
 * a family once and keeps its font for the life of the process. Measures are taken at one large
 * size and kept as fractions of it, while paint() sets the same face to the size it needs. Because
 * both resize that face, advance() and paint() hold faceLock() for as long as they use it.
 */
#include "engine/graphics/Font.h"

#include "engine/platform/Log.h"
#include "engine/platform/Sdl.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";
// Large enough that rounding to whole pixels does not show in the measures.
constexpr float kMeasuringSize = 1024;

struct FontFile {
    std::string path;
    int faceIndex = 0;
    bool isWantedFamily = false;
    bool writesChinese = false;
};

const FcChar8* fontconfigText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// Fontconfig answers with the nearest font it has even when the family is not installed, so the
// two flags record what was really found. An empty path means that there was no match.
FontFile closestFont(const std::string& family) {
    using Pattern = Owned<FcPattern, FcPatternDestroy>;
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, fontconfigText(family.c_str()));
    FcPatternAddString(wanted.get(), FC_LANG, fontconfigText("zh-cn"));
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* text = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &text) != FcResultMatch)
        return {};

    FontFile file{reinterpret_cast<const char*>(text)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.faceIndex);
    // A font can carry several family names, and a match with one of them is enough.
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &text) == FcResultMatch; ++i)
        file.isWantedFamily |= FcStrCmpIgnoreCase(text, fontconfigText(family.c_str())) == 0;
    FcCharSet* characters = nullptr;
    file.writesChinese = FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) == FcResultMatch &&
                         FcCharSetHasChar(characters, U'地');
    return file;
}

// Labels are painted on worker threads while the engine's thread lays out others, and the library's faces
// share its state.
std::mutex& faceLock() {
    static auto& lock = *new std::mutex;
    return lock;
}

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

} // namespace

struct Font::Face {
    // The library takes whole sizes; a ninth of the usual resolution makes them eighths of a pixel.
    TTF_Font* atSize(float pixels) {
        constexpr unsigned kDotsPerInch = 9;
        // 20.3 pixels give 162.4, rounded to 162, which the library draws at 20.25 pixels. The
        // lower limit of 8 is one pixel.
        const int wanted = std::max(static_cast<int>(std::lround(pixels * 72 / kDotsPerInch)), 8);
        // The face keeps its last size, so the library is called only for a change. Callers hold
        // faceLock(), and must ask again after another size was set.
        if (std::exchange(size, wanted) != wanted)
            TTF_SetFontSizeDPI(font.get(), wanted, kDotsPerInch, kDotsPerInch);
        return font.get();
    }

    Owned<TTF_Font, TTF_CloseFont> font;
    int size = 0;
};

Font& Font::named(std::string_view family) {
    static auto& fonts = *new std::map<std::string, std::shared_ptr<Font>, std::less<>>;
    if (const auto found = fonts.find(family); found != fonts.end())
        return *found->second;

    const std::string name(family);
    const FontFile file = closestFont(name.empty() ? kDefaultFamily : name);
    if (name.empty() && !file.writesChinese)
        log(LogPriority::Error, kEngineLogTag,
            std::string("no Chinese font found; install ") + kDefaultFamily);
    // The default font is taken even if it lacks Chinese, because there is nothing further to fall
    // back on.
    if (name.empty() || (file.isWantedFamily && file.writesChinese))
        return *(fonts[name] = std::make_shared<Font>(file.path, file.faceIndex));
    // Makes sure that the default font is in the map. A family that is missing or cannot write
    // Chinese then shares that font, and the lookup is not repeated.
    named({});
    return *(fonts[name] = fonts[""]);
}

Font::Font(const std::string& path, int faceIndex) {
    const std::lock_guard lock(faceLock());
    if (!TTF_WasInit())
        TTF_Init();
    // The size of 1 is never used: Face::size starts at 0 and atSize() asks for at least 8, so its
    // first call sets a real size.
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 1, faceIndex);
    if (!font) {
        log(LogPriority::Error, kEngineLogTag, "cannot open the font " + path + ": " + TTF_GetError());
        // Without a face the font can still be used: advance() gives a full font size for each
        // printable character, and paint() draws nothing.
        return;
    }
    // Hinting fits shapes to the pixel grid of one size, so widths measured at 1024 would no
    // longer suit small text.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    face_ = std::make_unique<Face>();
    face_->font.reset(font);
    ascent_ = static_cast<float>(TTF_FontAscent(face_->atSize(kMeasuringSize))) / kMeasuringSize;
    // Relies on the line above having set the face to the measuring size.
    lineHeight_ = static_cast<float>(TTF_FontHeight(font)) / kMeasuringSize;
}

Font::~Font() = default;

float Font::advance(char32_t character) {
    if (isControl(character))
        return 0;
    if (!face_)
        return 1;
    const std::lock_guard lock(faceLock());
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(face_->atSize(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        // An advance of 512 pixels is kept as 0.5, which the caller multiplies by its own font
        // size.
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

void Font::paint(Image& image, char32_t character, float pixelSize, Point pen) {
    if (!face_ || isControl(character))
        return;
    const std::lock_guard lock(faceLock());
    TTF_Font* font = face_->atSize(pixelSize);
    // One byte of coverage for each pixel.
    const SurfacePointer glyph(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!glyph)
        return;

    // The surface spans the pen's box and whatever the character has to the left of it or above.
    int leftEdge = 0;
    int topEdge = 0;
    TTF_GlyphMetrics32(font, character, &leftEdge, nullptr, nullptr, &topEdge, nullptr);
    // A character that reaches 3 pixels left of the pen has a leftEdge of -3, so its surface
    // starts 3 pixels further left.
    const int left = static_cast<int>(std::lround(pen.x)) + std::min(leftEdge, 0);
    // The pen's y is the baseline: with y = 30 and an ascent of 20 the surface starts at row 10,
    // or higher for a taller character.
    const int top = static_cast<int>(std::lround(pen.y)) - std::max(topEdge, TTF_FontAscent(font));

    const PixelSize bounds = image.size();
    // Keeps to the rows that lie in both the glyph and the image: with top at -4, the glyph's
    // first four are skipped.
    for (int y = std::max(-top, 0); y < std::min(glyph->h, bounds.height - top); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(glyph->pixels) + std::ptrdiff_t{y} * glyph->pitch;
        for (int x = std::max(-left, 0); x < std::min(glyph->w, bounds.width - left); ++x) {
            Color& pixel = image.at(left + x, top + y);
            // The larger coverage wins, so the empty margin of one character does not wipe out a
            // neighbour that it overlaps.
            const std::uint8_t coverage = std::max(pixel.a, row[x]);
            pixel = {coverage, coverage, coverage, coverage};
        }
    }
}

} // namespace engine
