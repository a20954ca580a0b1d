// The test harness: a new game in its own temporary save folder, driven by the events a player produces.
#pragma once

#include <filesystem>
#include <string>

#include "app/session.h"
#include "world/coords.h"

namespace qv::test {

// A fresh temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class Harness {
public:
    explicit Harness(std::uint64_t seed = 7);
    // A game that plays its sounds into the given audio.
    Harness(std::uint64_t seed, Audio& audio);
    // A game whose save folder already holds the given files (name -> content).
    Harness(std::uint64_t seed, const std::vector<std::pair<std::string, std::string>>& saveFiles);

    Game& game() { return session_.game(); }
    Session& session() { return session_; }
    Globals& g() { return session_.game().g; }
    NullAudio& audio() { return session_.audio(); }
    const std::filesystem::path& saveDir() const { return dir_.path(); }

    void step(int n = 1) { session_.step(n); }
    // Runs steps until the predicate holds or the limit passes; returns whether it held.
    template <class Pred>
    bool stepUntil(int maxSteps, Pred&& pred) {
        for (int k = 0; k < maxSteps; ++k) {
            if (pred()) return true;
            step();
        }
        return pred();
    }

    // Pointer 0 (or P) at a screen-layer point or a world point; takes effect in the next step.
    void pointerAtScreen(Point p, int pointer = 0);
    void pointerAtWorld(Point p, int pointer = 0);
    // Press and release in two consecutive steps (each call runs those steps).
    void leftClick(int pointer = 0);
    void rightClick(int pointer = 0);
    void press(Button b, int pointer = 0);
    void release(Button b, int pointer = 0);
    // A finger of a touch screen coming down or lifted, as pointer P (one step each).
    void fingerDown(int pointer = 0);
    void fingerUp(int pointer = 0);
    void wheel(bool up);
    void key(int code);     // press, one step
    void keyUp(int code);   // release, one step

    // Clicks at the centre of a cell (world point), then steps once so the click is seen.
    void leftClickCell(Cell c);
    void rightClickCell(Cell c);
    void leftClickScreen(Point p);
    // Puts the view's top left corner so the cell stands in the middle of a 1024 x 768 screen at home zoom.
    void centreViewOn(Cell c);
    // Scrolls the map until the cell lies in the middle of the screen, clear of the panels at the bottom and the
    // cards at the top, as a player does before clicking a cell they hide; then clicks it and scrolls back.
    void leftClickCellInView(Cell c);

    // Runs a script text (the headless language) against this game.
    void run(const std::string& script);

    static Point cellCentre(Cell c) { return qv::cellCentre(c); }

private:
    void send(ScriptCommand c) { session_.apply(c); }

    TempDir dir_;
    Session session_;
};

}  // namespace qv::test
