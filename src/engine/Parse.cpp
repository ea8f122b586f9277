/*
 * Turns a whole text into a number or nothing, with one shared template doing the strict reading
 * for each type. ParseNumber adds a check for finite values.
 */
#include "engine/Parse.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <typename T>
std::optional<T> Whole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "3x" reading stops at the x, so end falls short and the text is refused. A value out of
    // range sets ec instead.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Whole<int>(text);
}

std::optional<long> ParseLong(std::string_view text) {
    return Whole<long>(text);
}

std::optional<unsigned long long> ParseUnsigned(std::string_view text) {
    // from_chars takes no minus sign for unsigned types, so "-1" is refused rather than wrapped.
    return Whole<unsigned long long>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    // from_chars also reads "inf", "nan" and their signed forms; a command never means those.
    std::optional<double> value = Whole<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace engine
