// The Garage: the company's six stands and its bus shop. A right release over the garage building opens its
// panel, which slides between the row of stands, the management of the bus in a selected stand (route, engine
// start, sale) and the shop of the eight models; on the map it shows only the managed bus's route markers.
#pragma once

#include <array>

#include "garage/garage_layout.h"
#include "platform/room.h"
#include "world/controls.h"

namespace qv {

class Bus;

class Garage : public Closable {
public:
    enum Timer : int {
        EndClose = 0,      // 30 steps after a close: the latches open again
        ToManaging = 1,    // after the slide from the shop
        ToStands = 2,      // after an engine start or a sale
        Blink = 6,         // the full-fleet message
        StandControls = 7, // the management controls wait after a stand click in the row
        ShopDelay = 11,    // free-running: the shop entries wait two of its ticks
    };

    static constexpr double kCloseDelay = 30;          // from a close until the latches open again
    static constexpr double kStandControlsDelay = 30;  // from a stand click in the row
    static constexpr double kShopDelayTicks = 2;       // shop ticks before the entries answer

    const char* className() const override { return "Garage"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onPointer(Game& game) override;  // the right release over the building
    void onStep(Game& game) override;     // fleet count, slides and fades
    void drawWorld(Game& game, DrawList& out) override;
    void drawScreen(Game& game, DrawList& out) override;  // the controls act here, then the panel is drawn
    bool closeOnEscape(Game& game, long stamp) override;  // as its close control does
    void fields(FieldVisitor& v) override;

    // The bus standing in stand k (1..6), if any.
    Bus* busInStand(Game& game, int k) const;
    // The selected stand 1..6, or 0.
    int selectedStand() const;
    // The chosen shop model 1..8, or 0.
    int chosenModel() const;
    // Whether the shop offers model k: its fuel kind has been bought.
    static bool offered(const Game& game, int model);

    double menu = garage::Closed;
    double clicked = 0;  // 0 closed, 1 open, 2 closing
    double posy0 = garage::kClosedLayout.panel;
    double posclose = garage::kClosedLayout.close;
    double posy1 = garage::kClosedLayout.stands;
    double fade = 0, fade2 = 0;  // opacity of the enabled and the disabled controls
    double count = 2;            // shop-delay ticks left
    double buttontimer = 2;      // the management controls answer at 0
    std::array<double, garage::kStands> select{};  // `select1`..`select6`
    // `new1`..`new8`: the shop entries' choice flags; new1, 3, 5, 7 are models 1..4, new2, 4, 6, 8 models 5..8.
    std::array<double, garage::kModels> newFlag{};
    std::array<double, garage::kStands> value{};  // sale price of each stand's bus
    double maxvehicles = 0;
    double valts = 0;

private:
    // Moves the shared latch and the garage's own together, and tells the record of open panels.
    void latch(Game& game, double state);
    void open(Game& game);
    void startClosing(Game& game, double closingState);
    void clearSelection() { select.fill(0); }
    void clearChoice() { newFlag.fill(0); }
    void selectOnly(int stand);
    void refreshSalePrices(Game& game);
    // The controls of the state the release finds (garage_controls.cpp); one release acts once.
    void act(Game& game);
    // The close control answers in the states that show it, while the shared latch is the garage's.
    bool closeControlLive(const Game& game) const;
    void closeByControl(Game& game);
    void actInRow(Game& game, int stand);
    void actManaging(Game& game, int stand);
    void actOnBus(Game& game);
    void actInShop(Game& game, int stand);
    void chooseInShop(Game& game);
    void buy(Game& game, int stand, int model);
    void afterBusLeft();
    // The panel (garage_draw.cpp).
    void draw(Game& game, DrawList& out);
    void drawStands(Game& game, DrawList& out);
    void drawManagement(Game& game, DrawList& out);
    void drawShop(Game& game, DrawList& out);

    long panelStamp_ = 0;  // when the panel opened, for the panels' gesture rule
};

// The choice flag of shop model k (1..8).
double& choiceFlag(Garage& garage, int model);
double choiceFlag(const Garage& garage, int model);

}  // namespace qv
