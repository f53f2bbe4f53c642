#pragma once

#include "document/Colour.h"

namespace orvane {

class DrawTarget;
class UniformRandom;

// Scratches the bitmap with 401 short strokes in the paper colour: for each, x and y,
// then a pen width 1..4, then the y and x lengths 0..4, drawn in that order.
void FadedInk(DrawTarget &bitmap, Colour paper, UniformRandom &random);

} // namespace orvane
