// The spell loader must turn any file into the spells or a content error naming the file and field,
// never a crash.
#include "FuzzSupport.h"
#include "engine/ContentReader.h"
#include "game/upgrades/SpellContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput(data, size, "spells.json");
    try {
        // The road of content/board.json has 88 waypoints; the poison areas must match them.
        game::SpellContent::Load(path, 88);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
