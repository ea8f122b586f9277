// The preferences file must turn any bytes into a set of keys (or an empty set with the file moved
// aside), never a crash; a value set afterwards must read back as set, and the document written for
// the values must load to the same values.
#include <cstdlib>
#include <filesystem>

#include "FuzzSupport.h"
#include "platform/JsonPreferences.h"
#include "platform/PosixFileStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzz::WriteInput(data, size, platform::JsonPreferences::kFileName);
    const std::filesystem::path folder = file.parent_path();
    platform::PosixFileStore files(folder);
    platform::JsonPreferences prefs(files);
    (void)prefs.GetString("Language", "0");
    (void)prefs.HasKey("tutorial");
    prefs.SetString("tutorial", "True");
    if (prefs.GetString("tutorial") != "True") std::abort();
    // What the preferences wrote loads back to the same document.
    const std::string written = prefs.Document();
    platform::JsonPreferences again(files);
    if (again.Document() != written) std::abort();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove(entry.path(), ignored);
    return 0;
}
