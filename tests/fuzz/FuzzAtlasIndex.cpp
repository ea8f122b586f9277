// The atlas index: a malformed one is refused with one log line, never a crash.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/Frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::WriteInput(data, size, "atlas.json");
    engine::Resources resources;
    resources.LoadIndex(std::filesystem::path(path).parent_path().string());
    resources.Frames("unit/Select");
    return 0;
}
