#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
// The byte offset of the first malformed sequence, or bytes.size() when there is none.
size_t FirstInvalidUtf8(std::string_view bytes);
// A copy in which every malformed sequence is replaced by U+FFFD, for text that came from outside
// (a script line, a file's contents) and must still be shown, logged or sent as JSON.
std::string ToValidUtf8(std::string_view bytes);

}  // namespace engine
