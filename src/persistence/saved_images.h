// The numbers a save writes for the images of its objects (a bus's model and look, a traffic light's lamps, a
// crack), fixed once in one table: images added to the art catalog anywhere move the catalog's numbers, never
// these, so every save keeps its pictures.
#pragma once

#include <optional>

#include "platform/sprites.h"

namespace qv {

// The saved number of an image, or none for an image no saved object shows.
std::optional<double> savedImageNumber(SpriteId sprite);

// The image a saved number stands for, or none for a number of no saved image.
std::optional<SpriteId> imageOfSavedNumber(double number);

}  // namespace qv
