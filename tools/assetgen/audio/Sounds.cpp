#include "Catalogue.h"

namespace assetgen {

void AddSounds(Registry&) {}

}  // namespace assetgen
