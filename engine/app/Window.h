#pragma once

#include "engine/app/View.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// The desktop window behind the view, which turns SDL's events into the engine's.
class Window {
public:
    // Throws DisplayError.
    Window(View& view, Surface surface, const std::string& title, const std::string& iconFile);

    Surface surface() const { return surface_; }
    Renderer& renderer() { return renderer_; }

    void resize(Size pixels);
    void pumpEvents();
    // Has SDL take in what the display has said since, so that the renderer knows the window's size of the
    // moment. The events wait for the next pumpEvents().
    void followResize();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setMinimized(bool minimized);
    void followTextInput();

    // On a dense screen the window's own units are larger than its pixels.
    float pixelsPerUnit() const;
    Point toPixel(int x, int y) const { return Point{x, y} * pixelsPerUnit(); }

    View& view_;
    Surface surface_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    const void* typingInto_ = nullptr;
    bool minimized_ = false;
};

} // namespace engine
