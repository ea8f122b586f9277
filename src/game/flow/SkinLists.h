#pragma once

#include <array>

namespace game {

// The skin tables: units 14 x 20, cards 2 x 10 (row 0 card effects, row 1 card faces), maps 20.
// Column 0 (entry 0 for maps) is the skin in use; the others record purchases.
using UnitSkinList = std::array<std::array<int, 20>, 14>;
using CardSkinList = std::array<std::array<int, 10>, 2>;
using MapSkinList = std::array<int, 20>;
// The spell in each of the five active-perk slots (0 and 11 are empty).
using ActivePerks = std::array<int, 5>;

}  // namespace game
