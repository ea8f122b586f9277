#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One record of a CSV text and the line on which it begins.
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// Comma-separated values as RFC 4180 has them: fields in double quotes may hold commas, line
// breaks and doubled quotes; records end with CRLF or LF. A UTF-8 byte order mark at the start is
// skipped, and empty lines between records are ignored.
class CsvReader {
public:
    struct Result {
        std::vector<CsvRecord> records;
        // Empty when the whole text was read; otherwise what stopped it, on errorLine.
        std::string error;
        int errorLine = 0;
    };

    static Result Parse(std::string_view text);
};

}  // namespace platform
