// The unit roster loader must turn any file into the fourteen units or a content error naming the
// file and field, never a crash.
#include "FuzzSupport.h"
#include "engine/ContentReader.h"
#include "game/towers/UnitContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput(data, size, "units.json");
    try {
        game::UnitContent::Load(path);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
