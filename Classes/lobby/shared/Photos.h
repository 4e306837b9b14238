#pragma once

// The picture file of a player who has no photo of their own.
constexpr const char* defaultPhoto(bool male) {
    return male ? "room_photo_defaultmale.png" : "room_photo_defaultfemale.png";
}
