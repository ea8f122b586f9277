/*
 * Fills marks in texts by search and replace, with FillNumbered running FillMark once per value.
 */
#include "game/common/TextFill.h"

#include <utility>

namespace game {

std::string FillMark(std::string text, std::string_view mark, std::string_view value) {
    // An empty mark is found at every position, so the loop below would not end.
    if (mark.empty()) return text;
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

std::string FillNumbered(std::string text, std::initializer_list<std::string> values) {
    int i = 0;
    for (const std::string& value : values) text = FillMark(std::move(text), "{" + std::to_string(i++) + "}", value);
    return text;
}

}  // namespace game
