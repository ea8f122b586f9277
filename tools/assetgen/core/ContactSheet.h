#pragma once

#include <string>
#include <vector>

#include "core/Generator.h"

namespace assetgen {

// Lays rendered frames out on one picture for people to look at: one row of frames per
// sequence (wrapping when long), over a checkerboard so transparency shows.
class ContactSheet {
public:
    static Image Compose(const std::vector<RenderedFrame>& frames, int maxWidth, double scale);
};

}  // namespace assetgen
