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

// Starts one part of SDL, unless it runs. Without a driver, the environment or
// SDL chooses one.
inline bool startSdl(Uint32 subsystem, const char* driverHint, const char* driver) {
    if (SDL_WasInit(subsystem))
        return true;
    // The process's signals are the application's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (driver)
        SDL_SetHintWithPriority(driverHint, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(subsystem) == 0;
    if (driver)
        SDL_ResetHint(driverHint);
    return started;
}

} // namespace engine
