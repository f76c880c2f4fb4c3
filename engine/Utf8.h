#pragma once
// Reading UTF-8 text one character at a time, the one rule the decoder of replies
// (engine/Json.h, decodeUtf8) and the log's printable text (engine/Log.h) share.
#include <cstddef>
#include <string_view>

namespace engine {

// One step through `text` at `pos` (below text.size()): `length` bytes that are one
// well-formed character (`valid`), or else the longest start there that could still have
// become one (at least one byte), which a decoder replaces as a unit. Overlong forms,
// surrogates and code points beyond U+10FFFF are never well formed.
struct Utf8Step {
    size_t length;
    bool valid;
};
Utf8Step utf8Step(std::string_view text, size_t pos);

}  // namespace engine
