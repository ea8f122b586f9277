// The shop loader must turn any file into the shop or a content error naming the file and field,
// never a crash.
#include <vector>

#include "FuzzSupport.h"
#include "engine/ContentReader.h"
#include "title/ShopContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput(data, size, "shop.json");
    // The unit each look of content/units.json dresses: the fourteen units, then their skins.
    static const std::vector<int> lookUnit = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                              2, 0, 1, 2, 2, 3, 3, 4, 6, 7, 8,  11, 13, 5};
    try {
        game::ShopContent::Load(path, lookUnit, {5, 3}, 3);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
