#include "engine/Json.h"

#include <cstdint>

namespace engine {

std::string decodeUtf8(std::string_view bytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t lead = uint8_t(bytes[i]);
        if (lead < 0x80) {
            out += char(lead);
            ++i;
            continue;
        }
        // How many bytes follow the lead, and the range of the first of them: the ranges
        // that leave out overlong forms, surrogates and code points beyond U+10FFFF.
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
        while (n <= follow && i + n < bytes.size()) {
            const uint8_t next = uint8_t(bytes[i + n]);
            if (next < lo || next > hi) break;
            lo = 0x80;
            hi = 0xBF;
            ++n;
        }
        if (follow > 0 && n == follow + 1)
            out.append(bytes.substr(i, n));
        else
            out += kReplacement;  // the byte that broke the sequence starts the next one
        i += n;
    }
    return out;
}

int jsonDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

Json parseJson(std::string_view text, std::string* why) {
    if (jsonDepth(text) > kMaxJsonDepth) {
        if (why) *why = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return Json(Json::value_t::discarded);
    }
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // e.what() quotes the text near the error: not for a log.
        if (why) *why = "syntax error at byte " + std::to_string(e.byte);
    } catch (const Json::out_of_range&) {
        if (why) *why = "a number beyond the range of a double";
    }
    return Json(Json::value_t::discarded);
}

}  // namespace engine
