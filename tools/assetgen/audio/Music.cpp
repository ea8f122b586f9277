#include "Catalogue.h"

namespace assetgen {

void AddMusic(Registry&) {}

}  // namespace assetgen
