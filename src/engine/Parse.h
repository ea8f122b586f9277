#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Reads a whole text as one number, strictly: plain decimal digits with an optional leading '-',
// nothing before or after (no blanks, no '+', no "3x"), and within the type's range. Every
// command, cheat and option that takes a number reads it here, so all of them accept and refuse
// the same texts.
std::optional<int> ParseInt(std::string_view text);
std::optional<long> ParseLong(std::string_view text);
std::optional<unsigned long long> ParseUnsigned(std::string_view text);
// A finite decimal number ("2", "-0.5", "1e3"); not "inf", "nan" or hexadecimal.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace engine
