// Screen layouts: any document parses to a layout or a content error.
#include "FuzzSupport.h"
#include "engine/ContentReader.h"
#include "engine/Layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::WriteInput(data, size, "layout.json");
    try {
        engine::Layout::Load(path, "layout/fuzz.json");
    } catch (const engine::ContentError&) {
    }
    return 0;
}
