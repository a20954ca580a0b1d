#include "roads/traffic_light.h"

#include "platform/fields.h"
#include "world/coords.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kLightDepth = -108;  // in front of every map cell image
constexpr Point kImageLift{5, -15.5};
constexpr int kNightFrames = 6;
constexpr double kFirstSwitch = 15;
constexpr double kPhaseLength = 600;
constexpr double kLampStep = 30;
constexpr double kBlinkStep = 60;

// Lamp frames.
constexpr double kPhase2Settled = 0;
constexpr double kInto1 = 1;
constexpr double kPhase1Settled = 2;
constexpr double kInto2 = 3;
constexpr double kBlinkA = 4;
constexpr double kBlinkB = 5;

bool lightsOn(const Game& game) { return game.g.on == 1; }
}  // namespace

const TrafficLightVariant* trafficLightForRoad(double roadCode) {
    for (const TrafficLightVariant& v : kTrafficLightVariants)
        if (v.roadCode == roadCode) return &v;
    return nullptr;
}

// Until its first phase switch a new light holds its whole cell. A light never leaves its junction (buses look for
// lights through the room's search for fixed instances); only its zone changes, through setMask.
void TrafficLight::onCreate(Game& game) {
    lookForTwinsAgain(game);
    irany = kPhase2Settled;
    forgalom = 1;
    setMask(art::spr_cell);
    sprite = variant_.lamps;
    depth = kLightDepth;
    setTimer(kPhaseTimer, kFirstSwitch);
    setTimer(kLampTimer, kLampStep);
}

void TrafficLight::onTimer(Game& game, int timer) {
    if (timer == kPhaseTimer) switchPhase(game);
    if (timer == kLampTimer) advanceLamp(game);
}

// While the lights are off the phase stays 0; the timer keeps running so the light resumes on its own beat.
void TrafficLight::switchPhase(Game& game) {
    if (lightsOn(game)) {
        if (forgalom == 1) {
            forgalom = 2;
            setZone(game, art::spr_traffic_stop_01);
        } else if (forgalom == 2) {
            forgalom = 1;
            setZone(game, art::spr_traffic_stop_02);
        }
    }
    setTimer(kPhaseTimer, kPhaseLength);
}

void TrafficLight::advanceLamp(Game& game) {
    if (lightsOn(game)) {
        if (forgalom == 1 && irany == kPhase2Settled) irany = kInto1;
        else if (forgalom == 1 && irany == kInto1) irany = kPhase1Settled;
        else if (forgalom == 2 && irany == kPhase1Settled) irany = kInto2;
        else if (forgalom == 2 && irany == kInto2) irany = kPhase2Settled;
        setTimer(kLampTimer, kLampStep);
        return;
    }
    if (forgalom == 0) irany = irany == kBlinkB ? kBlinkA : kBlinkB;
    setTimer(kLampTimer, kBlinkStep);
}

void TrafficLight::onStep(Game& game) {
    depth = kLightDepth;
    if (game.g.on == 0) {
        forgalom = 0;
        setZone(game, art::spr_traffic_stop_03);
    }
    // Of two overlapping lights the first to look removes itself; the other then finds none and stays.
    if (mayHaveTwin_) {
        if (overlapsLightOfMyVariant(game)) {
            game.room.remove(*this);
            return;
        }
        mayHaveTwin_ = false;
    }
    const Cell c = cellOfGrid(position());
    if (game.dsroad.read(c.i, c.j) != variant_.roadCode) game.room.remove(*this);
}

void TrafficLight::setZone(Game& game, SpriteId zone) {
    const bool changed = mask() != zone;
    setMask(zone);
    if (changed) lookForTwinsAgain(game);
}

void TrafficLight::lookForTwinsAgain(Game& game) {
    game.room.each<TrafficLight>([](TrafficLight& light) { light.mayHaveTwin_ = true; });
}

// A light placed on a cell that has one holds the cell marker's box, which meets every zone of the old light,
// so the two meet at the next step; zones stay inside their own cell, so neighbouring lights never meet.
bool TrafficLight::overlapsLightOfMyVariant(Game& game) {
    return game.room.anyFixedOverlapping<TrafficLight>(collisionBox(game.sprites()), [&](const TrafficLight& other) {
        return &other != this && other.variant() == variant();
    });
}

void TrafficLight::drawWorld(Game& game, DrawList& out) {
    const Point at = gridToWorld(position(), kImageLift);
    const int frame = static_cast<int>(irany) + (game.g.daytime == 1 ? kNightFrames : 0);
    out.image(Layer::World, {.sprite = sprite,
                             .frame = frame,
                             .x = at.x,
                             .y = at.y,
                             .depth = kLightDepth});
}

void TrafficLight::fields(FieldVisitor& v) {
    v.shown("variant", variant());
    v.number({.save = "obj_trafficlight_depth"}, depth);
    v.image({"image", "obj_trafficlight_sprite_index"}, sprite);
    v.number({"image_index", "obj_trafficlight_image_index"}, frame);
    v.number({"image_speed", "obj_trafficlight_image_speed"}, frameSpeed);
    v.number({"irany", "obj_trafficlight_irany"}, irany);
    v.number({"forgalom", "obj_trafficlight_forgalom"}, forgalom);
    v.timer("obj_trafficlight_alarm0", kLampTimer);
    v.timer("obj_trafficlight_alarm1", kPhaseTimer);
    SpriteId zone = mask();
    v.image({.dump = "zone"}, zone);
}

void resetAllLights(Game& game) {
    game.room.each<TrafficLight>([](TrafficLight& light) {
        light.irany = kPhase2Settled;
        light.forgalom = 1;
    });
}

}  // namespace qv
