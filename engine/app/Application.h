#pragma once

#include "engine/scene/Director.h"

namespace engine {

// The game's side of the process. The one made last is the one that the window reports to.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // Null if there is none.
    static Application* current();

    // Opens the window, launches, and runs frames at the director's interval until the director ends, the
    // window is closed or the process is interrupted. Returns the exit status; with no display it prints
    // why and returns 1.
    int run();
    // Quits the way the game does, for code that cannot see the game's own application class.
    virtual void requestExit() { Director::shared().end(); }

    // The steps of run(), for hosts and tests that drive the frames themselves.
    bool launch() { return onLaunch(); }
    // Minimising the window. Touches in progress are cancelled first.
    void enterBackground();
    // Restoring it. The foreground notification follows the hook.
    void enterForeground();

protected:
    // Returning false ends the run with a failure.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

} // namespace engine
