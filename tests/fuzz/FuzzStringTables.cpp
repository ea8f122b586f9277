// String tables: any CSV text gives records or an error naming its line.
#include <filesystem>

#include "FuzzSupport.h"
#include "platform/CsvReader.h"
#include "platform/CsvStringTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::CsvReader::Parse(text);
    std::string path = fuzz::WriteInput(data, size, "Fuzz.csv");
    platform::CsvStringTables tables;
    tables.Load(std::filesystem::path(path).parent_path());
    tables.Get("Fuzz", "key");
    tables.Validate();
    return 0;
}
