// The enemy and wave loaders must turn any file into enemies and waves or a content error naming the
// file and field, never a crash. The first byte chooses which of the two files the input replaces;
// the other is the game's own.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/ContentReader.h"
#include "game/enemies/EnemyContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool waves = data[0] & 1;
    const std::string fuzzed = waves ? "waves.json" : "enemies.json";
    const std::string other = waves ? "enemies.json" : "waves.json";
    const std::filesystem::path path = fuzz::WriteInput(data + 1, size - 1, fuzzed);
    const std::filesystem::path folder = path.parent_path();
    std::error_code ignored;
    std::filesystem::copy_file(std::filesystem::path(DECKBOUND_CONTENT_DIR) / other, folder / other,
                               std::filesystem::copy_options::overwrite_existing, ignored);
    try {
        game::EnemyContent::Load(folder.string());
    } catch (const engine::ContentError&) {
    }
    return 0;
}
