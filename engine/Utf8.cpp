#include "engine/Utf8.h"

#include <cstdint>

namespace engine {

Utf8Step utf8Step(std::string_view text, size_t pos) {
    const uint8_t lead = uint8_t(text[pos]);
    if (lead < 0x80) return {1, true};
    // How many bytes follow the lead, and the range of the first of them: the ranges that
    // leave out overlong forms, surrogates and code points beyond U+10FFFF.
    size_t follow = 0;
    uint8_t lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        follow = 2;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        follow = 3;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    }
    size_t n = 1;
    while (n <= follow && pos + n < text.size()) {
        const uint8_t next = uint8_t(text[pos + n]);
        if (next < lo || next > hi) break;
        lo = 0x80;
        hi = 0xBF;
        ++n;
    }
    return {n, follow > 0 && n == follow + 1};
}

}  // namespace engine
