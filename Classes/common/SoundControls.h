#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"

// What the settings page and the table's settings panel have in common: a volume slider and a mute
// mark, kept in the stored settings between visits.
class SoundControls {
public:
    static void onSoundSliderTouch(float volume);

protected:
    // 0 when none is stored.
    static float storedVolume();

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
