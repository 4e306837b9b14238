#include "common/SoundControls.h"

#include "common/RoomCardSound.h"
#include "engine/platform/Settings.h"

using engine::Settings;

namespace {

constexpr std::string_view VolumeKey = "Volume";
constexpr std::string_view MuteKey = "isMute";

} // namespace

void SoundControls::onSoundSliderTouch(float volume) {
    RoomCardSound::GetCardSound()->setSoundValue(volume);
}

float SoundControls::storedVolume() {
    return Settings::shared().getFloat(VolumeKey);
}

void SoundControls::connectSoundControls(engine::Slider* slider, engine::Sprite* mark, float volume) {
    volumeSlider = slider;
    volumeSlider->setValue(volume);
    volumeSlider->setHandler(&SoundControls::onSoundSliderTouch);
    muteMark = mark;
    muteMark->setVisible(Settings::shared().getBool(MuteKey));
}

bool SoundControls::toggleMuteMark() {
    muteMark->setVisible(!muteMark->isVisible());
    return muteMark->isVisible();
}

void SoundControls::storeSoundSettings() const {
    if (!volumeSlider)
        return;
    Settings::shared().setFloat(VolumeKey, volumeSlider->value());
    Settings::shared().setBool(MuteKey, muteMark->isVisible());
}
