/*
 * Parses JSON text behind a depth check and repairs malformed UTF-8. parseJson() first has
 * jsonDepth() scan the brackets without recursion, and only text within the limit reaches the
 * library's parser. Parser exceptions become a discarded value and a short reason.
 */
#include "engine/Json.h"

#include <cstdint>

#include "engine/Utf8.h"

namespace engine {

std::string decodeUtf8(std::string_view bytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const Utf8Step step = utf8Step(bytes, i);
        if (step.valid)
            out.append(bytes.substr(i, step.length));
        else
            out += kReplacement;  // the byte that broke the sequence starts the next one
        // The loop relies on utf8Step giving a length of at least one, for invalid input too.
        i += step.length;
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
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stops at the first bracket past the limit: with a limit of 2, "[[[[" gives 3, so a
            // result above the limit is not the full depth.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket is ignored, which keeps depth from going below zero.
            --depth;
        }
    }
    return deepest;
}

Json parseJson(std::string_view text, std::string* why) {
    if (jsonDepth(text) > kMaxJsonDepth) {
        // `why` is written on failure only; after a success it keeps its old content.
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
