/*
 * Turns game events into sound files and hands them to the engine's shared audio player. Voice
 * lines go through tables indexed by point, play type or cards left: sayEntry picks the recording,
 * voiceFile adds the folder of the speaker, and say plays it. Passes and grabs pick a recording at
 * random instead. Music and plain effects go to the player directly. Because starting the music
 * resets the effects volume, a chosen volume has to be set after the start.
 */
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

constexpr std::string_view kMusicFile = "music/sound/music1.wav";
constexpr std::string_view kDealFile = "music/sound/fapai.wav";
constexpr std::string_view kBombFile = "music/sound/bomb.wav";

// By point, from the three up.
constexpr auto kSingles = std::to_array<Recording>(
    {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "SBoss", "BBoss"});
// The last two entries reuse the single joker recordings, which keeps this table in step with
// kSingles.
constexpr auto kPairs =
    std::to_array<Recording>({"dui3", "dui4", "dui5", "dui6", "dui7", "dui8", "dui9", "dui10", "duiJ", "duiQ",
                              "duiK", "duiA", "dui2", "SBoss", "BBoss"});
// By play type, from the triple up.
constexpr auto kCombinations =
    std::to_array<Recording>({"sange", "sandaiyi", "sandaiyidui", "sidaier", "sidailiangdui", "shunzi",
                              "liandui", "feiji", "feiji", "feiji", "zhadan", "wangzha"});
// By the cards left, from one up.
constexpr auto kAlarms = std::to_array<Recording>({"baojing1", "baojing2"});

constexpr auto kPasses = std::to_array<Recording>({"buyao1", "buyao2", "buyao3", "buyao4"});
constexpr auto kGrabs = std::to_array<Recording>({"rob_landlord0", "rob_landlord1", "rob_landlord2"});
constexpr Recording kCall = "rob_landlord";
constexpr Recording kNoCall = "give_up_first";
constexpr Recording kNoGrab = "give_up";
// Gathers the bids that are spoken by name, so that preloadEffect can handle them as one more
// table.
constexpr std::array kOtherBids{kCall, kNoCall, kNoGrab};

// preloadVoices passes over these names, in both voices. Whole names are compared, so "4" does not
// hold back "dui4".
constexpr auto kLoadedOnFirstUse = std::to_array<Recording>({"4", "sidaier", "rob_landlord0"});

engine::AudioPlayer& audio() {
    return engine::AudioPlayer::shared();
}

// "dui3" for the man becomes music/sound/man/dui3.wav. Both folders need a file of the same name
// for each recording.
std::string voiceFile(Recording recording, bool man) {
    return std::string(man ? "music/sound/man/" : "music/sound/woman/").append(recording).append(".wav");
}

void say(Recording recording, bool man) {
    audio().playEffect(voiceFile(recording, man));
}

// The key is checked against both ends of the table before it becomes an index. With kAlarms and a
// first key of 1, two cards left give entry 1, "baojing2", while 0 or 3 cards left say nothing.
// The wide signed type keeps the subtraction from wrapping, whether the key began as an enum or as
// an unsigned count.
void sayEntry(std::span<const Recording> table, long long firstKey, long long key, bool man) {
    if (key >= firstKey && key - firstKey < std::ssize(table))
        say(table[static_cast<std::size_t>(key - firstKey)], man);
}

// Each call advances the process's lrand48 sequence, which the deal also draws from by default, so
// it belongs on the main thread. The choices must not be empty, since their number is the divisor.
void sayAnyOf(std::span<const Recording> choices, bool man) {
    say(choices[static_cast<std::size_t>(lrand48()) % choices.size()], man);
}

void preloadVoices(std::span<const Recording> recordings) {
    for (const Recording recording : recordings)
        if (std::ranges::count(kLoadedOnFirstUse, recording) == 0)
            for (const bool man : {true, false})
                audio().preloadEffect(voiceFile(recording, man));
}

} // namespace

RoomCardSound* RoomCardSound::GetCardSound() {
    static RoomCardSound instance;
    return &instance;
}

// Only the first card's point is looked up for a single or a pair, which is enough because their
// cards share one point. An empty Single skips the first branch, so front() is never called on an
// empty list.
void RoomCardSound::announcePlay(const CardList& cards, CCardJudge::CardType type, bool man) {
    if (type == CCardJudge::Single && !cards.empty())
        setOneCardSound(cards.front(), man);
    else if (type == CCardJudge::Pair)
        setDyadCardSound(cards, man);
    else
        setSpecialCardSound(cards, type, man);
}

void RoomCardSound::setOneCardSound(const Card& card, bool man) {
    sayEntry(kSingles, Card::Three, card.getPoint(), man);
}

void RoomCardSound::setDyadCardSound(const CardList& cards, bool man) {
    if (!cards.empty())
        sayEntry(kPairs, Card::Three, cards.front().getPoint(), man);
}

void RoomCardSound::setSpecialCardSound(const CardList&, CCardJudge::CardType type, bool man) {
    sayEntry(kCombinations, CCardJudge::Triple, type, man);
    // A bomb or the rocket gets this effect in addition to its spoken name.
    if (type == CCardJudge::Bomb || type == CCardJudge::Rocket)
        audio().playEffect(kBombFile);
}

void RoomCardSound::setGiveUpSound(bool man) {
    sayAnyOf(kPasses, man);
}

// A refusal has its own recording in each stage, while a grab picks one of three at random.
void RoomCardSound::setLandLordSound(bool callStage, bool yes, bool man) {
    if (callStage)
        say(yes ? kCall : kNoCall, man);
    else if (yes)
        sayAnyOf(kGrabs, man);
    else
        say(kNoGrab, man);
}

void RoomCardSound::setAlarmSound(unsigned cardsLeft, bool man) {
    sayEntry(kAlarms, 1, cardsLeft, man);
}

void RoomCardSound::playAddCardEffect() {
    audio().playEffect(kDealFile);
}

void RoomCardSound::stopEffectSound(unsigned id) {
    audio().stopEffect(id);
}

void RoomCardSound::startBackgroundMusic() {
    // Without this return, a repeated call would start the piece over and reset the effects
    // volume.
    if (audio().isMusicPlaying())
        return;
    const std::string path = engine::files::fullPath(kMusicFile);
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
    // Sets the flag and reads its old value in one step, so the files are requested only on the
    // first call.
    if (std::exchange(preloaded, true))
        return;
    // A new voice table has to be listed here as well, or its recordings are first loaded when
    // spoken.
    const std::span<const Recording> tables[] = {kSingles, kPairs, kCombinations, kAlarms,
                                                 kPasses,  kGrabs, kOtherBids};
    std::ranges::for_each(tables, preloadVoices);
    audio().preloadEffect(kBombFile);
}
