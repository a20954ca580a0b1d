// Where the garage panel's parts lie on the screen in each of its states: the slide targets of the panel, its
// close control and its row of stands, and the hit areas of every control. The areas never slide with the
// panel, so a control answers as soon as its state is entered.
#pragma once

#include <array>

#include "buses/bus.h"
#include "world/controls.h"

namespace qv::garage {

// The panel states (`menu`); 4 and 7 are never entered.
inline constexpr int Closed = 0;
inline constexpr int Stands = 1;            // the row of stands
inline constexpr int Closing = 2;
inline constexpr int Managing = 3;          // the bus of the selected stand
inline constexpr int Shop = 5;              // the shop for the selected free stand
inline constexpr int ClosingShop = 6;
inline constexpr int ShopToManaging = 8;    // the slide from the shop down to the management layout
inline constexpr int ManagingToStands = 9;

// Screen y of the panel image, of the close control and of the row of stands, and how fast they slide there.
struct Layout {
    double panel, close, stands;
    double speed;
    bool downOnly;  // the slide only moves down the screen
};
inline constexpr Layout kClosedLayout{1100, 860, 950, 10, false};
inline constexpr Layout layoutOf(double menu) {
    switch (static_cast<int>(menu)) {
        case Stands: return {860, 620, 700, 10, false};
        case Managing: return {780, 540, 620, 10, false};
        case Shop: return {500, 260, 340, 20, false};
        case ClosingShop: return {1100, 860, 950, 20, false};
        case ShopToManaging: return {780, 540, 620, 20, true};
        case ManagingToStands: return {860, 620, 700, 20, true};
        default: return kClosedLayout;
    }
}

// The stands and the shop's models are the ones the buses know.
inline constexpr int kStands = kGarageStands;
inline constexpr int kModels = static_cast<int>(kBusModels.size());
// The centre x of each stand's picture.
inline constexpr std::array<double, kStands> kStandX{160, 300, 440, 580, 720, 860};
inline constexpr std::array<double, kStands> kStandLeft{96, 236, 376, 515, 656, 796};
inline constexpr std::array<double, kStands> kStandRight{225, 366, 505, 645, 785, 926};

constexpr ScreenRect standArea(int k, double top) {
    return {kStandLeft[static_cast<std::size_t>(k - 1)], top, kStandRight[static_cast<std::size_t>(k - 1)],
            top + 81};
}
constexpr std::array<HitArea, kStands> standAreas(double top) {
    return {standArea(1, top), standArea(2, top), standArea(3, top),
            standArea(4, top), standArea(5, top), standArea(6, top)};
}
// The stands' top edge in the states where they answer.
inline constexpr double kStandsTopInRow = 679;
inline constexpr double kStandsTopManaging = 593;
inline constexpr double kStandsTopShop = 319;

inline constexpr double kCloseRadius = 50;
inline constexpr Point kCloseInRow{953, 617};
inline constexpr Point kCloseManaging{953, 550};
inline constexpr Point kCloseShop{953, 261};

// The management controls of the selected stand's bus.
inline constexpr ScreenRect kAddPathArea{425, 684, 534, 760};
inline constexpr ScreenRect kDeletePathArea{539, 684, 649, 760};
inline constexpr ScreenRect kEngineStartArea{654, 684, 766, 760};
inline constexpr ScreenRect kSellArea{781, 685, 920, 758};

// Shop entry of model k (1..8): models 1..4 down the left column, 5..8 down the right.
inline constexpr std::array<double, 4> kEntryTop{408, 499, 589, 678};
inline constexpr std::array<double, 4> kEntryBottom{488, 579, 667, 759};
constexpr ScreenRect shopEntryArea(int model) {
    const auto row = static_cast<std::size_t>((model - 1) % 4);
    return model <= 4 ? ScreenRect{96, kEntryTop[row], 504, kEntryBottom[row]}
                      : ScreenRect{514, kEntryTop[row], 926, kEntryBottom[row]};
}
// Where entry k's picture is drawn.
constexpr Point shopEntryAt(int model) {
    return {model <= 4 ? 299.0 : 720.0, 448.0 + 90.0 * ((model - 1) % 4)};
}

// Every control area each state shows, for the panels' gesture rule (the panel answers only for its own).
namespace layout_detail {
template <std::size_t N>
constexpr std::array<HitArea, kStands + N> withStands(double top, std::array<HitArea, N> rest) {
    std::array<HitArea, kStands + N> all{};
    const auto stands = standAreas(top);
    for (std::size_t k = 0; k < kStands; ++k) all[k] = stands[k];
    for (std::size_t k = 0; k < N; ++k) all[kStands + k] = rest[k];
    return all;
}
}  // namespace layout_detail
inline constexpr auto kRowControls =
    layout_detail::withStands<1>(kStandsTopInRow, {Circle{kCloseInRow, kCloseRadius}});
inline constexpr auto kManagingControls = layout_detail::withStands<5>(
    kStandsTopManaging,
    {Circle{kCloseManaging, kCloseRadius}, kAddPathArea, kDeletePathArea, kEngineStartArea, kSellArea});
inline constexpr auto kShopControls = layout_detail::withStands<9>(
    kStandsTopShop, {Circle{kCloseShop, kCloseRadius}, shopEntryArea(1), shopEntryArea(2), shopEntryArea(3),
                     shopEntryArea(4), shopEntryArea(5), shopEntryArea(6), shopEntryArea(7), shopEntryArea(8)});

// Images and texts of the panel.
inline constexpr Point kMessageAt{500, 134};
inline constexpr double kBuyY = 356;
inline constexpr double kControlsY = 721;
inline constexpr Point kPlateAt{673, 721};
inline constexpr Point kAddPathAt{480, 721};
inline constexpr Point kDeletePathAt{595, 721};
inline constexpr Point kEngineStartAt{727, 721};
inline constexpr Point kSellAt{850, 721};
inline constexpr Point kPriceAt{848, 725};
inline constexpr Point kModelLabelAt{251, 721};
inline constexpr double kStandLabelRise = 45;
inline constexpr Point kStandBusOffset{15, 20};
inline constexpr double kPanelX = 512;
inline constexpr double kCloseX = 953;

}  // namespace qv::garage
