#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// Puts the value in every place the mark ("{0}", "{name}", ...) stands in a text of the string
// tables; a value that itself holds the mark is not filled again.
std::string FillMark(std::string text, std::string_view mark, std::string_view value);
// Fills the places "{0}", "{1}", ... with the values in their order.
std::string FillNumbered(std::string text, std::initializer_list<std::string> values);

}  // namespace game
