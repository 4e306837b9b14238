#pragma once

#include <memory>
#include <string_view>

namespace engine {

// The real device, one that mixes and discards, or none, for which sounds are not even decoded.
enum class AudioOutput { Device, Dummy, None };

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
    float musicVolume() const { return state_.musicVolume; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return state_.effectsVolume; }
    void setEffectsVolume(float volume);

    bool isMusicPaused() const { return state_.musicPaused; }
    bool areEffectsPaused() const { return state_.effectsPaused; }

    // Stops everything, closes the device and returns to the first state. The next sound opens it again.
    void shutDown();
    // Shuts down, and sends the next sounds there.
    void setOutput(AudioOutput output);

private:
    class Mixer;
    struct State {
        float musicVolume = 1;
        float effectsVolume = 1;
        bool musicStarted = false;
        bool musicPaused = false;
        bool effectsPaused = false;
        bool deviceTried = false;
    };

    AudioPlayer();
    ~AudioPlayer();

    // Null without a device.
    Mixer* mixer();

    std::unique_ptr<Mixer> mixer_;
    AudioOutput output_ = AudioOutput::Device;
    State state_;
};

} // namespace engine
