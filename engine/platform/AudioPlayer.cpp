/*
 * Plays one piece of music and overlapping effects through SDL_mixer. Unless output_ is None,
 * mixer() opens the device on the first preload or play that finds its file; stopping, pausing and
 * volume calls use mixer_ directly and so never open it. state_ records volumes, pauses and
 * whether music was started even when there is no device, so the getters answer either way. A
 * failed attempt to open is not repeated until shutDown() clears state_.
 */
#include "engine/platform/AudioPlayer.h"

#include "engine/platform/Files.h"
#include "engine/platform/Monitor.h"
#include "engine/platform/Sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second, a buffer of 1024 lasts about 23 ms.
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 16;
// SDL_mixer reads -1 as all channels when pausing, resuming or setting a volume, but as the first
// free channel when playing.
constexpr int kEveryChannel = -1;

float boundedVolume(float volume) {
    // NaN fails the comparison and so becomes 0, like a negative volume.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool checkExists(std::string_view file) {
    if (files::exists(file))
        return true;
    reportMissingAsset("sound", file);
    return false;
}

} // namespace

// The open device and the sounds loaded for it.
class AudioPlayer::Mixer {
public:
    explicit Mixer(AudioOutput output)
        : open_(startSdl(SDL_INIT_AUDIO, SDL_HINT_AUDIODRIVER,
                         output == AudioOutput::Dummy ? "dummy" : nullptr) &&
                Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) {
        if (open_)
            Mix_AllocateChannels(kEffectChannels);
    }

    ~Mixer() {
        // Chunks and music have to be freed while the mixer is still open.
        effects_ = {};
        music_.reset();
        if (open_)
            Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return open_; }

    // Decoding an effect takes a fraction of a millisecond, and keeping them all decoded ten megabytes.
    unsigned playEffect(std::string_view file) {
        Owned<Mix_Chunk, Mix_FreeChunk> samples(Mix_LoadWAV(files::fullPath(file).c_str()));
        if (!samples) {
            reportMissingAsset("sound", file);
            return 0;
        }
        const int channel = Mix_PlayChannel(kEveryChannel, samples.get(), 0);
        // With all 16 channels busy, the samples are freed on return and the caller gets 0.
        if (channel < 0)
            return 0;
        // The channel plays from these samples, so they are kept until it is given another effect.
        // Those they replace are no longer playing, or the channel would not have been free. Ids
        // start at 1, which leaves 0 for failure.
        effects_.at(channel) = {++lastId_, std::move(samples)};
        return lastId_;
    }

    void stopEffect(unsigned id) {
        // The index in effects_ is the channel number. An id whose channel has since been reused
        // is not found, so a late stop cannot cut off the newer sound.
        if (const auto found = std::ranges::find(effects_, id, &Effect::id); found != effects_.end())
            Mix_HaltChannel(static_cast<int>(found - effects_.begin()));
    }

    // Music is streamed, so there is nothing to gain by keeping more than one piece open.
    void playMusic(std::string_view file, bool loop) {
        music_.reset(Mix_LoadMUS(files::fullPath(file).c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0)
            reportMissingAsset("sound", file);
    }

private:
    struct Effect {
        unsigned id;
        Owned<Mix_Chunk, Mix_FreeChunk> samples;
    };

    bool open_;
    // The latest effect of each channel.
    std::array<Effect, kEffectChannels> effects_{};
    Owned<Mix_Music, Mix_FreeMusic> music_;
    unsigned lastId_ = 0;
};

AudioPlayer::AudioPlayer() = default;
AudioPlayer::~AudioPlayer() = default;

AudioPlayer& AudioPlayer::shared() {
    static auto& player = *new AudioPlayer;
    return player;
}

AudioPlayer::Mixer* AudioPlayer::mixer() {
    // The exchange sets deviceTried on the first pass, so later calls return the outcome of that
    // one attempt, even if it is null.
    if (output_ == AudioOutput::None || std::exchange(state_.deviceTried, true))
        return mixer_.get();
    mixer_ = std::make_unique<Mixer>(output_);
    if (!mixer_->isOpen()) {
        log(LogPriority::Warning, kEngineLogTag,
            std::string("no audio device, so no sound: ") + SDL_GetError());
        mixer_.reset();
    }
    // Volumes set before the device opened were only stored; setting them again hands them to the
    // mixer.
    setMusicVolume(state_.musicVolume);
    setEffectsVolume(state_.effectsVolume);
    return mixer_.get();
}

void AudioPlayer::preloadEffect(std::string_view file) {
    // Reading the file leaves it in the system's cache, so playing it will not wait for the disk.
    if (checkExists(file) && mixer())
        files::read(file);
}

unsigned AudioPlayer::playEffect(std::string_view file) {
    if (!checkExists(file))
        return 0;
    // The monitor hears of the effect even when no device can play it.
    notifyMonitor([&](Monitor& monitor) { monitor.onEffectPlayed(file); });
    return mixer() ? mixer_->playEffect(file) : 0;
}

void AudioPlayer::stopEffect(unsigned id) {
    if (mixer_)
        mixer_->stopEffect(id);
}

void AudioPlayer::pauseAllEffects() {
    state_.effectsPaused = true;
    if (mixer_)
        Mix_Pause(kEveryChannel);
}

void AudioPlayer::resumeAllEffects() {
    state_.effectsPaused = false;
    if (mixer_)
        Mix_Resume(kEveryChannel);
}

void AudioPlayer::preloadMusic(std::string_view file) {
    if (checkExists(file))
        mixer();
}

void AudioPlayer::playMusic(std::string_view file, bool loop) {
    // This also lifts a pause left over from the previous piece, so isMusicPaused() is false for
    // the new one.
    stopMusic();
    state_.musicStarted = checkExists(file);
    if (state_.musicStarted && mixer())
        mixer_->playMusic(file, loop);
}

void AudioPlayer::stopMusic() {
    state_.musicStarted = false;
    if (mixer_)
        Mix_HaltMusic();
    resumeMusic();
}

void AudioPlayer::pauseMusic() {
    state_.musicPaused = true;
    if (mixer_)
        Mix_PauseMusic();
}

void AudioPlayer::resumeMusic() {
    state_.musicPaused = false;
    if (mixer_)
        Mix_ResumeMusic();
}

bool AudioPlayer::isMusicPlaying() const {
    // SDL_mixer counts paused music as playing. Without a device nothing marks the end of a piece,
    // so musicStarted holds until stopMusic() or shutDown().
    return mixer_ ? Mix_PlayingMusic() != 0 : state_.musicStarted;
}

void AudioPlayer::setMusicVolume(float volume) {
    state_.musicVolume = boundedVolume(volume);
    if (mixer_)
        Mix_VolumeMusic(mixerVolume(state_.musicVolume));
}

void AudioPlayer::setEffectsVolume(float volume) {
    state_.effectsVolume = boundedVolume(volume);
    if (mixer_)
        Mix_Volume(kEveryChannel, mixerVolume(state_.effectsVolume));
}

void AudioPlayer::shutDown() {
    mixer_.reset();
    // Clears deviceTried too, so the next sound tries the device again; output_ is kept.
    state_ = {};
}

void AudioPlayer::setOutput(AudioOutput output) {
    shutDown();
    output_ = output;
}

} // namespace engine
