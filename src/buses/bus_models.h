// The eight bus models: every per-model constant the game uses, one row a model, looked up by a bus's `type`.
#pragma once

#include <array>

#include "world/fuel_kinds.h"

namespace qv {

struct BusModel {
    int type;
    const char* name;        // shown on the bus panel and in the shop
    double price;            // `value`; the sale price is this less the bus's `age`
    int capacity;            // the full mark of the panel's passenger dial
    const char* halfMark;    // dial marks at half and full
    const char* fullMark;
    double topSpeed;         // grid-space pixels per step
    FuelKind fuel;
    double blockLookAhead;   // how far ahead a bus tests for a blocker
    double jamFuelLookAhead; // how far ahead the displayed jam fuel figure looks
    // Each figure is a uniform pick among its values whenever it is needed (a repeated value weighs double).
    std::array<double, 8> fuelPerMinute;      // fuel use per 60 steps of driving
    std::array<double, 4> wearPerFuelTick;    // condition lost per fuel tick
    std::array<double, 3> jamFuelFigure;
    double ageLimit;                          // `age` beyond which the bus wears faster
    std::array<double, 3> wearBeyondAgeLimit; // condition lost per 60 steps beyond the age limit
    int speedFace;                            // frame of the panel's speedometer face
};

namespace bus_model_detail {
inline constexpr std::array<double, 8> kGasolineUse{2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8};
inline constexpr std::array<double, 8> kDieselUse{1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8};
inline constexpr std::array<double, 8> kBiofuelUse{0.7, 0.8, 0.9, 1, 0.98, 0.87, 0.76, 0.79};
inline constexpr std::array<double, 4> kCommonWear{0.05, 0.03, 0.07, 0.08};
inline constexpr std::array<double, 3> kSmallJam{0.41, 0.23, 0.11};
inline constexpr std::array<double, 3> kLargeJam{0.21, 0.13, 0.05};
inline constexpr std::array<double, 3> kSmallAgeWear{10, 13, 9};
inline constexpr std::array<double, 3> kLargeAgeWear{8, 6, 11};
}  // namespace bus_model_detail

inline constexpr std::array<BusModel, 8> kBusModels = [] {
    using namespace bus_model_detail;
    using F = FuelKind;
    return std::array<BusModel, 8>{{
        {1, "FORTE ONE 120", 750000, 2, "1", "2", 0.8, F::Gasoline, 25, 25, kGasolineUse, kCommonWear, kSmallJam,
         362000, kSmallAgeWear, 0},
        {2, "FORTE PICO 1000", 900000, 4, "2", "4", 0.9, F::Gasoline, 25, 25, kGasolineUse, kCommonWear, kSmallJam,
         506800, kSmallAgeWear, 1},
        {3, "OPALE NYC 580", 1150000, 4, "2", "4", 1.2, F::Diesel, 25, 25, kDieselUse, kCommonWear, kSmallJam,
         651600, kLargeAgeWear, 2},
        {4, "SPRINTA LIMO 400", 1350000, 20, "10", "20", 1.2, F::Diesel, 30, 30, kDieselUse, kCommonWear,
         kLargeJam, 651600, kLargeAgeWear, 2},
        {5, "ELFINT BIO 200", 1950000, 7, "4", "7", 1, F::Biofuel, 30, 30, kBiofuelUse, kCommonWear, kLargeJam,
         651600, kLargeAgeWear, 3},
        {6, "T-PORTER 1400", 2350000, 10, "5", "10", 1, F::Biofuel, 35, 30, kBiofuelUse, kCommonWear, kLargeJam,
         651600, kLargeAgeWear, 3},
        {7, "ELECTRA V110", 2950000, 5, "3", "5", 1, F::Eco, 30, 30, {0.4, 0.5, 0.6, 0.45, 0.65, 0.76, 0.48, 0.53},
         {0.01, 0.02, 0.04, 0.02}, kLargeJam, 651600, kLargeAgeWear, 3},
        {8, "HYDRA TURBO 650", 3250000, 7, "4", "7", 1, F::Hydro, 30, 35,
         {0.2, 0.14, 0.17, 0.18, 0.19, 0.31, 0.42, 0.27}, {0.08, 0.09, 0.08, 0.09}, {0.01, 0.03, 0.1}, 651600,
         kLargeAgeWear, 3},
    }};
}();

// The model of a bus type, or none for a type outside 1..8 (a hand-edited save can carry one).
inline constexpr const BusModel* busModel(double type) {
    for (const BusModel& m : kBusModels)
        if (m.type == type) return &m;
    return nullptr;
}

}  // namespace qv
