#include "common/RoomCardSound.h"

#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <utility>

namespace {

using Recording = std::string_view;

constexpr std::string_view MusicFile = "music/sound/music1.wav";
constexpr std::string_view DealFile = "music/sound/fapai.wav";
constexpr std::string_view BombFile = "music/sound/bomb.wav";

// By point, from the three up.
constexpr auto Singles = std::to_array<Recording>(
    {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "SBoss", "BBoss"});
constexpr auto Pairs =
    std::to_array<Recording>({"dui3", "dui4", "dui5", "dui6", "dui7", "dui8", "dui9", "dui10", "duiJ", "duiQ",
                              "duiK", "duiA", "dui2", "SBoss", "BBoss"});
// By play type, from the triple up.
constexpr auto Combinations =
    std::to_array<Recording>({"sange", "sandaiyi", "sandaiyidui", "sidaier", "sidailiangdui", "shunzi",
                              "liandui", "feiji", "feiji", "feiji", "zhadan", "wangzha"});
// By the cards left, from one up.
constexpr auto Alarms = std::to_array<Recording>({"baojing1", "baojing2"});

constexpr auto Passes = std::to_array<Recording>({"buyao1", "buyao2", "buyao3", "buyao4"});
constexpr auto Grabs = std::to_array<Recording>({"rob_landlord0", "rob_landlord1", "rob_landlord2"});
constexpr Recording Call = "rob_landlord";
constexpr Recording NoCall = "give_up_first";
constexpr Recording NoGrab = "give_up";
constexpr std::array OtherBids{Call, NoCall, NoGrab};

constexpr auto LoadedOnFirstUse = std::to_array<Recording>({"4", "sidaier", "rob_landlord0"});

engine::AudioPlayer& audio() {
    return engine::AudioPlayer::shared();
}

std::string voiceFile(Recording recording, bool man) {
    return std::string(man ? "music/sound/man/" : "music/sound/woman/").append(recording).append(".wav");
}

void say(Recording recording, bool man) {
    audio().playEffect(voiceFile(recording, man));
}

void sayEntry(std::span<const Recording> table, long long firstKey, long long key, bool man) {
    if (key >= firstKey && key - firstKey < std::ssize(table))
        say(table[static_cast<std::size_t>(key - firstKey)], man);
}

void sayAnyOf(std::span<const Recording> choices, bool man) {
    say(choices[static_cast<std::size_t>(lrand48()) % choices.size()], man);
}

void preloadVoices(std::span<const Recording> recordings) {
    for (const Recording recording : recordings)
        if (std::ranges::count(LoadedOnFirstUse, recording) == 0)
            for (const bool man : {true, false})
                audio().preloadEffect(voiceFile(recording, man));
}

} // namespace

RoomCardSound* RoomCardSound::GetCardSound() {
    static RoomCardSound instance;
    return &instance;
}

void RoomCardSound::announcePlay(const CardList& cards, CCardJudge::CardType type, bool man) {
    if (type == CCardJudge::Single && !cards.empty())
        setOneCardSound(cards.front(), man);
    else if (type == CCardJudge::Pair)
        setDyadCardSound(cards, man);
    else
        setSpecialCardSound(cards, type, man);
}

void RoomCardSound::setOneCardSound(const Card& card, bool man) {
    sayEntry(Singles, Card::Three, card.getPoint(), man);
}

void RoomCardSound::setDyadCardSound(const CardList& cards, bool man) {
    if (!cards.empty())
        sayEntry(Pairs, Card::Three, cards.front().getPoint(), man);
}

void RoomCardSound::setSpecialCardSound(const CardList&, CCardJudge::CardType type, bool man) {
    sayEntry(Combinations, CCardJudge::Triple, type, man);
    if (type == CCardJudge::Bomb || type == CCardJudge::Rocket)
        audio().playEffect(BombFile);
}

void RoomCardSound::setGiveUpSound(bool man) {
    sayAnyOf(Passes, man);
}

void RoomCardSound::setLandLordSound(bool callStage, bool yes, bool man) {
    if (callStage)
        say(yes ? Call : NoCall, man);
    else if (yes)
        sayAnyOf(Grabs, man);
    else
        say(NoGrab, man);
}

void RoomCardSound::setAlarmSound(unsigned cardsLeft, bool man) {
    sayEntry(Alarms, 1, cardsLeft, man);
}

void RoomCardSound::playAddCardEffect() {
    audio().playEffect(DealFile);
}

void RoomCardSound::stopEffectSound(unsigned id) {
    audio().stopEffect(id);
}

void RoomCardSound::startBackgroundMusic() {
    if (audio().isMusicPlaying())
        return;
    const std::string path = engine::files::fullPath(MusicFile);
    audio().preloadMusic(path);
    audio().playMusic(path, /*loop=*/true);
    audio().setEffectsVolume(1);
}

void RoomCardSound::stopBackgroundMusic() {
    audio().stopMusic();
}

void RoomCardSound::setSoundValue(float volume) {
    audio().setMusicVolume(volume);
    audio().setEffectsVolume(volume);
}

void RoomCardSound::preloadEffect() {
    if (std::exchange(preloaded, true))
        return;
    const std::span<const Recording> tables[] = {Singles, Pairs, Combinations, Alarms,
                                                 Passes,  Grabs, OtherBids};
    std::ranges::for_each(tables, preloadVoices);
    audio().preloadEffect(BombFile);
}
