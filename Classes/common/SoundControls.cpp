/*
 * Links a volume slider and a mute mark to the stored settings. Moving the slider changes the
 * sound at once, while toggling the mark changes only the picture; storeSoundSettings writes both
 * down.
 */
#include "common/SoundControls.h"

#include "common/RoomCardSound.h"
#include "engine/platform/Settings.h"

using engine::Settings;

namespace {

constexpr std::string_view kVolumeKey = "Volume";
constexpr std::string_view kMuteKey = "isMute";

} // namespace

void SoundControls::onSoundSliderTouch(float volume) {
    RoomCardSound::GetCardSound()->setSoundValue(volume);
}

void SoundControls::applyStoredSound() {
    // Mute leaves the stored volume untouched, so unmuting brings the old level back.
    RoomCardSound::GetCardSound()->setSoundValue(storedMute() ? 0 : storedVolume());
}

float SoundControls::storedVolume() {
    return Settings::shared().getFloat(kVolumeKey, kFirstVolume);
}

bool SoundControls::storedMute() {
    return Settings::shared().getBool(kMuteKey);
}

void SoundControls::storeMute(bool muted) {
    Settings::shared().setBool(kMuteKey, muted);
}

void SoundControls::connectSoundControls(engine::Slider* slider, engine::Sprite* mark, float volume) {
    volumeSlider = slider;
    // The value is set before the handler is attached, so filling in the slider cannot change the
    // sound.
    volumeSlider->setValue(volume);
    volumeSlider->setHandler(&SoundControls::onSoundSliderTouch);
    muteMark = mark;
    muteMark->setVisible(storedMute());
}

bool SoundControls::toggleMuteMark() {
    muteMark->setVisible(!muteMark->isVisible());
    return muteMark->isVisible();
}

void SoundControls::storeSoundSettings() const {
    // Testing the slider covers the mark too, because connectSoundControls sets both.
    if (!volumeSlider)
        return;
    Settings::shared().setFloat(kVolumeKey, volumeSlider->value());
    Settings::shared().setBool(kMuteKey, muteMark->isVisible());
}
