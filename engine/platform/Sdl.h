#pragma once

// For the engine's own sources; no public header includes this.

#include <SDL.h>

#include <memory>

namespace engine {

template <auto destroy>
struct Deleter {
    void operator()(auto* resource) const { destroy(resource); }
};

// A resource of a C library, with the function that frees it.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Deleter<destroy>>;

using SurfacePointer = Owned<SDL_Surface, SDL_FreeSurface>;

// Keeps one part of SDL started.
class SdlSubsystem {
public:
    // Without a driver, the environment or SDL chooses one.
    SdlSubsystem(Uint32 subsystem, const char* driverHint, const char* driver) : subsystem_(subsystem) {
        // The process's signals are the application's business.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (driver)
            SDL_SetHintWithPriority(driverHint, driver, SDL_HINT_OVERRIDE);
        started_ = SDL_InitSubSystem(subsystem) == 0;
        if (driver)
            SDL_ResetHint(driverHint);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (started_)
            SDL_QuitSubSystem(subsystem_);
    }

    bool isStarted() const { return started_; }

private:
    Uint32 subsystem_;
    bool started_;
};

} // namespace engine
