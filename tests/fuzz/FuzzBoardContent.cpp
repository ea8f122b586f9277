// The board loader must turn any file into a board or a content error, never a crash.
#include "FuzzSupport.h"
#include "engine/ContentReader.h"
#include "game/board/BoardContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::WriteInput(data, size, "board.json");
    try {
        game::BoardContent::Load(path);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
