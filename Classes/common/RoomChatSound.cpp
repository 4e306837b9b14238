/*
 * Maps chat phrases to recordings in a table filled by the constructor, and stays silent for any
 * other text.
 */
#include "common/RoomChatSound.h"

#include "engine/platform/AudioPlayer.h"

RoomChatSound* RoomChatSound::shared() {
    static RoomChatSound instance;
    return &instance;
}

void RoomChatSound::initZQ() {
    recordings.emplace("快点吧，我等到花儿都谢了！", "music/sound/message/girl-1.mp3");
}

void RoomChatSound::playMsgSound(std::string_view text) const {
    // The map's transparent std::less<> lets find take the string_view without building a string.
    if (const auto found = recordings.find(text); found != recordings.end())
        engine::AudioPlayer::shared().playEffect(found->second);
}
