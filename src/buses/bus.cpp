#include "buses/bus.h"

#include "art/catalog.h"
#include "platform/fields.h"
#include "world/coords.h"
#include "world/game.h"

namespace qv {

namespace {
// A new bus leaves as model 1 does; its first step gives it its own model's look and speed.
constexpr double kCreationSpeed = 0.8;
constexpr double kCreationFrame = 3;
// These are delays before the first run only. onTimer sets no timer itself, so how often one
// repeats is not decided here.
constexpr double kFirstRouteTick = 30;
constexpr double kFirstPathRequest = 60;
constexpr double kFirstUpkeep = 60;
constexpr double kFirstBreakdownCheck = 1;

// Names the path a bus follows by the cell it leads to; a save keeps the name, a load seeks the path anew.
std::string pathName(const Bus& bus) {
    // Fewer than two points means there is no way to follow; the test also keeps back() from being
    // called on an empty path. A path ending in cell i = 4, j = 7 is named "path_to_4_7".
    if (bus.follower.path().points().size() < 2) return "none";
    const Cell end = cellOfGrid(bus.follower.path().back());
    return "path_to_" + std::to_string(end.i) + "_" + std::to_string(end.j);
}
}  // namespace

// model() asks the table only for a type other than the last one's: never equal while modelType_ is unset (NaN),
// nor for a NaN type, which looks up each time.
const BusModel& Bus::lookUpModel() const {
    const BusModel* m = busModel(type);
    model_ = m ? m : &kBusModels[0];
    modelType_ = type;
    return *model_;
}

void Bus::onCreate(Game& game) {
    sprite = art::busSprite(1, game.g.daytime == 1);
    setMask(art::busShape(0));
    frame = kCreationFrame;
    startx = x;
    starty = y;
    follower.setSpeed(kCreationSpeed);
    // A bus held by `stopped` (only a hand-edited save has one) stays where it is made.
    if (stopped != 0) return;
    setTimer(RouteTick, kFirstRouteTick);
    setTimer(PathRequest, kFirstPathRequest);
    setTimer(Upkeep, kFirstUpkeep);
    setTimer(ClearBroken, kFirstBreakdownCheck);
}

void Bus::onTimer(Game& game, int timer) {
    switch (timer) {
        case RouteTick:
            progressRoute();
            refuelAndService(game);
            break;
        case PathRequest: requestPath(game); break;
        case Upkeep: upkeepTick(game); break;
        case FocusView: focusViewOnWreck(game); break;
        case Explode: explode(game); break;
        case NoWayTest: testForWay(game); break;
        case ClearStopped:
            // The jam counter is refilled together with the release, so the bus starts with full
            // patience again.
            stopped = 0;
            error = kFullPatience;
            break;
        case ClearBroken: clearBreakdown(game); break;
        // Timers 2 and 3 have no case although fields() lists them, so if one of them fires it
        // ends here without effect.
        default: break;
    }
}

void Bus::onPathStep(Game&) {
    if (!follower.following()) return;
    Point p = position();
    follower.advance(p, heading);
    moveTo(p);
}

void Bus::resumeSavedPath(Game& game, double speed, std::optional<double> fraction) {
    std::optional<Path> way = game.mproad.findPath(position(), goal());
    if (!way) return;
    follower.start(std::move(*way), speed);
    if (!fraction) return;
    follower.setPosition(*fraction);
    // The bus stands on its new path at once, as the fraction says; one saved at the end is again at an end.
    const Point placed = follower.position() >= 1 ? follower.path().back() : follower.path().at(follower.position());
    moveTo(placed);
}

void Bus::fields(FieldVisitor& v) {
    // The saved entries, in the order of the save file's keys.
    v.number({.save = "obj_bus_01_depth"}, depth);
    v.image({"image", "obj_bus_01_sprite_index"}, sprite);
    v.number({"image_index", "obj_bus_01_image_index"}, frame);
    v.number({"image_speed", "obj_bus_01_image_speed"}, frameSpeed);
    v.number({"startx", "obj_bus_01_startx"}, startx);
    v.number({"starty", "obj_bus_01_starty"}, starty);
    static constexpr std::array<FieldName, kRouteStops + 1> kGoalX{{
        {"xgoal000", "obj_bus_01_xgoal000"}, {"xgoal1", "obj_bus_01_xgoal1"}, {"xgoal2", "obj_bus_01_xgoal2"},
        {"xgoal3", "obj_bus_01_xgoal3"},     {"xgoal4", "obj_bus_01_xgoal4"}, {"xgoal5", "obj_bus_01_xgoal5"},
        {"xgoal6", "obj_bus_01_xgoal6"},     {"xgoal7", "obj_bus_01_xgoal7"}, {"xgoal8", "obj_bus_01_xgoal8"},
    }};
    static constexpr std::array<FieldName, kRouteStops + 1> kGoalY{{
        {"ygoal000", "obj_bus_01_ygoal000"}, {"ygoal1", "obj_bus_01_ygoal1"}, {"ygoal2", "obj_bus_01_ygoal2"},
        {"ygoal3", "obj_bus_01_ygoal3"},     {"ygoal4", "obj_bus_01_ygoal4"}, {"ygoal5", "obj_bus_01_ygoal5"},
        {"ygoal6", "obj_bus_01_ygoal6"},     {"ygoal7", "obj_bus_01_ygoal7"}, {"ygoal8", "obj_bus_01_ygoal8"},
    }};
    for (std::size_t k = 0; k <= kRouteStops; ++k) {
        v.number(kGoalX[k], xgoal[k]);
        v.number(kGoalY[k], ygoal[k]);
    }
    v.number({"xx", "obj_bus_01_xx"}, xx);
    v.number({"yy", "obj_bus_01_yy"}, yy);
    v.number({"editable", "obj_bus_01_editable"}, editable);
    v.number({"localstops", "obj_bus_01_localstops"}, localstops);
    v.number({"brakedown", "obj_bus_01_brakedown"}, brakedown);
    v.number({"broken", "obj_bus_01_broken"}, broken);
    v.number({"reached", "obj_bus_01_reached"}, reached);
    v.number({"reached2", "obj_bus_01_reached2"}, reached2);
    v.number({"servicesent", "obj_bus_01_servicesent"}, servicesent);
    v.number({"moving", "obj_bus_01_moving"}, moving);
    v.number({"stopped", "obj_bus_01_stopped"}, stopped);
    v.number({"jam", "obj_bus_01_jam"}, jam);
    v.number({"distance", "obj_bus_01_distance"}, distance);
    v.number({"passengers", "obj_bus_01_passengers"}, passengers);
    v.number({"faremoney", "obj_bus_01_faremoney"}, faremoney);
    v.number({"gaslevel", "obj_bus_01_gaslevel"}, gaslevel);
    v.number({"service1", "obj_bus_01_service1"}, service1);
    v.number({"parking", "obj_bus_01_parking"}, parking);
    v.number({"type", "obj_bus_01_type"}, type);
    v.number({"age", "obj_bus_01_age"}, age);
    v.number({"timedistance", "obj_bus_01_timedistance"}, timedistance);
    v.number({"error", "obj_bus_01_error"}, error);
    v.timer("obj_bus_01_alarm0", RouteTick);
    v.timer("obj_bus_01_alarm1", PathRequest);
    v.timer("obj_bus_01_alarm2", 2);
    v.timer("obj_bus_01_alarm3", 3);
    v.timer("obj_bus_01_alarm10", ClearStopped);
    v.timer("obj_bus_01_alarm11", ClearBroken);
    // A load seeks the path anew; the name is only kept.
    std::string followed = pathName(*this);
    v.text({.save = "obj_bus_01_path"}, followed);
    double speed = follower.speed();
    v.number({"path_speed", "obj_bus_01_path_speed"}, speed);
    follower.setSpeed(speed);
    double position = follower.position();
    v.number({"path_position", "obj_bus_01_path_position"}, position);
    follower.setPosition(position);

    // What starts again from its creation value when a game is loaded.
    v.number({.dump = "heading"}, heading);
    SpriteId shape = mask();
    v.image({.dump = "shape"}, shape);
    v.shown("tint", tint.r * 65536.0 + tint.g * 256.0 + tint.b);
    v.number({.dump = "noway"}, noway);
    v.number({.dump = "angle1"}, angle1);
    v.number({.dump = "angle2"}, angle2);
    v.number({.dump = "angle3"}, angle3);
    v.number({.dump = "consump"}, consump);
    v.text({.dump = "model"}, modelName);
    v.number({.dump = "repedesnel"}, repedesnel);
    v.number({.dump = "villog"}, villog);
    v.number({.dump = "value"}, value);
    v.number({.dump = "path"}, path);
    v.number({.dump = "nx"}, nx);
    v.number({.dump = "ny"}, ny);
    v.number({.dump = "l"}, l);
    v.number({.dump = "xgoaltank"}, xgoaltank);
    v.number({.dump = "ygoaltank"}, ygoaltank);
    v.number({.dump = "xgoalservice"}, xgoalservice);
    v.number({.dump = "ygoalservice"}, ygoalservice);
    v.number({.dump = "selected"}, selected);
}

}  // namespace qv
