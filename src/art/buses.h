// The bodies of the eight bus models as their images show them, in grid-space units, so the collision
// shapes of the catalog can be checked against what a player sees on the road.
#pragma once

#include <array>

namespace qv::art {

struct BusBody {
    double length;  // along the direction of travel, centred on the bus's position
    double width;   // across it, centred kBusLane to the right of the line the bus drives on
    double height;  // roof height in image pixels, roof equipment not counted
};

// Buses drive on one line per road in both directions and keep right: the body's centre line lies this far to
// the right of the line, so two buses meeting head-on pass side by side, each in its own lane.
inline constexpr double kBusLane = 10;

// A small city bus, a midibus, three full-size buses, a double-decker, an articulated bus and a hydrogen bus.
inline constexpr std::array<BusBody, 8> kBusBodies{{
    {34, 14, 19},  // FORTE ONE 120
    {41, 15, 21},  // FORTE PICO 1000
    {48, 16, 22},  // OPALE NYC 580
    {50, 16, 35},  // SPRINTA LIMO 400
    {54, 16, 23},  // ELFINT BIO 200
    {78, 16, 22},  // T-PORTER 1400
    {52, 16, 22},  // ELECTRA V110
    {52, 16, 23},  // HYDRA TURBO 650
}};

}  // namespace qv::art
