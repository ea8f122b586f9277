/*
 * Splits CSV text into records in one forward pass, with a single index and a line counter shared
 * by the helper lambdas and the loops. The outer loop begins a record, the middle one reads its
 * fields, and the innermost reads a quoted field. The first syntax error ends the pass; records
 * completed before it stay in the result.
 */
#include "platform/CsvReader.h"

namespace platform {

CsvReader::Result CsvReader::Parse(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());

    Result result;
    size_t i = 0;
    int line = 1;
    const size_t n = text.size();
    // A CR without an LF after it is ordinary text, not a line ending.
    auto atLineEnd = [&](size_t at) {
        return at < n && (text[at] == '\n' || (text[at] == '\r' && at + 1 < n && text[at + 1] == '\n'));
    };
    // Steps over a line ending at i; true when there was one.
    auto skipLineEnd = [&]() {
        if (!atLineEnd(i)) return false;
        i += text[i] == '\r' ? 2 : 1;
        ++line;
        return true;
    };

    while (i < n) {
        if (skipLineEnd()) continue;  // an empty line
        CsvRecord record;
        record.line = line;
        for (;;) {
            std::string field;
            // A quote opens a quoted field only as the first character; later in an unquoted field
            // it is plain text.
            if (i < n && text[i] == '"') {
                // An unterminated field runs to the end of the text, so the error names the line
                // where it opened.
                int openedOn = line;
                ++i;
                for (;;) {
                    if (i >= n) {
                        result.error = "unterminated quoted field";
                        result.errorLine = openedOn;
                        return result;
                    }
                    char c = text[i];
                    if (c == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
                        ++i;  // a line break inside a field reads as LF alone
                        continue;
                    }
                    // Line breaks inside quotes count too, which keeps later line numbers true to
                    // the file.
                    if (c == '\n') ++line;
                    field += c;
                    ++i;
                }
                if (i < n && text[i] != ',' && !atLineEnd(i)) {
                    result.error = "text after the closing quote of a field";
                    result.errorLine = line;
                    return result;
                }
            } else {
                while (i < n && text[i] != ',' && !atLineEnd(i)) field += text[i++];
            }
            record.fields.push_back(std::move(field));
            // A comma promises another field even at the end of the text: "a," gives "a" and an
            // empty field.
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            skipLineEnd();
            break;
        }
        result.records.push_back(std::move(record));
    }
    return result;
}

}  // namespace platform
