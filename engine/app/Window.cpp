#include "engine/app/Window.h"

#include "engine/app/Application.h"
#include "engine/app/MessageBox.h"
#include "engine/input/Keys.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/InputMethod.h"
#include "engine/ui/TextInput.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

bool isSet(const char* value) {
    return value && *value;
}

bool startVideo(Surface surface) {
    // A card game should neither keep the screen awake nor switch the desktop's effects off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const auto start = [](const char* driver) {
        return startSdl(SDL_INIT_VIDEO, SDL_HINT_VIDEODRIVER, driver);
    };
    if (surface == Surface::OffScreen)
        return start("offscreen");
    if (isSet(SDL_GetHint(SDL_HINT_VIDEODRIVER)))
        return start(nullptr);
    // Left to choose, SDL would fall back to a driver that shows nothing.
    return (isSet(SDL_getenv("DISPLAY")) && start("x11")) ||
           (isSet(SDL_getenv("WAYLAND_DISPLAY")) && start("wayland"));
}

// The wanted size, or on a screen too small for it a little less than fits.
Size fittedToScreen(Size wanted) {
    SDL_Rect screen;
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") ||
        SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return wanted;
    const float fit =
        std::min(static_cast<float>(screen.w) / wanted.width, static_cast<float>(screen.h) / wanted.height);
    return fit >= 1 ? wanted : wanted * (fit * 0.9f);
}

SDL_Window* createWindow(Surface surface, const std::string& title, Size wanted) {
    if (!startVideo(surface))
        throw DisplayError("no display was found; the game needs a graphical desktop (X11 or Wayland)");
    // Nothing here uses a depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Size size = fittedToScreen(wanted);
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw DisplayError(std::string("OpenGL is not available (") + SDL_GetError() + ")");
    return window;
}

// As on a phone, the back key closes what is foremost: a message box, then the keyboard.
void pressBack() {
    if (dismissMessageBox())
        return;
    if (TextInput* input = InputMethod::shared().attached())
        input->detach();
    else
        KeyDispatcher::shared().press(Key::Back);
}

} // namespace

Window::Window(View& view, Surface surface, const std::string& title, const std::string& iconFile)
    : view_(view), surface_(surface), window_(createWindow(surface, title, view.frameSize())),
      renderer_(window_.get()) {
    // Black at once, as the first scene starts: until then the window would show what lay under it.
    renderer_.draw(Canvas({}, 1), {});
    renderer_.present();
    // The driver, like SDL's video, stays for the rest of the process: Mesa leaks when it is unloaded.
    SDL_GL_LoadLibrary(nullptr);
    const Size smallest = view.designSize() * 0.5f;
    if (surface == Surface::OnScreen)
        SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(smallest.width),
                                 static_cast<int>(smallest.height));
    if (const SurfacePointer icon{iconFile.empty() ? nullptr : IMG_Load(files::fullPath(iconFile).c_str())})
        SDL_SetWindowIcon(window_.get(), icon.get());
    SDL_StopTextInput();
}

void Window::resize(Size pixels) {
    const Size units = pixels * (1 / pixelsPerUnit());
    SDL_SetWindowSize(window_.get(), static_cast<int>(units.width), static_cast<int>(units.height));
}

float Window::pixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return static_cast<float>(renderer_.outputSize().width) / static_cast<float>(std::max(width, 1));
}

void Window::pumpEvents() {
    followTextInput();
    for (SDL_Event event; SDL_PollEvent(&event); followTextInput())
        handle(event);
}

void Window::followResize() {
    SDL_PumpEvents();
}

// SDL reports a finger as the mouse, so one path serves both.
void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Director::shared().end(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_MOUSEMOTION:
        TouchDispatcher::shared().move(view_.toWorld(toPixel(event.motion.x, event.motion.y)));
        break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT: InputMethod::shared().insertText(event.text.text); break;
    default: break;
    }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: setMinimized(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setMinimized(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: TouchDispatcher::shared().cancelAll(); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: view_.invalidate(); break;
    default: break;
    }
}

void Window::handleButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_X1 && down)
        pressBack();
    if (event.button != SDL_BUTTON_LEFT)
        return;

    const Point pixel = toPixel(event.x, event.y);
    if (!down)
        TouchDispatcher::shared().end(view_.toWorld(pixel));
    else if (!dismissMessageBox() && view_.viewport().contains(pixel))
        TouchDispatcher::shared().begin(view_.toWorld(pixel));
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE)
        InputMethod::shared().deleteBackward();
    if (event.repeat)
        return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        pressBack();
    else if (key == SDLK_APPLICATION || key == SDLK_MENU)
        KeyDispatcher::shared().press(Key::Menu);
    else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !dismissMessageBox())
        InputMethod::shared().insertText("\n");
}

void Window::setMinimized(bool minimized) {
    Application* application = Application::current();
    if (std::exchange(minimized_, minimized) == minimized || !application)
        return;
    if (minimized)
        application->enterBackground();
    else
        application->enterForeground();
}

// The system's input method is on only while a field takes text, with its candidates beside that field.
void Window::followTextInput() {
    const TextInput* input = InputMethod::shared().attached();
    if (std::exchange(typingInto_, input) == input)
        return;
    if (!input) {
        SDL_StopTextInput();
        return;
    }
    const Rect box = input->worldBox();
    const Point corner = view_.toPixel({box.minX(), box.maxY()}) * (1 / pixelsPerUnit());
    const Size size = box.size * (view_.density() / pixelsPerUnit());
    const SDL_Rect field{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.width),
                         static_cast<int>(size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

} // namespace engine
