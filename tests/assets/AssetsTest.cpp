/*
 * Loads the asset folder's pictures, sprite sheets and sounds through the engine and looks at the
 * pixels, since a file can load and still show nothing. The main test walks the folder and picks a
 * check by file extension; a failed assertion inside a check ends that check alone, so the walk
 * goes on to the next file. A second test looks at chosen parts of the panels for marks that
 * should not be there.
 */
#include "engine/graphics/SpriteFrame.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Files.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace engine;

namespace {

// Rectangles are in points and the image in pixels, so the edges are scaled first. At a density of
// 2, points 10 to 20 become pixels 20 to 39, the far edge being left out. One pixel that is not
// fully transparent is enough.
bool showsSomething(const Image& image, Rect points) {
    const auto pixel = [](float coordinate) { return static_cast<int>(coordinate * kPictureDensity); };
    for (int y = pixel(points.minY()); y < pixel(points.maxY()); ++y)
        for (int x = pixel(points.minX()); x < pixel(points.maxX()); ++x)
            if (image.at(x, y).a != 0)
                return true;
    return false;
}

// The SVG renderer silently leaves out what it does not understand, so a picture can come out blank.
void checkPicture(const std::string& name) {
    const auto image = Image::load(files::fullPath(name));
    ASSERT_TRUE(image);
    const Texture* texture = TextureCache::shared().texture(name);
    // The scaling from points to pixels holds only if texture and image agree in size.
    ASSERT_EQ(texture->pixelSize(), image->size());
    const bool meantToBeBlank = name == "Null.png" || name == "null.png";
    // Works both ways: a picture meant to be blank fails if anything shows in it.
    EXPECT_EQ(showsSomething(*image, {Point{}, texture->size()}), !meantToBeBlank);
}

// Finds each key that ends in .png without parsing the XML. In `<key>a.png</key>` the ending is
// found at 6 and the nearest `>` before it at 4, so the name is the one character from 5, with
// .png put back.
std::vector<std::string> frameNames(const std::string& plist) {
    const std::string end = ".png</key>";
    std::vector<std::string> names;
    for (auto at = plist.find(end); at != std::string::npos; at = plist.find(end, at + 1)) {
        const auto start = plist.rfind('>', at) + 1;
        names.push_back(plist.substr(start, at - start) + ".png");
    }
    return names;
}

void checkSheet(const std::string& name) {
    SpriteFrameCache::shared().addSheet(name);
    const auto frames = frameNames(files::read(name).value());
    ASSERT_FALSE(frames.empty());
    // The first frame's texture stands for the whole sheet, so all frames are measured against one
    // picture.
    const Texture* texture = spriteFrame(frames.front())->texture();
    const auto image = Image::load(files::fullPath(texture->name()));
    ASSERT_TRUE(image);
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame);
        const Rect rect = spriteFrame(frame)->rect();
        // The bounds come first and stop the check, because the search for pixels below reads
        // wherever the rectangle points.
        ASSERT_LE(rect.maxX(), texture->size().width);
        ASSERT_LE(rect.maxY(), texture->size().height);
        EXPECT_TRUE(showsSomething(*image, rect));
    }
}

void checkSound(const std::string& name) {
    // An effect number of 0 counts as a failure to play.
    const unsigned effect = AudioPlayer::shared().playEffect(name);
    EXPECT_NE(effect, 0U);
    AudioPlayer::shared().stopEffect(effect);
}

TEST(Assets, EveryPictureSheetAndSoundLoads) {
    const std::map<std::string, void (*)(const std::string&)> checks{
        {".png", checkPicture}, {".jpg", checkPicture}, {".plist", checkSheet},
        {".wav", checkSound},   {".mp3", checkSound},
    };
    support::Stage stage({.mixSound = true});
    std::map<std::string, int> checked;

    const std::filesystem::path folder = files::assetDirectory();
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const auto check = checks.find(file.path().extension());
        // Other kinds of file are passed over. The match is exact, so an extension in capitals
        // would be passed over too.
        if (check == checks.end())
            continue;
        // The checks take names relative to the asset folder.
        const std::string name = file.path().lexically_relative(folder);
        SCOPED_TRACE(name);
        check->second(name);
        ++checked[check->first];
    }

    for (const auto& [extension, check] : checks)
        EXPECT_GT(checked[extension], 0) << "no " << extension << " file was rendered";
}

// Light marks, such as gold lettering or arrows, in a part of a picture that must show only its dark wood.
// Points are counted from the picture's top left corner.
bool showsLightMarks(const Image& image, Rect points) {
    const auto pixel = [](float coordinate) { return static_cast<int>(coordinate * kPictureDensity); };
    for (int y = pixel(points.minY()); y < pixel(points.maxY()); ++y)
        for (int x = pixel(points.minX()); x < pixel(points.maxX()); ++x)
            if (const Color color = image.at(x, y); color.r > 180 && color.g > 140)
                return true;
    return false;
}

TEST(Assets, PanelsShowNothingThatTheGameDoesNotDo) {
    support::Stage stage;
    // Each part is a corner and a size in points: the first covers 24 to 48 across and 155 to 185
    // down.
    const std::pair<std::string, Rect> plainParts[]{
        // The notices turn by a swipe; arrows beside the page would answer no touch.
        {"hall_notice_bg.png", {{24, 155}, {24, 30}}},
        {"hall_notice_bg.png", {{512, 155}, {24, 30}}},
        // The hall shows the table's question too, but leaving it costs no coins.
        {"room_quit_bg.png", {{180, 155}, {230, 26}}},
    };
    for (const auto& [name, part] : plainParts) {
        const auto image = Image::load(files::fullPath(name));
        ASSERT_TRUE(image) << name;
        EXPECT_FALSE(showsLightMarks(*image, part)) << name << " at " << part.minX() << ", " << part.minY();
    }
}

} // namespace
