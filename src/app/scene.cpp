#include "app/scene.h"

#include "buses/bus.h"
#include "buses/bus_selector.h"
#include "garage/fuel_station.h"
#include "garage/garage.h"
#include "persistence/save_load.h"
#include "roads/camera.h"
#include "roads/crack.h"
#include "roads/crack_spawner.h"
#include "roads/traffic_light.h"
#include "stations/passenger_generator.h"
#include "stations/station.h"
#include "ui/achievements.h"
#include "ui/achievements_panel.h"
#include "ui/debug_readout.h"
#include "ui/key_sequence.h"
#include "ui/leaderboard.h"
#include "ui/main_menu.h"
#include "ui/room_switch.h"
#include "ui/screenshot.h"
#include "ui/top_bar.h"
#include "world/background.h"
#include "world/day_night.h"
#include "world/effects.h"
#include "world/explosion.h"
#include "world/game_state.h"
#include "world/room_decoration.h"
#include "world/world_grid.h"

namespace qv {

namespace {

// The simulation: what stands still while the game is paused and runs 2 or 4 steps a frame at 2x and 4x.
// Everything else is the interface and keeps counting frames: the camera, menus, panels and their latches,
// tools, notices, saving and quitting.
constexpr std::array kSimulation{
    simulationClass<Bus>(kAllTimers, true),
    simulationClass<Station>(kAllTimers, true),
    simulationClass<PassengerGenerator>(kAllTimers, true),
    simulationClass<TrafficLight>(kAllTimers, true),
    simulationClass<Crack>(kAllTimers, true),
    simulationClass<CrackSpawner>(kAllTimers, true),
    simulationClass<Effects>(kAllTimers, true),
    simulationClass<Explosion>(kAllTimers, true),
    // The day and night cycle, and with it the day counter; the quit timer after Back counts frames.
    simulationClass<GameState>((1u << kDayNightTimers) - 1, false),
    // The test of the goals that count days and buses.
    simulationClass<Achievements>(1u << Achievements::kTestTimer, false),
};

}  // namespace

// The game room holds exactly one of each of these from its start; none of them creates another.
static void buildArena(Game& game) {
    game.room.setSimulation(kSimulation);
    game.room.create<DebugReadout>(game, 0, 0);  // drawn before GameState's night overlay
    game.room.create<GameState>(game, 0, 0);
    layRoomDecoration(game);
    game.room.create<WorldGrid>(game, 0, 0);
    game.room.create<Background>(game, 0, 0);
    game.room.create<Effects>(game, 0, 0);
    game.room.create<SaveLoad>(game, 0, 0);
    game.room.create<Camera>(game, 0, 0);
    game.room.create<CrackSpawner>(game, 0, 0);
    game.room.create<PassengerGenerator>(game, 0, 0);
    game.room.create<BusSelector>(game, 0, 0);
    game.room.create<FuelStation>(game, 0, 0);
    game.room.create<MainMenu>(game, 0, 0);
    game.room.create<Garage>(game, 0, 0);  // after the menu, which sees the shop before its close acts
    game.room.create<Screenshot>(game, 0, 0);
    game.room.create<KeySequenceListener>(game, 0, 0);
    game.room.create<TopBar>(game, 0, 0);
    game.room.create<AchievementsPanel>(game, 0, 0);
    game.room.create<Leaderboard>(game, 0, 0);   // its error box over the panel
    game.room.create<Achievements>(game, 0, 0);  // its notices over everything
}

void buildScene(Game& game, Scene scene) {
    switch (scene) {
        case Scene::Start: game.room.create<RoomSwitch>(game, 0, 0); break;
        case Scene::Arena: buildArena(game); break;
    }
}

}  // namespace qv
