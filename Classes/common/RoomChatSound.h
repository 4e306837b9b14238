#pragma once

#include <map>
#include <string>
#include <string_view>

// Speaks the quick chat phrases that have a recording.
class RoomChatSound {
public:
    static RoomChatSound* shared();

    // The text must match a phrase byte for byte.
    void playMsgSound(std::string_view text) const;

private:
    RoomChatSound() { initZQ(); }

    void initZQ();

    std::map<std::string, std::string, std::less<>> recordings;
};
