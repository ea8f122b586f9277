#pragma once

#include <array>

#include "core/Canvas.h"

namespace assetgen {

// The sizes the desktop's icon theme gets the program's icon in, in pixels.
inline constexpr std::array kAppIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

// The program's icon at size x size pixels: a card with a spade in front of a second card, on the
// felt of the poker board. The smallest sizes leave out the back card and the rank so that the
// spade stays readable.
Canvas DrawAppIcon(int size);

}  // namespace assetgen
