// The painters of each kind of image; painter.cpp picks one by image id. Each paints one frame in the
// image's own pixel coordinates (the caller has already applied the scale).
#pragma once

#include <cairo.h>

#include <functional>

#include "art/painter.h"

namespace qv::art {

// Runs paint on a fresh width x height surface, scaled by scale, and returns the surface's straight pixels.
Bitmap paintPixels(int width, int height, double scale, const std::function<void(cairo_t*)>& paint);

// Ground
void paintBackdrop(cairo_t* cr, bool night);
void paintTrees(cairo_t* cr, bool night);
void paintOutcrop(cairo_t* cr, bool night);

// Roads; shape is the road code 1..16
void paintRoad(cairo_t* cr, int shape, bool night);
void paintCrack(cairo_t* cr);
void paintCellMarker(cairo_t* cr);
// Route markers; frame k is stop k + 1
void paintRouteMarker(cairo_t* cr, int frame);
// The route editor's full-route notice, whose two frames blink
void paintFullRouteNotice(cairo_t* cr, int frame);

// Buildings; kind 0..14 is the first series of houses, 15..19 the second
void paintHouse(cairo_t* cr, int kind, bool night);
void paintTownCentre(cairo_t* cr, bool night);

// Station images, in the order of the catalog
enum class StationImage {
    L1A, L1B, L2A, L2B, L3A, L3B,
    L4ALarge1, L4ALarge2, L4ASmall, L4BLarge1, L4BLarge2, L4BSmall,
    L5A, L5B, L6A, L6B
};
void paintStation(cairo_t* cr, StationImage image, bool night);
// A station's sign, frames 0..29 by day and 30..59 by night, each showing its row's number; the blocked-cell
// mark of the station tool; the station limit notice, whose two frames blink
void paintStationSign(cairo_t* cr, int frame);
void paintCannotMark(cairo_t* cr, int frame, int frames);
void paintStationLimit(cairo_t* cr, int frame);

// The garage and the fuel station on their reserved blocks: ground and buildings, in the order of the catalog
enum class DecorationImage { GarageGround, GarageBuilding, FuelGround, FuelBuilding };
void paintDecoration(cairo_t* cr, DecorationImage image, bool night);

// Town name signs; frames 0..39 by day, 40..79 by night
void paintLabel(cairo_t* cr, int frame);

// Effects
void paintCoin(cairo_t* cr, int frame, int frames);
void paintSmoke(cairo_t* cr);
void paintExplosion(cairo_t* cr, int frame, int frames);

// Traffic lights; variant 1..5, frame 0..11
void paintTrafficLight(cairo_t* cr, int variant, int frame);

// Buses; model 1..8, frame 0..3 by heading class (toward +x, -y, -x, +y)
void paintBus(cairo_t* cr, int model, int frame, bool night);

// The bus panel: the console (with the route editor's control lit or not) and its night shade, speedometer
// faces 0..3, the speed needle or the small one, lamps 1..3 in frames off and lit, fuel badges by fuel kind,
// status labels in their two blink phases, the close control by day (0) and night (1)
void paintBusPanel(cairo_t* cr, bool routeEditorOpen);
void paintBusPanelNightShade(cairo_t* cr);
void paintSpeedFace(cairo_t* cr, int frame);
void paintNeedle(cairo_t* cr, bool speed);
void paintWarningLamp(cairo_t* cr, int lamp, int frame);
void paintFuelBadge(cairo_t* cr, int frame);
enum class BusStatus {
    NoWayToNextStop, NoWayToFuel, NoWayToGarage, GoingToGarage, NoFreeStand, NoFuelInStock, TankRefilled,
    WaitingForGreen
};
void paintStatusLabel(cairo_t* cr, BusStatus status, int frame);
void paintCloseControl(cairo_t* cr, int frame);

// The top bar with its windows and pictograms, its night shade, the lock of a fuel kind not yet bought
void paintTopBar(cairo_t* cr);
void paintTopBarNightShade(cairo_t* cr);
void paintFuelLock(cairo_t* cr);

// The settings bar (desktop or mobile) and its night shade, the marks over its buttons, the lights-off mark
void paintSettingsBar(cairo_t* cr, bool desktop);
void paintSettingsBarShade(cairo_t* cr);
void paintSettingsMark(cairo_t* cr, int frame);
void paintLightsOffMark(cairo_t* cr);
// Tutorial pages 0..7 (mobile) and 8..15 (desktop), its close control, the new-game card (0 mobile, 1 desktop)
// and the notice of a save that could not be deleted
void paintTutorialPage(cairo_t* cr, int frame);
// The size the lines of a tutorial page's frame are written at: smaller than usual only where one is too long.
double tutorialTextSize(int frame);
void paintSmallClose(cairo_t* cr);
void paintNewGameCard(cairo_t* cr, int frame);
void paintNewGameFailed(cairo_t* cr);
// The notices of a save not written and of a save moved aside unread.
void paintSaveFailed(cairo_t* cr);
void paintSaveDamaged(cairo_t* cr);

// The garage panel and its night shade; a stand (frame 1 selected); the plate and the controls of a stand's bus
// (the add-path control's frame 1 while the route editor is open); the label of model 1..8; the shop's entry of
// model 1..8 (frame 1 chosen); the buy mark; the full-fleet notice, whose two frames blink
void paintGaragePanel(cairo_t* cr);
void paintGaragePanelNightShade(cairo_t* cr);
void paintStand(cairo_t* cr, int frame);
void paintGarageControlPlate(cairo_t* cr);
enum class GarageControl { AddPath, DeletePath, EngineStart, Sell };
void paintGarageControl(cairo_t* cr, GarageControl control, int frame);
void paintModelLabel(cairo_t* cr, int model);
void paintShopEntry(cairo_t* cr, int model, int frame);
void paintBuyMark(cairo_t* cr);
void paintFleetLimit(cairo_t* cr, int frame);

// The fuel station's panel and its night shade, the buy buttons by fuel kind (frame 5 the lock over a locked
// kind's button) and a button's night shade
void paintFuelPanel(cairo_t* cr);
void paintFuelPanelNightShade(cairo_t* cr);
void paintBuyButton(cairo_t* cr, int frame);
void paintBuyButtonNightShade(cairo_t* cr);

// The station panel and its night shade, the level pictures (frame 2 (s - 1) level s, + 1 marked current), the
// removal (0) and upgrade buttons (1..5); and a whole station building of level 1..6 in orientation A with its
// station cell's centre at (0, 0)
void paintStationMenu(cairo_t* cr);
void paintStationMenuNightShade(cairo_t* cr);
void paintStationLevelPicture(cairo_t* cr, int frame);
void paintStationButton(cairo_t* cr, int frame);
void paintStationLevel(cairo_t* cr, int level, bool night);

// The notice of achievement 1..10 (frame 0..9) and the night shade it shares with the upload error box; the
// achievements panel and its night shade; a row's medal (frame 1 won); the upload error box
void paintAchievementNotice(cairo_t* cr, int frame);
void paintNoticeShade(cairo_t* cr);
void paintAchievementsPanel(cairo_t* cr);
void paintAchievementsPanelShade(cairo_t* cr);
void paintAchievementMedal(cairo_t* cr, int frame);

// The finance panel and its night shade, the control that opens it (frame 1 lit while it is open), and the
// pieces of its money chart: a stretchable piece of line and a dot
void paintFinancePanel(cairo_t* cr);
void paintFinancePanelShade(cairo_t* cr);
void paintFinanceButton(cairo_t* cr, int frame);
void paintChartLinePiece(cairo_t* cr);
void paintChartDot(cairo_t* cr);
void paintUploadFailed(cairo_t* cr);

// Screen controls
void paintSideButton(cairo_t* cr, int frame);
void paintButtonShade(cairo_t* cr);
void paintHelpCard(cairo_t* cr, int frame);
void paintCardShade(cairo_t* cr);

}  // namespace qv::art
