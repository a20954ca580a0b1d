/*
 * Turns an image id and a frame number into a bitmap in memory. paintSheet calls paintFrame for
 * each frame; paintFrame checks its arguments and hands paintPixels a callback that runs
 * paintImage, which picks the painter from the id. An id that stands for another image's lettering
 * goes round through paintLettering and back into paintImage for the whole image. Once the
 * callback returns, copyStraight converts what Cairo drew into the bytes of the result.
 * prepareTextForThreads is outside this path and has to finish before several threads start
 * painting.
 */
#include "art/painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "art/painters.h"
#include "art/style.h"

namespace qv::art {
namespace {

// Houses, scenery, stations and the room's decoration come in day/night pairs: even offsets by day, odd by night.
bool oddIsNight(SpriteId sprite, SpriteId first) { return (sprite - first) % 2 == 1; }

// Declared ahead because paintLettering and paintImage call each other.
void paintImage(cairo_t* cr, SpriteId sprite, int frame);

// The image of which this one is the lettering, if it is one.
const LetteredImage* letteredImageOf(SpriteId lettering) {
    // The result points into the table itself, so there is nothing for the caller to free.
    for (const LetteredImage& l : kLetteredImages)
        if (l.lettering == lettering) return &l;
    // Null sends paintImage on to its ordinary choice of painter.
    return nullptr;
}

// Paints the image on a scratch surface the size of the target while its letters go onto the target alone.
void paintLettering(cairo_t* cr, const LetteredImage& lettered, int frame) {
    // The target has to be an image surface, since its width and height are read with the image
    // surface calls below; paintPixels creates one.
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_t* scratch = cairo_surface_create_similar_image(target, CAIRO_FORMAT_ARGB32,
                                                                  cairo_image_surface_get_width(target),
                                                                  cairo_image_surface_get_height(target));
    // A new context starts with the identity matrix and butt line caps, so the caller's matrix and
    // cap are copied over. Without the matrix the image would be laid out at another scale and
    // place than the target's.
    cairo_t* whole = cairo_create(scratch);
    cairo_matrix_t placement;
    cairo_get_matrix(cr, &placement);
    cairo_set_matrix(whole, &placement);
    cairo_set_line_cap(whole, cairo_get_line_cap(cr));
    {
        // The copy lives only as long as this block, which ends before the context and the scratch
        // surface are released.
        const LetteringCopy copy(cr, lettered.ink == NightInk::Black ? LetteringCopy::Ink::Black
                                                                     : LetteringCopy::Ink::AsShown);
        // Goes back through the full choice of painter, so the lettering follows the same layout
        // code as the image it belongs to. What lands on the scratch surface is thrown away.
        paintImage(whole, lettered.image, frame);
    }
    cairo_destroy(whole);
    cairo_surface_destroy(scratch);
}

// Expects an id that paintFrame has checked, because it indexes the catalog without a test.
// Lettering is asked for first, then the runs of neighbouring ids, then single ids in the switch.
// The range tests and the arithmetic on offsets rely on the order of ids in the catalog, so an id
// moved or inserted there can change which painter runs.
void paintImage(cairo_t* cr, SpriteId sprite, int frame) {
    if (const LetteredImage* lettered = letteredImageOf(sprite)) return paintLettering(cr, *lettered, frame);
    const int frames = kSprites[static_cast<std::size_t>(sprite)].frames;
    if (sprite == background_01 || sprite == background_02) return paintBackdrop(cr, sprite == background_02);
    if (sprite >= spr_road_01 && sprite <= spr_road_16) return paintRoad(cr, sprite - spr_road_01 + 1, false);
    if (sprite >= spr_road_01_night && sprite <= spr_road_16_night)
        return paintRoad(cr, sprite - spr_road_01_night + 1, true);
    if (sprite == spr_scenery_940 || sprite == spr_scenery_940_night)
        return paintTrees(cr, sprite == spr_scenery_940_night);
    if (sprite == spr_scenery_990 || sprite == spr_scenery_990_night)
        return paintOutcrop(cr, sprite == spr_scenery_990_night);
    // The day and night images of a house share one kind: offsets 6 and 7 both halve to kind 3,
    // and the odd one is night.
    if (sprite >= spr_house_1010 && sprite <= spr_house_2060_night)
        return paintHouse(cr, (sprite - spr_house_1010) / 2, oddIsNight(sprite, spr_house_1010));
    if (sprite == spr_towncentre || sprite == spr_towncentre_night)
        return paintTownCentre(cr, sprite == spr_towncentre_night);
    // The halved offset is cast straight to the enum, so StationImage must keep the catalog's
    // order. Offset 5 gives 2, which is L2A, by night.
    if (sprite >= spr_station_11000 && sprite <= spr_station_16001_night)
        return paintStation(cr, static_cast<StationImage>((sprite - spr_station_11000) / 2),
                            oddIsNight(sprite, spr_station_11000));
    // DecorationImage depends on the catalog's order in the same way: offset 3 gives 1,
    // GarageBuilding, by night.
    if (sprite >= spr_garage_ground && sprite <= spr_fuel_building_night)
        return paintDecoration(cr, static_cast<DecorationImage>((sprite - spr_garage_ground) / 2),
                               oddIsNight(sprite, spr_garage_ground));
    if (sprite >= spr_traffic_lights_01 && sprite <= spr_traffic_lights_05)
        return paintTrafficLight(cr, sprite - spr_traffic_lights_01 + 1, frame);
    // Buses are not paired like houses: the day models come as one run and the night models
    // follow. Offset 10 gives 10 % 8 + 1, model 3, by night; the remainder works only while the
    // night run starts eight ids after the day run.
    if (sprite >= spr_bus_01 && sprite <= spr_bus_08_n)
        return paintBus(cr, (sprite - spr_bus_01) % 8 + 1, frame, sprite >= spr_bus_01_n);
    if (sprite >= spr_lamp_01 && sprite <= spr_lamp_03) return paintWarningLamp(cr, sprite - spr_lamp_01 + 1, frame);
    // The offset becomes the status directly, so BusStatus has to list its values in the order of
    // these ids.
    if (sprite >= spr_nonextstop && sprite <= spr_greensignal)
        return paintStatusLabel(cr, static_cast<BusStatus>(sprite - spr_nonextstop), frame);
    if (sprite >= spr_service_01 && sprite <= spr_service_08)
        return paintShopEntry(cr, sprite - spr_service_01 + 1, frame);
    switch (sprite) {
        case spr_table_empty: return paintLabel(cr, frame);
        case spr_station_empty: return paintStationSign(cr, frame);
        case spr_cannot: return paintCannotMark(cr, frame, frames);
        case spr_maximum: return paintStationLimit(cr, frame);
        case spr_st_01a: return paintStation(cr, StationImage::L1A, false);
        case spr_st_01b: return paintStation(cr, StationImage::L1B, false);
        case spr_coin: return paintCoin(cr, frame, frames);
        case spr_smoke: return paintSmoke(cr);
        case spr_explosion: return paintExplosion(cr, frame, frames);
        case spr_cell: return paintCellMarker(cr);
        case spr_destinations: return paintRouteMarker(cr, frame);
        case spr_maximumroute: return paintFullRouteNotice(cr, frame);
        case spr_menu: return paintBusPanel(cr, false);
        case spr_menu_02: return paintBusPanel(cr, true);
        case spr_menu_night_01: return paintBusPanelNightShade(cr);
        case spr_speedmenu: return paintSpeedFace(cr, frame);
        case spr_mutato_01: return paintNeedle(cr, false);
        case spr_mutato_02: return paintNeedle(cr, true);
        case spr_smallfuelicon_01: return paintFuelBadge(cr, frame);
        case spr_close: return paintCloseControl(cr, frame);
        case spr_repedes: return paintCrack(cr);
        case spr_sidebutton_01: return paintSideButton(cr, frame);
        case spr_overlayblack: return paintButtonShade(cr);
        case spr_infos: return paintHelpCard(cr, frame);
        case spr_overlayblack_02: return paintCardShade(cr);
        case spr_top_menu: return paintTopBar(cr);
        case spr_topmenu_night: return paintTopBarNightShade(cr);
        case spr_top_lock_01: return paintFuelLock(cr);
        case spr_gas_station_menu_01: return paintFuelPanel(cr);
        case spr_gas_station_menu_night: return paintFuelPanelNightShade(cr);
        case spr_buybutton_01: return paintBuyButton(cr, frame);
        case spr_buybutton_night: return paintBuyButtonNightShade(cr);
        case spr_fuel_station: return;  // the area a right release must hit, invisible
        case spr_settingsmenu: return paintSettingsBar(cr, true);
        case spr_settingsmenu_02: return paintSettingsBar(cr, false);
        case spr_settingsmenu_shade: return paintSettingsBarShade(cr);
        case spr_settingsbuttons: return paintSettingsMark(cr, frame);
        case spr_trafficlights: return paintLightsOffMark(cr);
        case spr_tutorial: return paintTutorialPage(cr, frame);
        case spr_smallclose: return paintSmallClose(cr);
        case spr_newgame: return paintNewGameCard(cr, frame);
        case spr_newgamefailed: return paintNewGameFailed(cr);
        case spr_savefailed: return paintSaveFailed(cr);
        case spr_savedamaged: return paintSaveDamaged(cr);
        case spr_achievments: return paintAchievementNotice(cr, frame);
        case spr_notice_shade: return paintNoticeShade(cr);
        case spr_achievementsmenu: return paintAchievementsPanel(cr);
        case spr_achievementsmenu_night: return paintAchievementsPanelShade(cr);
        case spr_achievement_medal: return paintAchievementMedal(cr, frame);
        case spr_uploadfailed: return paintUploadFailed(cr);
        case spr_financemenu: return paintFinancePanel(cr);
        case spr_financemenu_night: return paintFinancePanelShade(cr);
        case spr_financebutton: return paintFinanceButton(cr, frame);
        case spr_chartline: return paintChartLinePiece(cr);
        case spr_chartdot: return paintChartDot(cr);
        case spr_service_menu03: return paintGaragePanel(cr);
        case spr_service_menu03_night: return paintGaragePanelNightShade(cr);
        case spr_ramp_01: return paintStand(cr, frame);
        case spr_lifebutton_01: return paintGarageControlPlate(cr);
        case spr_addpath_01: return paintGarageControl(cr, GarageControl::AddPath, frame);
        case spr_deletepath_01: return paintGarageControl(cr, GarageControl::DeletePath, frame);
        case spr_enginestart_01: return paintGarageControl(cr, GarageControl::EngineStart, frame);
        case spr_sell_01: return paintGarageControl(cr, GarageControl::Sell, frame);
        // Frames count from 0 but models from 1.
        case spr_lifelabels_01: return paintModelLabel(cr, frame + 1);
        case spr_buy_01: return paintBuyMark(cr);
        case spr_maximumvehicles: return paintFleetLimit(cr, frame);
        case spr_stationmenu_01: return paintStationMenu(cr);
        case spr_stationmenu_night_01: return paintStationMenuNightShade(cr);
        case spr_stationramp_01: return paintStationLevelPicture(cr, frame);
        case spr_stationbutton_01: return paintStationButton(cr, frame);
        default: return;  // the stop zones and the bus shapes are collision boxes only and show nothing
    }
}

// Cairo keeps premultiplied native-endian ARGB; the game wants straight RGBA bytes.
void copyStraight(cairo_surface_t* surface, Bitmap& out) {
    // Cairo may still hold drawing back, so it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stepped by Cairo's stride, which may be more than width * 4; the output rows have
    // no padding.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint8_t* dst = out.rgba.data() + static_cast<std::size_t>(y) * out.width * 4;
        for (int x = 0; x < out.width; ++x) {
            // The pixel is read as one native integer, so the shifts below find the channels
            // whatever the machine's byte order; memcpy does this without relying on alignment.
            std::uint32_t argb;
            std::memcpy(&argb, row + x * 4, 4);
            const unsigned a = argb >> 24;
            // Undoes the premultiplication, rounding to nearest by adding half the divisor: c = 64
            // at a = 128 gives (16320 + 64) / 128 = 128. A fully transparent pixel becomes 0,
            // which also avoids dividing by zero, and the cap keeps the result within a byte.
            const auto straight = [a](unsigned c) {
                return static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a));
            };
            dst[x * 4 + 0] = straight((argb >> 16) & 0xff);
            dst[x * 4 + 1] = straight((argb >> 8) & 0xff);
            dst[x * 4 + 2] = straight(argb & 0xff);
            dst[x * 4 + 3] = static_cast<std::uint8_t>(a);
        }
    }
}

}  // namespace

Bitmap paintFrame(SpriteId sprite, int frame, double scale) {
    // Tested before the catalog is indexed below.
    if (sprite < 0 || sprite >= kSpriteCount) {
        std::fprintf(stderr, "art: no image with id %d\n", sprite);
        return {};
    }
    const SpriteMeta& meta = kSprites[static_cast<std::size_t>(sprite)];
    // Written as !(scale > 0) so that a NaN scale is refused along with zero and negative ones.
    if (frame < 0 || frame >= meta.frames || !(scale > 0)) {
        std::fprintf(stderr, "art: %s has no frame %d at scale %g\n", meta.name, frame, scale);
        return {};
    }
    // Part pixels round up, so 10.5 becomes 11. The small subtraction keeps floating-point noise
    // from adding a pixel: 100 * 1.1 comes out slightly above 110 and would otherwise round up to
    // 111.
    return paintPixels(static_cast<int>(std::ceil(meta.width * scale - 1e-9)),
                       static_cast<int>(std::ceil(meta.height * scale - 1e-9)), scale,
                       [&](cairo_t* cr) { paintImage(cr, sprite, frame); });
}

// Sizes are in pixels while paint draws in unscaled units, so the caller has to choose a width and
// height that fit its scale. The callback runs before this returns and may therefore capture
// locals by reference.
Bitmap paintPixels(int width, int height, double scale, const std::function<void(cairo_t*)>& paint) {
    Bitmap out;
    out.width = width;
    out.height = height;
    // The cast comes first so that the product is computed in size_t rather than int.
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    // Set once here, so painters start with round caps unless they choose otherwise.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    paint(cr);
    cairo_destroy(cr);
    // The pixels are read from the surface's own memory, so this has to come before the surface is
    // destroyed.
    copyStraight(surface, out);
    cairo_surface_destroy(surface);
    return out;
}

void prepareTextForThreads() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(surface);
    // Each weight is a font of its own, so both are used once. A letter is really drawn, since
    // selecting a face alone does not render a glyph; the small surface is then discarded.
    for (const cairo_font_weight_t weight : {CAIRO_FONT_WEIGHT_NORMAL, CAIRO_FONT_WEIGHT_BOLD}) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, weight);
        cairo_set_font_size(cr, 12);
        cairo_move_to(cr, 0, 8);
        cairo_show_text(cr, "A");
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

Bitmap paintSheet(SpriteId sprite) {
    if (sprite < 0 || sprite >= kSpriteCount) {
        std::fprintf(stderr, "art: no image with id %d\n", sprite);
        return {};
    }
    const int frames = kSprites[static_cast<std::size_t>(sprite)].frames;
    Bitmap sheet;
    for (int f = 0; f < frames; ++f) {
        const Bitmap one = paintFrame(sprite, f);
        // The sheet is sized from the first frame. The others fit because paintFrame takes the
        // size from the image's catalog entry, not from the frame.
        if (f == 0) {
            sheet.width = one.width * frames;
            sheet.height = one.height;
            sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
        }
        // Rows are copied one at a time because a sheet row is longer than a frame row. With three
        // frames 10 pixels wide, row 2 of frame 1 starts at pixel 2 * 30 + 10 = 70, byte 280.
        for (int y = 0; y < one.height; ++y)
            std::memcpy(sheet.rgba.data() + (static_cast<std::size_t>(y) * sheet.width + f * one.width) * 4,
                        one.rgba.data() + static_cast<std::size_t>(y) * one.width * 4,
                        static_cast<std::size_t>(one.width) * 4);
    }
    return sheet;
}

}  // namespace qv::art
