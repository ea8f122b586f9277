#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFiles.h"
#include "engine/ContentReader.h"

namespace {

// Whatever is wrong with a content file's text, loading it gives one clear content error naming the
// file, never another exception that would end the program.
TEST(ContentReader, AFileThatIsNotJsonGivesAContentErrorNamingIt) {
    const char* texts[] = {
        "{ \"tiles\": [1, 2",      // cut short
        "{ \"scale\": 0.2E562 }",  // a number too large to hold
        "\xff\xfe not text",
    };
    const auto path = testsupport::ScratchPath("content.json");
    for (const char* text : texts) {
        std::ofstream(path) << text;
        try {
            engine::ContentReader::ParseFile(path.string(), "board.json");
            ADD_FAILURE() << "no error for " << text;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("board.json"), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(path);
}

}  // namespace
