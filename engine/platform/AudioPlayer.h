#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// One piece of music and any number of overlapping effects, named like any asset. A missing file, or
// the lack of an audio device, is logged once and the game goes on. Engine thread only.
class AudioPlayer {
public:
    static AudioPlayer& shared();

    void preloadEffect(std::string_view file);
    // Returns the id for stopEffect(), or 0 if nothing sounds.
    unsigned playEffect(std::string_view file);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();

    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // True from playMusic() until the music stops or ends, also while it is paused or there is no device.
    bool isMusicPlaying() const;

    // From 0 to 1; both start at 1.
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    bool isMusicPaused() const { return musicPaused_; }
    bool areEffectsPaused() const { return effectsPaused_; }

    // Stops everything, closes the device and returns to the first state. The next sound opens it again.
    void shutDown();
    // With false the player behaves as if there were no device, and says nothing about it.
    void setDeviceEnabled(bool enabled);

private:
    class Mixer;

    AudioPlayer();
    ~AudioPlayer();

    // Null without a device.
    Mixer* mixer();

    std::unique_ptr<Mixer> mixer_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool musicStarted_ = false;
    bool musicLoops_ = false;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
    bool deviceEnabled_ = true;
    bool deviceTried_ = false;
};

} // namespace engine
