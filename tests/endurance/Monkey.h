#pragma once

#include "WholeGame.h"

#include <map>
#include <random>

// One run of the application, from the logo on, in the hands of somebody who does anything at any moment.
// The seed fixes what is done; when the server's answers arrive is up to the machine.
class Monkey : private WholeGame {
public:
    explicit Monkey(std::uint32_t seed);

    // Until the game is quit or the events are used up. Returns how many it has used.
    unsigned runWild(unsigned events);
    // Restores the server, then works back to the hall and on to a new deal as a person would. Fails the test
    // if that cannot be done.
    void recover();

    // How many events each scene and the result panel have had, over all runs.
    static inline std::map<std::string, unsigned> coverage;

private:
    int number(int least, int most) { return std::uniform_int_distribution(least, most)(_random); }
    engine::Point anywhere() { return {number(-5, 805), number(-5, 485)}; }
    bool hasQuit();

    void tapAnywhere() { game.tap(anywhere()); }
    void tapControl();
    void playSensibly();
    void drag() { game.drag(anywhere(), anywhere(), number(1, 6)); }
    void holdThroughAnotherEvent();
    void pressBack();
    void type();
    void wait();
    void visitBackground();
    void resize() { game.resizeWindow(number(1, 1920), number(1, 1080)); }
    void draw() { game.screenshot(); }
    void cutConnection() { server.cutConnections(); }
    void switchServer();
    void openScene();
    void doSomething();

    bool isInOpenHall();
    void stepTowardsHall();

    std::mt19937 _random;
    bool _serverRuns = true;
    bool _fingerIsDown = false;
};
