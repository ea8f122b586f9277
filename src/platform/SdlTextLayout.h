#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Line breaking for the four locales, apart from any font: Latin and Hangul break at spaces;
// kanji, kana and full-width signs may break between any two characters, except before closing
// marks, small kana and the long-vowel sign, and after opening marks. A word wider than the line
// is cut between characters.
class SdlTextLayout {
public:
    // The text split at its newlines.
    static std::vector<std::string> Paragraphs(std::string_view text);
    // The paragraph in lines for which fits(line) holds, spaces at the breaks removed. A line is
    // never empty unless the paragraph is.
    static std::vector<std::string> Wrap(std::string_view paragraph,
                                         const std::function<bool(std::string_view line)>& fits);
};

}  // namespace platform
