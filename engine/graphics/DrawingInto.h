#pragma once

// For the sources of the renderer only.

#include "engine/platform/Sdl.h"

namespace engine {

// While it lasts, drawing goes into the texture, and then into what it went into before: the screen, unless
// one is made inside another. The renderer's calls begin and end on the screen, so that the output size that
// SDL gives between them is always the window's, never that of a texture made for a picture.
class DrawingInto {
public:
    DrawingInto(SDL_Renderer* renderer, SDL_Texture* texture)
        : renderer_(renderer), before_(SDL_GetRenderTarget(renderer)) {
        SDL_SetRenderTarget(renderer, texture);
    }
    ~DrawingInto() { SDL_SetRenderTarget(renderer_, before_); }
    DrawingInto(const DrawingInto&) = delete;
    DrawingInto& operator=(const DrawingInto&) = delete;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* before_;
};

} // namespace engine
