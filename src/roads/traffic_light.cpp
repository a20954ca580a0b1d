#include "roads/traffic_light.h"

#include "world/coords.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kLightDepth = -108;  // in front of every map cell image
constexpr Point kDrawOffset{3755, -53};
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

// Until its first phase switch a new light holds its whole cell.
void TrafficLight::onCreate(Game&) {
    irany = kPhase2Settled;
    forgalom = 1;
    mask = art::spr_cell;
    depth = kLightDepth;
    setTimer(1, kFirstSwitch);
    setTimer(0, kLampStep);
}

void TrafficLight::onTimer(Game& game, int timer) {
    if (timer == 1) switchPhase(game);
    if (timer == 0) advanceLamp(game);
}

// While the lights are off the phase stays 0; the timer keeps running so the light resumes on its own beat.
void TrafficLight::switchPhase(Game& game) {
    if (lightsOn(game)) {
        if (forgalom == 1) {
            forgalom = 2;
            mask = art::spr_traffic_stop_01;
        } else if (forgalom == 2) {
            forgalom = 1;
            mask = art::spr_traffic_stop_02;
        }
    }
    setTimer(1, kPhaseLength);
}

void TrafficLight::advanceLamp(Game& game) {
    if (lightsOn(game)) {
        if (forgalom == 1 && irany == kPhase2Settled) irany = kInto1;
        else if (forgalom == 1 && irany == kInto1) irany = kPhase1Settled;
        else if (forgalom == 2 && irany == kPhase1Settled) irany = kInto2;
        else if (forgalom == 2 && irany == kInto2) irany = kPhase2Settled;
        setTimer(0, kLampStep);
        return;
    }
    if (forgalom == 0) irany = irany == kBlinkB ? kBlinkA : kBlinkB;
    setTimer(0, kBlinkStep);
}

void TrafficLight::onStep(Game& game) {
    depth = kLightDepth;
    if (game.g.on == 0) {
        forgalom = 0;
        mask = art::spr_traffic_stop_03;
    }
    // Of two overlapping lights the first to look removes itself; the other then finds none and stays.
    if (overlapsLightOfMyVariant(game)) {
        game.room.remove(*this);
        return;
    }
    const Cell c = cellOfGrid(position());
    if (game.dsroad.read(c.i, c.j) != variant_.roadCode) game.room.remove(*this);
}

// A light placed on a cell that has one holds the cell marker's box, which meets every zone of the old light,
// so the two meet at the next step; zones stay inside their own cell, so neighbouring lights never meet.
bool TrafficLight::overlapsLightOfMyVariant(Game& game) {
    const Box mine = collisionBox(game.sprites());
    bool found = false;
    game.room.each<TrafficLight>([&](TrafficLight& other) {
        if (&other != this && other.variant() == variant() && mine.overlaps(other.collisionBox(game.sprites())))
            found = true;
    });
    return found;
}

void TrafficLight::drawWorld(Game& game, DrawList& out) {
    const Point p = project(position());
    const int frame = static_cast<int>(irany) + (game.g.daytime == 1 ? kNightFrames : 0);
    out.image(Layer::World, {.sprite = variant_.lamps,
                             .frame = frame,
                             .x = p.x + kDrawOffset.x,
                             .y = p.y + kDrawOffset.y,
                             .depth = kLightDepth});
}

void TrafficLight::describe(FieldSink& out) const {
    out.number("variant", variant());
    out.number("forgalom", forgalom);
    out.number("irany", irany);
    out.number("image_index", irany);
    out.text("zone", art::kSprites[static_cast<std::size_t>(mask)].name);
}

void resetAllLights(Game& game) {
    game.room.each<TrafficLight>([](TrafficLight& light) {
        light.irany = kPhase2Settled;
        light.forgalom = 1;
    });
}

}  // namespace qv
