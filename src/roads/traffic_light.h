// A traffic light on a junction: two 600-step phases, each presenting a stop zone that holds one entry of one
// axis, and a blinking off state while the lights are switched off.
#pragma once

#include <array>

#include "art/catalog.h"
#include "platform/room.h"

namespace qv {

// One light per junction shape; the variants behave alike and differ in their road code and lamp images.
struct TrafficLightVariant {
    int variant;
    int roadCode;
    SpriteId lamps;
    const char* saveName;  // every variant shares the same keys in its save section
};

inline constexpr std::array<TrafficLightVariant, 5> kTrafficLightVariants{{
    {1, 15, art::spr_traffic_lights_01, "obj_traffic_light_01"},  // T with arms up, left, right
    {2, 8, art::spr_traffic_lights_02, "obj_traffic_light_02"},   // T with arms left, right, down
    {3, 12, art::spr_traffic_lights_03, "obj_traffic_light_03"},  // T with arms up, right, down
    {4, 14, art::spr_traffic_lights_04, "obj_traffic_light_04"},  // T with arms up, left, down
    {5, 16, art::spr_traffic_lights_05, "obj_traffic_light_05"},  // crossing
}};

// The variant that fits a road shape code, or none for codes that are not junctions.
const TrafficLightVariant* trafficLightForRoad(double roadCode);

class TrafficLight : public Instance {
public:
    static constexpr int kLampTimer = 0;   // the next lamp-frame change
    static constexpr int kPhaseTimer = 1;  // the next phase switch

    explicit TrafficLight(TrafficLightVariant variant) : variant_(variant) {}

    const char* className() const override { return "TrafficLight"; }
    const char* saveName() const override { return variant_.saveName; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    // The stop zone is not saved: a loaded light holds its creation zone until its next phase switch.
    void fields(FieldVisitor& v) override;

    int variant() const { return variant_.variant; }

    double forgalom = 1;  // phase: 1 or 2 while the lights are on, 0 while they are off
    double irany = 0;     // lamp frame: 0 and 2 settled, 1 and 3 changing, 4 and 5 blinking

private:
    void switchPhase(Game& game);
    void advanceLamp(Game& game);
    // Presents another stop zone; if it differs from the present one, every light looks for a twin again.
    void setZone(Game& game, SpriteId zone);
    bool overlapsLightOfMyVariant(Game& game);
    static void lookForTwinsAgain(Game& game);

    TrafficLightVariant variant_;
    // Whether a twin may have come since this light last found none. Lights never move, so two can only come to
    // overlap when one is made or changes its zone, and each of those sets this on every light.
    bool mayHaveTwin_ = true;
};

// Every light to phase 1 with its first frame, as switching the lights back on does.
void resetAllLights(Game& game);

}  // namespace qv
