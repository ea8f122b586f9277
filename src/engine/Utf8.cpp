/*
 * Checks and repairs UTF-8 by walking the bytes one sequence at a time. A shared helper measures
 * the sequence at an offset and answers 0 for a malformed one: the search stops there, while the
 * repair writes U+FFFD and goes on. Text is valid when the search reaches its end, so empty text
 * passes.
 */
#include "engine/Utf8.h"

namespace engine {
namespace {

// Length of the well-formed sequence starting at i, or 0 when it is malformed.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) low = 0xA0;   // overlong
        if (b == 0xED) high = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) low = 0x90;   // overlong
        if (b == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    // Must precede the reads below, which would otherwise run past the end when the text stops
    // mid-sequence.
    if (i + length > s.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

size_t FirstInvalidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        size_t n = SequenceLength(bytes, i);
        if (n == 0) return i;
        i += n;
    }
    return bytes.size();
}

bool IsValidUtf8(std::string_view bytes) {
    return FirstInvalidUtf8(bytes) == bytes.size();
}

std::string ToValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        size_t n = SequenceLength(bytes, i);
        if (n == 0) {
            // Only one byte is skipped, so a valid character right after a bad byte survives; a
            // cut-off E2 82 gives two replacements.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace engine
