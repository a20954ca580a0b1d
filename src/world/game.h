// The one state value of a running game: globals, grids, registries, the room and the services it uses.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/game_service.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "platform/pathgrid.h"
#include "platform/rng.h"
#include "platform/room.h"
#include "platform/screen_capture.h"
#include "platform/tiles.h"
#include "platform/view.h"
#include "world/cell_codes.h"
#include "world/company_limits.h"
#include "world/controls.h"
#include "world/game_speed.h"
#include "world/globals.h"
#include "world/grid.h"
#include "world/ledger.h"
#include "world/refusal_line.h"
#include "world/save_keeping.h"

namespace qv {

inline constexpr int kStationRows = kMostStations;  // one registry row a station
inline constexpr int kStationCols = 5;
inline constexpr int kCitySites = 20;
// The scrolling world: the whole board with room for the buildings above its top row.
inline constexpr double kWorldWidth = 7425;
inline constexpr double kWorldHeight = 3675;
inline constexpr Point kHomeView{2924, 1561};

using StationList = std::array<std::array<double, kStationCols>, kStationRows>;
using CityList = std::array<double, kCitySites>;

enum class Scene { Start, Arena };

class Game;
// Fills a freshly cleared room with a scene's objects; the app supplies it, so the world knows none of them.
using SceneBuilder = void (*)(Game&, Scene);

struct GameOptions {
    std::optional<std::uint64_t> seed;       // fixed seed for replays and tests; the clock otherwise
    std::filesystem::path saveDir = ".";     // where the six save files live
    double autosaveSteps = 600;              // steps between two autosaves; tests shorten it
    double windowWidth = kScreenWidth;
    double windowHeight = kScreenHeight;
};

class Game {
public:
    Game(GameOptions options, Audio& audio, SceneBuilder buildScene);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame: the interface once and the simulation as many steps as the speed asks (none while paused),
    // then any scene change it asked for; `drawFrame` false fills no draw list (the game plays the same either
    // way).
    void step(bool drawFrame = true);

    // Scene changes take effect after the current step, as the runtime's room switch does.
    void goToScene(Scene s) { pendingScene_ = s; }
    Scene scene() const { return scene_; }
    void endProgram() { ended_ = true; }
    bool ended() const { return ended_; }

    // Plays a sound while `sound` is 1; `restart` false leaves a sound alone that is still playing.
    void playSound(SoundId sound, bool restart = false);

    // Frames run since the program started; every interface timer counts these.
    long steps() const { return totalSteps_; }
    const std::filesystem::path& saveDir() const { return options_.saveDir; }
    double autosaveSteps() const { return options_.autosaveSteps; }
    std::optional<std::uint64_t> seed() const { return options_.seed; }
    SpriteTable sprites() const { return room.sprites(); }

    Globals g;
    CellGrid dsroad{0};
    CellGrid dshouse{kFreeLand};
    PathGrid mproad{kBoardCols, kBoardRows, kCellH};
    StationList stationlist{};
    CityList citylist{};

    Room room;
    Input input;
    View view;
    DrawList draws;
    TileLayers tiles;
    Rng rng;
    Audio& audio;
    PanelGestures gestures;  // which open panel the pointer's current gesture belongs to
    OpenPanels openPanels;   // which panels of world objects stand open
    Ledger ledger;           // the books: the one way `money` changes in play
    GameSpeed speed;
    RefusalLine refusalLine; // why the player's last action was refused, while it shows

    // Opens mail and web addresses in the system's programs: the null one, which opens nothing, until the
    // window's own is plugged in.
    Launcher& launcher() { return *launcher_; }
    void useLauncher(Launcher& l) { launcher_ = &l; }
    // Writes the screenshots the game asks for: the null one, which only remembers them, until the front end's
    // own is plugged in.
    ScreenCapture& screenCapture() { return *screenCapture_; }
    void useScreenCapture(ScreenCapture& c) { screenCapture_ = &c; }
    // Keeps the saved game: the null one, which keeps none, until the app's own is plugged in.
    SaveKeeping& saves() { return *saves_; }
    void useSaves(SaveKeeping& s) { saves_ = &s; }
    // The platform's achievements, leaderboards and screenshot requests: the null one, which keeps nothing and
    // starts no request, until the app's own is plugged in.
    GameService& gameService() { return *gameService_; }
    void useGameService(GameService& s) { gameService_ = &s; }
    // The game service's replies of this step; every object that looks in one step sees the same ones.
    const std::vector<ServiceReply>& serviceReplies() { return serviceMailbox_.of(*gameService_, totalSteps_); }

private:
    void enterScene(Scene s);
    void applyPendingScene();

    GameOptions options_;
    SceneBuilder buildScene_;
    Scene scene_ = Scene::Start;
    std::optional<Scene> pendingScene_;
    bool ended_ = false;
    long totalSteps_ = 0;
    NullLauncher nullLauncher_;
    Launcher* launcher_ = &nullLauncher_;
    NullScreenCapture nullScreenCapture_;
    ScreenCapture* screenCapture_ = &nullScreenCapture_;
    NullSaveKeeping nullSaves_;
    SaveKeeping* saves_ = &nullSaves_;
    NullGameService nullGameService_;
    GameService* gameService_ = &nullGameService_;
    ServiceMailbox serviceMailbox_;
};

}  // namespace qv
