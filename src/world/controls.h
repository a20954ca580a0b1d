// What every control of the screen layer shares: hit areas that act on a release, the rule that gives a gesture
// to one panel where panels overlap, slides toward a target, the blink of message images, the night dimming, and
// the tool-flag test the panel latches make. The panels live in the folders of what they drive (buses/,
// stations/, garage/) and in ui/ above them, so their common ground is world/, the lowest folder every one of
// them may include.
#pragma once

#include <array>
#include <limits>
#include <span>
#include <variant>
#include <vector>

#include "platform/draw.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/room.h"
#include "platform/sprites.h"
#include "world/globals.h"

namespace qv {

// A rectangle of the screen layer from its left-top to its right-bottom corner; like a circle's rim, the
// edges count as inside.
struct ScreenRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// A control acts when the first pointer releases the button inside it in this frame.
inline bool releasedIn(const Input& in, const Circle& area, Button b = Button::Left) {
    return in.released(0, b) && area.contains(in.gui(0));
}
inline bool releasedIn(const Input& in, const ScreenRect& area, Button b = Button::Left) {
    return in.released(0, b) && area.contains(in.gui(0));
}

// A control's hit area: a circle or a rectangle of the screen layer.
using HitArea = std::variant<Circle, ScreenRect>;
inline bool contains(const HitArea& area, Point p) {
    return std::visit([p](const auto& shape) { return shape.contains(p); }, area);
}

// The screen rectangle an image covers when drawn at a point of the screen layer.
ScreenRect imageArea(SpriteTable sprites, SpriteId sprite, Point at);
// A rectangle of an image, from its top-left corner, on the screen where the image is drawn at a point.
ScreenRect imagePart(SpriteTable sprites, SpriteId sprite, Point at, ScreenRect part);

class Game;

// A panel, card or notice with a close control, which Esc can use as the player would.
class Closable : public Instance {
public:
    // Acts as the close control of what this instance showed with the stamp, when that control would act now;
    // returns whether it did.
    virtual bool closeOnEscape(Game& game, long stamp) = 0;
};

// Panels may overlap, yet one gesture (the first pointer's left press and its release) acts on the controls of
// one panel only: the panel opened last among those that showed a control under the press.
// A gesture whose press went unseen (a release alone) is decided the same way at its release.
// A gesture of either button that a control or card of the screen layer took, at its press or its release, is
// the screen layer's alone: the map and its tools under it never see it.
class PanelGestures {
public:
    // The stamp of a panel that opens now; a later opening stamps larger.
    long open() { return ++openings_; }
    // The stamp of what lies over every panel whenever it shows (an achievement notice): it takes its gestures
    // whatever opened after it.
    static constexpr long kTopmost = std::numeric_limits<long>::max();
    // Every open panel calls this in each of its screen-layer draws with the areas of its controls (a table that
    // outlives the game); a press is decided on what the frame before it showed, the frame the player saw.
    void show(const Game& game, const Instance& panel, long stamp, std::span<const HitArea> controls);
    // Whether this step's press or release belongs to the panel.
    bool owns(const Game& game, const Instance& panel);
    // Whether this step's press or release belongs to an open panel other than this one.
    bool claimedByOther(const Game& game, const Instance& self);
    // A card drawn this frame (a panel's backdrop, a help card) that takes no gesture from any control, yet keeps
    // the map under it from seeing one.
    void cover(const Game& game, ScreenRect card);
    // Whether this step's press or release of the button is the screen layer's: its gesture was pressed, or is
    // released, on a control or card the frame before showed. The map and its tools leave it alone.
    bool onScreenLayer(const Game& game, Button b);
    // The control a gesture at the point would go to in the frame before this step, the one the player sees:
    // the first under it of the panel that would own the gesture. Nothing where no control was shown.
    const HitArea* controlShownAt(const Game& game, Point p) const;
    // Whether a control or card lay at the point in the frame before: the wheel there zooms nothing of the map.
    bool covers(const Game& game, Point p);

    // Esc acts as the close control of the topmost thing open: what the frame the player saw showed is asked from
    // the last opened down, and the first whose close control would act now closes. Whether one did.
    bool closeTopmost(Game& game);

    // One left release on the map gets one answer. An object that will act on a left release in the next frame
    // where the pointer now stands (the route editor over a station it would add) says so in its step; whichever
    // map tool sees that release, before or after it, then keeps its refusal to itself.
    void answerNextRelease(const Game& game, const Instance& taker);
    // Whether this frame's left release is another object's to answer.
    bool releaseAnsweredByOther(const Game& game, const Instance& self) const;

private:
    struct Shown {
        int panel;
        long stamp;
        long step;
        std::span<const HitArea> controls;
    };
    struct Covered {
        long step;
        ScreenRect card;
    };
    void follow(const Game& game);
    struct Hit {
        const Shown* panel = nullptr;
        const HitArea* control = nullptr;
    };
    Hit hitAt(Point p, long frame) const;
    int panelAt(Point p, long frame) const;
    bool shownAt(Point p, long frame) const;

    static constexpr int kNoPanel = 0;
    std::vector<Shown> shown_;
    std::vector<Covered> covered_;
    long openings_ = 0;
    int answerer_ = kNoPanel;
    long answeredFrame_ = -1;
    long seenStep_ = -1;
    int owner_ = kNoPanel;
    bool ownerKnown_ = false;
    bool gestureEnded_ = false;
    // Per button: the press of the gesture under way fell on the screen layer; this step's event is its.
    std::array<bool, 2> pressedOnScreen_{};
    std::array<bool, 2> screenGesture_{};
};

// The first pointer released the button this step on the map itself, not on a control or card of the screen
// layer: the map's tools and objects act on such releases only.
bool releasedOnMap(Game& game, Button b);

// The panels of world objects that another panel gives way to. Each panel's owner notes here whenever its latch
// moves, so the other asks the record instead of looking for the object, which may live in a folder above it.
enum class WorldPanel : std::size_t { Garage };
class OpenPanels {
public:
    // Open, or closing: the latch is not 0.
    void note(WorldPanel panel, bool open) { open_.at(static_cast<std::size_t>(panel)) = open; }
    bool isOpen(WorldPanel panel) const { return open_.at(static_cast<std::size_t>(panel)); }

private:
    std::array<bool, 1> open_{};
};

// One step of a panel's slide: moves a screen value by `speed` toward its target and stops on it, never past.
double slideToward(double value, double target, double speed);

// Message images blink with a phase that flips every 60 steps on a timer of their own.
inline constexpr double kBlinkSteps = 60;
// Flips the phase 0 <-> 1 and arms the timer for the next flip; call it from that timer's handler.
void blink(Instance& self, int timer, double& phase);

// At night a screen image is dimmed by a black overlay drawn over it, at half opacity unless it asks for more,
// on the depth of the panel it dims. The panel's lettering drawn since `panelStart` (out.mark() as the panel
// began), its texts and the words painted into its images, is drawn again above the overlay, so words and
// figures keep their contrast by night while the rest of the panel darkens.
inline constexpr double kNightDim = 0.5;
void dimAtNight(const Globals& g, DrawList& out, std::size_t panelStart, SpriteId overlay, Point at,
                double alpha = kNightDim, double depth = 0);

// The five map tools; a panel of a world object opens only while none of them is on.
inline constexpr std::array<double Globals::*, 5> kMapToolFlags{
    &Globals::roadbuild, &Globals::newstation, &Globals::newlamp, &Globals::demolish, &Globals::repair};
bool noMapToolOn(const Globals& g);

}  // namespace qv
