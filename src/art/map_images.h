// The images the map is laid and driven with, by day or by night: a window paints them ahead of the first
// frame that shows the map, before any panel's, and shows a night image's day image while it paints the night's.
#pragma once

#include <vector>

#include "art/catalog.h"

namespace qv::art {

inline std::vector<SpriteId> mapImages(bool night) {
    std::vector<SpriteId> ids{night ? background_02 : background_01};
    for (int shape = 1; shape <= 16; ++shape) ids.push_back(roadSprite(shape, night));
    for (int model = 1; model <= 8; ++model) ids.push_back(busSprite(model, night));
    // Scenery, houses, town centres, stations and the garage's and fuel station's blocks alternate day and night.
    const auto pairs = [&](SpriteId first, SpriteId last) {
        for (SpriteId id = first + (night ? 1 : 0); id <= last; id += 2) ids.push_back(id);
    };
    pairs(spr_scenery_940, spr_station_16001_night);
    pairs(spr_garage_ground, spr_fuel_building_night);
    // Lights and cracks show day and night in one image. A town label or station sign is one frame of an image of
    // dozens, painted when it is shown.
    if (!night)
        for (SpriteId id : {spr_repedes, spr_traffic_lights_01, spr_traffic_lights_02, spr_traffic_lights_03,
                            spr_traffic_lights_04, spr_traffic_lights_05})
            ids.push_back(id);
    return ids;
}

// The day image a night image of the map stands for; any other image is its own.
inline constexpr SpriteId dayImageOf(SpriteId id) {
    if (id == background_02) return background_01;
    if (id >= spr_road_01_night && id <= spr_road_16_night) return id - spr_road_01_night + spr_road_01;
    if (id >= spr_bus_01_n && id <= spr_bus_08_n) return id - spr_bus_01_n + spr_bus_01;
    const auto inPairs = [id](SpriteId first, SpriteId last) { return id >= first && id <= last && (id - first) % 2; };
    if (inPairs(spr_scenery_940, spr_station_16001_night) || inPairs(spr_garage_ground, spr_fuel_building_night))
        return id - 1;
    return id;
}

}  // namespace qv::art
