// The map skins' loader must turn any file into the looks and their decorations or a content
// error, never a crash.
#include "FuzzSupport.h"
#include "engine/ContentReader.h"
#include "game/board/MapSkinContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::WriteInput(data, size, "mapskins.json");
    try {
        game::MapSkinContent::Load(path);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
