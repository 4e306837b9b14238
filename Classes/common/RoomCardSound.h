#pragma once

#include "cards/CardJudge.h"

// The game's one sound player: voices, effects, music and their volume. A voice is the man's or the
// woman's. A point, play type or count that has no recording plays nothing.
class RoomCardSound {
public:
    static RoomCardSound* GetCardSound();

    // Calls out a judged play with whichever of the next three operations suits it.
    void announcePlay(const CardList& cards, CCardJudge::CardType type, bool man);
    void setOneCardSound(const Card& card, bool man);
    void setDyadCardSound(const CardList& cards, bool man);
    void setSpecialCardSound(const CardList& cards, CCardJudge::CardType type, bool man);

    void setGiveUpSound(bool man);
    // The call stage lasts until somebody bids yes; after that the landlord's seat is grabbed.
    void setLandLordSound(bool callStage, bool yes, bool man);
    void setAlarmSound(unsigned cardsLeft, bool man);
    void playAddCardEffect();
    void stopEffectSound(unsigned id);

    // Does nothing while the music plays. Starting it also returns the effects to full volume.
    void startBackgroundMusic();
    void stopBackgroundMusic();
    // Of music and effects alike, from 0 to 1.
    void setSoundValue(float volume);

    void preloadEffect();

private:
    RoomCardSound() = default;

    bool preloaded = false;
};
