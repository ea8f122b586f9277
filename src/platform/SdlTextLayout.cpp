/*
 * Splits text into paragraphs and breaks each into lines, leaving all measuring to the caller's
 * fits function. Wrap collects the possible break offsets once, then takes the furthest one that
 * fits for each line, or cuts inside a word when none does. Offsets are in bytes but move by whole
 * code points, so valid UTF-8 is not split within a character.
 */
#include "platform/SdlTextLayout.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

struct CodePoint {
    uint32_t value;
    size_t size;  // bytes
};

// Needs at to be inside s. The lead byte gives the length, which is cut to the bytes left, so the
// caller moves on by at least one byte and stays in bounds. E3 80 82 gives 3, then C0, then
// 0x3002.
CodePoint Decode(std::string_view s, size_t at) {
    auto c = static_cast<unsigned char>(s[at]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    n = std::min(n, s.size() - at);
    uint32_t v = n == 1 ? c : c & (0xFFu >> (n + 1));
    for (size_t k = 1; k < n; ++k) v = (v << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3Fu);
    return {v, n};
}

bool IsSpace(uint32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Scripts written without spaces between words.
bool BreaksAnywhere(uint32_t c) {
    bool hangulJamo = c >= 0x3130 && c <= 0x318F;
    return (c >= 0x2E80 && c <= 0x9FFF && !hangulJamo) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool NoLineStart(uint32_t c) {
    static constexpr std::u32string_view marks =
        U"、。，．・：；？！ー）」』】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々…！），．：；？」,.!?:;)]}%";
    return marks.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

bool NoLineEnd(uint32_t c) {
    static constexpr std::u32string_view marks = U"（「『【〔〈《([{";
    return marks.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.size() >= 3 && s.substr(s.size() - 3) == "\u3000") s.remove_suffix(3);
    return s;
}

size_t SkipSpaces(std::string_view s, size_t at) {
    while (at < s.size()) {
        CodePoint c = Decode(s, at);
        if (!IsSpace(c.value)) break;
        at += c.size;
    }
    return at;
}

// Byte offsets where a line may end, ascending, the paragraph's end included.
std::vector<size_t> BreakOpportunities(std::string_view s) {
    std::vector<size_t> out;
    uint32_t previous = 0;
    for (size_t at = 0; at < s.size();) {
        CodePoint c = Decode(s, at);
        // A break after spaces lies at the next visible character, so the spaces belong to the
        // line before it: "ab cd" gives 3 and 5.
        if (at > 0 && !IsSpace(c.value)) {
            bool afterSpace = IsSpace(previous);
            bool ideographic =
                (BreaksAnywhere(previous) || BreaksAnywhere(c.value)) && !NoLineStart(c.value) && !NoLineEnd(previous);
            if (afterSpace || ideographic) out.push_back(at);
        }
        previous = c.value;
        at += c.size;
    }
    out.push_back(s.size());
    return out;
}

}  // namespace

// "a\r\nb" gives "a" and "b". Empty text gives one empty paragraph, and a newline at the end adds
// one.
std::vector<std::string> SdlTextLayout::Paragraphs(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.emplace_back(line);
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

std::vector<std::string> SdlTextLayout::Wrap(std::string_view paragraph,
                                             const std::function<bool(std::string_view line)>& fits) {
    std::vector<std::string> lines;
    std::vector<size_t> breaks = BreakOpportunities(paragraph);
    size_t start = 0;
    while (start < paragraph.size()) {
        size_t end = 0;
        // Stops at the first break that does not fit, which relies on longer candidates not being
        // narrower. An end still at 0 means that not even the first piece fits.
        for (size_t b : breaks) {
            if (b <= start) continue;
            if (!fits(TrimRight(paragraph.substr(start, b - start)))) break;
            end = b;
        }
        if (end == 0) {
            // The first word alone is too wide: as many characters as fit, at least one.
            end = start + Decode(paragraph, start).size;
            while (end < paragraph.size()) {
                size_t next = end + Decode(paragraph, end).size;
                if (!fits(paragraph.substr(start, next - start))) break;
                end = next;
            }
        }
        lines.emplace_back(TrimRight(paragraph.substr(start, end - start)));
        // The end is past start in both cases, so each round makes progress. Spaces after a cut do
        // not begin the next line.
        start = SkipSpaces(paragraph, end);
    }
    // A blank paragraph still takes up a line, so the gap it makes in the text is kept.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace platform
