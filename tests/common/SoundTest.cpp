/*
 * Tests which sound files the game asks for and how the volumes behave. The stage records the
 * requests, and heard takes them out and joins them into one string, so each check sees what was
 * played since the call before. The volume test reads the audio player directly instead.
 */
#include "common/RoomCardSound.h"
#include "common/RoomChatSound.h"
#include "engine/platform/AudioPlayer.h"
#include "support/CardText.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The stage fails a test that asks for a sound file that does not exist.
class SoundTest : public testing::Test {
protected:
    // The sounds since the last call, less their common folder and with a space between them.
    std::string heard() {
        std::string names;
        // takeSounds also empties the record. substr drops the common folder by its length, twelve
        // characters, without comparing it, so a voice folder such as man/ stays in the name.
        for (const std::string& file : stage.takeSounds())
            names += (names.empty() ? "" : " ") + file.substr(std::string_view("music/sound/").size());
        return names;
    }

    support::Stage stage;
    // Initialised after stage, in the order of declaration, so the stage is in place before
    // GetCardSound runs.
    RoomCardSound& sound = *RoomCardSound::GetCardSound();
};

TEST_F(SoundTest, AnnouncesAPlayByItsTypeAndPoint) {
    // Single cards and pairs are named by their points, the other types by one file each; an
    // airplane sounds the same with or without wings. A bomb or rocket adds bomb.wav, which lies
    // outside the voice folders, so man/ or woman/ stands before the first name alone.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"3", "3.wav"},
        {"T", "10.wav"},
        {"A", "A.wav"},
        {"2", "2.wav"},
        {"s", "SBoss.wav"},
        {"B", "BBoss.wav"},
        {"33", "dui3.wav"},
        {"JJ", "duiJ.wav"},
        {"22", "dui2.wav"},
        {"555", "sange.wav"},
        {"5553", "sandaiyi.wav"},
        {"55533", "sandaiyidui.wav"},
        {"555543", "sidaier.wav"},
        {"99994433", "sidailiangdui.wav"},
        {"76543", "shunzi.wav"},
        {"554433", "liandui.wav"},
        {"444333", "feiji.wav"},
        {"88877743", "feiji.wav"},
        {"8887774433", "feiji.wav"},
        {"5555", "zhadan.wav bomb.wav"},
        {"Bs", "wangzha.wav bomb.wav"},
    };
    for (const auto& [play, expected] : cases) {
        const CardList cards = cardsOf(play);
        for (const bool man : {true, false}) {
            sound.announcePlay(cards, CCardJude_3().JudgeCardType(cards).type, man);
            EXPECT_EQ(heard(), (man ? "man/" : "woman/") + std::string(expected)) << play;
        }
    }
}

TEST_F(SoundTest, IsSilentForWhatHasNoRecording) {
    // 2 and 18 lie just outside the points of real cards, which run from 3 to 17.
    for (const int point : {2, 18, -1}) {
        sound.setOneCardSound(Card(0, point), true);
        sound.setDyadCardSound({Card(0, point), Card(1, point)}, true);
    }
    // With no cards there is no point to name, and reading the first card of an empty list would
    // be out of range.
    for (const auto type : {CCardJudge::Single, CCardJudge::Pair, CCardJudge::Invalid})
        sound.announcePlay({}, type, true);
    // 0 and 3 have no alarm, while 2 has one in the next test.
    sound.setAlarmSound(0, true);
    sound.setAlarmSound(3, true);
    RoomChatSound::shared()->playMsgSound("快点吧，我等到花儿都谢了！ ");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(SoundTest, SpeaksBidsPassesAndAlarms) {
    // The first argument selects the recordings for a first bid, the second tells a bid from a
    // refusal, and the third picks the man's voice.
    sound.setLandLordSound(true, true, true);
    sound.setLandLordSound(true, false, true);
    sound.setLandLordSound(false, false, false);
    sound.setAlarmSound(2, false);
    EXPECT_EQ(heard(), "man/rob_landlord.wav man/give_up_first.wav woman/give_up.wav woman/baojing2.wav");

    // A pass picks one of four recordings and a later bid one of three. The fixed seed makes the
    // forty rounds repeatable, and the set sorts the names, which lets ElementsAre list them in
    // order.
    srand48(1);
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        sound.setGiveUpSound(true);
        drawn.insert(heard());
        sound.setLandLordSound(false, true, true);
        drawn.insert(heard());
    }
    EXPECT_THAT(drawn,
                ElementsAre("man/buyao1.wav", "man/buyao2.wav", "man/buyao3.wav", "man/buyao4.wav",
                            "man/rob_landlord0.wav", "man/rob_landlord1.wav", "man/rob_landlord2.wav"));
}

TEST_F(SoundTest, OnlyRestartingTheMusicResetsTheEffectsVolume) {
    const auto& audio = engine::AudioPlayer::shared();
    sound.startBackgroundMusic();
    sound.setSoundValue(0.6f);
    sound.preloadEffect();
    // Starting music that already plays must leave the effects volume alone. After a stop, the
    // next start sets the effects back to 1 while the music keeps 0.6.
    sound.startBackgroundMusic();
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.6f);

    sound.stopBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    sound.startBackgroundMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6f);
}

} // namespace
