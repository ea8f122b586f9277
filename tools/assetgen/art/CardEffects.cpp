#include "Catalogue.h"

namespace assetgen {

void AddCardEffectArt(Registry&) {}

}  // namespace assetgen
