#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"

// What the settings page and the table's settings panel have in common: a volume slider and a mute
// mark, kept in the stored settings between visits. The sign-in form's sound switch is the same mute.
class SoundControls {
public:
    // The volume of a first run, before anything is stored.
    static constexpr float kFirstVolume = 0.6f;

    static void onSoundSliderTouch(float volume);

    // Plays at the stored volume, or at none when mute is stored, so that the pages show what is heard.
    static void applyStoredSound();
    // kFirstVolume when none is stored.
    static float storedVolume();
    static bool storedMute();
    static void storeMute(bool muted);

protected:
    // Sets the slider to the volume and the mark to the stored choice without changing what is heard.
    // From then on the sound follows the slider.
    void connectSoundControls(engine::Slider* slider, engine::Sprite* mark, float volume);
    // Shows or hides the mark, and says whether it is now shown.
    bool toggleMuteMark();
    // Does nothing before the controls are connected.
    void storeSoundSettings() const;

    engine::Ref<engine::Slider> volumeSlider;
    engine::Ref<engine::Sprite> muteMark;
};
