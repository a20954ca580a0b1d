// One vehicle of the company: its record, its model, its timers, and the path it drives along in grid space.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "buses/bus_models.h"
#include "platform/draw.h"
#include "platform/geometry.h"
#include "platform/path_follower.h"
#include "platform/room.h"

namespace qv {

// Fixed grid-space points every bus knows.
inline constexpr Point kGaragePoint{1612, 2212};  // where a bus leaves the garage and returns to it
inline constexpr Point kFuelPoint{1762, 1987};    // where a bus with an empty tank refuels
inline constexpr int kGarageStands = 6;
// Stand k (1..6) lies outside the path grid, so a bus standing there finds no path and meets nothing.
inline constexpr Point standPoint(int k) { return {-100.0 * k, -100.0 * k}; }

inline constexpr int kRouteStops = 8;
inline constexpr double kFullTank = 500;
inline constexpr double kFullCondition = 100;
inline constexpr double kFullPatience = 30;  // `error` of a bus that is not held up
inline constexpr Colour kSelectedTint{255, 0, 0};

class Bus : public Instance {
public:
    static constexpr const char* kSaveName = "obj_bus_01";

    // What each timer of a bus does; 0, 1, 2, 3, 10 and 11 are saved with the bus.
    enum Timer : int {
        RouteTick = 0,     // every 120 steps: route progress, refuelling, service completion, trip time
        PathRequest = 1,   // asks the path finder for a way to the current goal
        Upkeep = 4,        // every 60 steps: fuel, wear, age, jam counter, blink
        FocusView = 5,     // condition used up: the view goes to the bus
        Explode = 6,       // then the explosion
        NoWayTest = 9,     // every 360 steps once armed: is the goal still reachable
        ClearStopped = 10, // nothing arms it in play
        ClearBroken = 11,  // clears a breakdown
    };

    const char* className() const override { return "Bus"; }
    const char* saveName() const override { return kSaveName; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onKeyPress(Game& game, int code) override;  // Page Down wears the selected bus
    void onStep(Game& game) override;
    void onPathStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    void drawScreen(Game& game, DrawList& out) override;  // its needles and, while selected, its panel
    void fields(FieldVisitor& v) override;

    // The bus's model; a type outside 1..8 (only a damaged save holds one) drives as model 1.
    const BusModel& model() const { return type == modelType_ ? *model_ : lookUpModel(); }

    // Route stop k (1..8); (0, 0) is a slot that is not set.
    Point stop(int k) const { return {xgoal[k], ygoal[k]}; }
    void setStop(int k, Point p) {
        xgoal[k] = p.x;
        ygoal[k] = p.y;
    }
    Point goal() const { return {xgoal[0], ygoal[0]}; }
    void setGoal(Point p) { setStop(0, p); }

    // The path position: 0 at the start of the path, exactly 1 once the bus stands at its end.
    double pathPosition() const { return follower.position(); }
    void setPathPosition(double p) { follower.setPosition(p); }
    double pathSpeed() const { return follower.speed(); }
    void setPathSpeed(double s) { follower.setSpeed(s); }

    // The world rectangle the bus's picture covers where it is drawn, whether or not a frame is drawn; empty for
    // a wreck, which shows none (bus_draw.cpp).
    Box picture(SpriteTable sprites) const;

    // Whether a bus or a traffic light stands within `lookAhead` ahead of the bus, along its heading class.
    bool blockerAhead(Game& game, double lookAhead) const;
    bool blocked(Game& game) const { return blockerAhead(game, model().blockLookAhead); }
    // Whether the bus touches a road crack (tested just ahead of it in +x, whatever its heading).
    bool onCrack(Game& game) const;
    // Whether a way leads from where the bus stands to its goal now, whatever `noway` last found (bus_route.cpp).
    bool wayToGoalFromHere(const Game& game) const;

    // A loaded bus seeks its way from where it stands to its goal anew, at the saved speed, and is placed the
    // saved fraction along it (left at the start when the save holds none); with no way it stays where it is.
    void resumeSavedPath(Game& game, double speed, std::optional<double> fraction);

    PathFollower follower;
    double heading = 0;  // degrees, counter-clockwise; path following keeps it along the path
    Colour tint = kWhite;

    // The record, under the names the save files use.
    double noway = 0;
    double angle1 = 128, angle2 = 70, angle3 = 70;  // panel needles: speed, fuel, passengers
    double consump = 0.25;
    std::string modelName = "0";  // `model`: the display name the bus panel fills in
    double repedesnel = 0;        // crack state of the speed control: 1 on a crack, 2 speeding up after one
    double villog = 0;            // blink phase
    double service1 = kFullCondition;
    double parking = 0;  // 0 on its route or in its purchase stand, 1 heading for the garage, 2 parked by itself
    double type = 1;
    double error = 30;  // jam counter
    double timedistance = 0;
    double age = 0;
    double value = 0;
    double path = 0;  // not 0 while the last path request failed
    double nx = 0, ny = 0, l = 0;
    double startx = 0, starty = 0;
    // Slot 0 is the current goal (`xgoal000`), slots 1..8 the route stops.
    std::array<double, kRouteStops + 1> xgoal{};
    std::array<double, kRouteStops + 1> ygoal{};
    double xgoaltank = kFuelPoint.x, ygoaltank = kFuelPoint.y;
    double xgoalservice = kGaragePoint.x, ygoalservice = kGaragePoint.y;
    double servicesent = 0;
    double xx = 0, yy = 0;
    double selected = 0;
    double editable = 0;
    double localstops = 0;
    double brakedown = 10;
    double broken = 0;
    double reached = 0;
    double reached2 = 0;
    double moving = 0;  // heading class: 1 +x, 2 -y, 3 -x, 4 +y
    double stopped = 0;
    double jam = 2;
    double distance = 0;
    double passengers = 0;
    double faremoney = 0;
    double gaslevel = 250;

    // The fuel needle's reading of the tank in whole ticks of its dial, with the level it was read at: the level
    // changes once an upkeep tick and the needle moves every frame (bus_panel.cpp).
    struct FuelReading {
        double level = std::numeric_limits<double>::quiet_NaN();
        double ticks = 0;
    };
    FuelReading fuelReading;

private:
    // Per-step update (bus_driving.cpp).
    void refreshLook(Game& game);
    void takeHeadingClass();
    void placeInDrawOrder();
    void controlSpeedOnCracks(Game& game);
    void controlSpeedWhenBlocked(Game& game);
    double conditionSpeed(double full) const;
    void adoptRoutePick(Game& game);
    void endLap();

    // Timers (bus_route.cpp).
    void progressRoute();
    void requestPath(Game& game);
    void countJam(Game& game);
    void testForWay(Game& game);
    void takeStopAsGoal(int k);

    // Upkeep (bus_upkeep.cpp).
    void upkeepTick(Game& game);
    void burnFuel(Game& game);
    void showCrackFigure(Game& game);
    void startDestruction();
    void focusViewOnWreck(Game& game);
    void explode(Game& game);
    void refuelAndService(Game& game);
    void parkAtGarage(Game& game);
    bool parkInFreeStand(Game& game);
    void returnToStandWithNoWay(Game& game);
    void breakDown();
    void clearBreakdown(Game& game);

    const BusModel& lookUpModel() const;

    // The model last looked up and the type it was looked up for: the table is asked again only when `type`
    // changes, since a bus asks for its model many times a step.
    mutable double modelType_ = std::numeric_limits<double>::quiet_NaN();
    mutable const BusModel* model_ = &kBusModels[0];
    // The heading last sorted into a heading class, and its class (0..3); never equal while unset (NaN).
    double classifiedHeading_ = std::numeric_limits<double>::quiet_NaN();
    int headingClass_ = 0;
    // The crack probe's last box (never equal while unset, NaN), the box of the crack it felt last (empty when
    // none), the room's census when that crack was found and whether the last box found a crack.
    struct CrackProbe {
        static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
        Box box{kUnset, kUnset, kUnset, kUnset};
        Box felt{};
        long census = 0;
        bool found = false;
    };
    mutable CrackProbe crackProbe_;
    // The light or bus that held the bus up when it last looked ahead (none when nothing did) and the room's
    // census then: while the census holds, it has not been removed.
    struct Blocker {
        const Instance* found = nullptr;
        long census = 0;
    };
    mutable Blocker blocker_;
    // The last answer of wayToGoalFromHere, with where it was asked from and to and the roads' changes then: the
    // warnings ask at every step about a bus that found no way, which mostly stands where it asked.
    struct WayAnswer {
        Point from{std::numeric_limits<double>::quiet_NaN(), 0};  // never equal while unset
        Point to{};
        long roads = 0;
        bool found = false;
    };
    mutable WayAnswer wayAnswer_;
};

// Draws the route markers of a selected bus: one numbered marker per stop slot (bus_draw.cpp).
void drawRouteMarkers(const Bus& bus, DrawList& out);

}  // namespace qv
