#include "persistence/saved_images.h"

#include <algorithm>
#include <array>

#include "art/catalog.h"

namespace qv {

namespace {

struct SavedImage {
    double number;
    SpriteId sprite;
};

// The numbers are those the catalog gave these images when saves first wrote them; a new saved image takes a
// number no row holds, and no number ever changes.
constexpr auto kSavedImages = std::to_array<SavedImage>({
    {122, art::spr_repedes},
    {123, art::spr_traffic_lights_01},
    {124, art::spr_traffic_lights_02},
    {125, art::spr_traffic_lights_03},
    {126, art::spr_traffic_lights_04},
    {127, art::spr_traffic_lights_05},
    {143, art::spr_bus_01},
    {144, art::spr_bus_02},
    {145, art::spr_bus_03},
    {146, art::spr_bus_04},
    {147, art::spr_bus_05},
    {148, art::spr_bus_06},
    {149, art::spr_bus_07},
    {150, art::spr_bus_08},
    {151, art::spr_bus_01_n},
    {152, art::spr_bus_02_n},
    {153, art::spr_bus_03_n},
    {154, art::spr_bus_04_n},
    {155, art::spr_bus_05_n},
    {156, art::spr_bus_06_n},
    {157, art::spr_bus_07_n},
    {158, art::spr_bus_08_n},
});

}  // namespace

std::optional<double> savedImageNumber(SpriteId sprite) {
    const auto found = std::ranges::find(kSavedImages, sprite, &SavedImage::sprite);
    if (found == kSavedImages.end()) return std::nullopt;
    return found->number;
}

std::optional<SpriteId> imageOfSavedNumber(double number) {
    const auto found = std::ranges::find(kSavedImages, number, &SavedImage::number);
    if (found == kSavedImages.end()) return std::nullopt;
    return found->sprite;
}

}  // namespace qv
