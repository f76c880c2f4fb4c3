#pragma once
// The one JSON tree type of the program. Objects keep their members' order of arrival, in an
// insertion-ordered hash map (engine/JsonObjectMap.h).
//
// Text from outside (server replies, files, texts that hold JSON) is parsed with parseJson,
// never with Json::parse: it refuses a document nested deeper than kMaxJsonDepth, so that no
// input can make the recursive parts of the JSON library (dump, copy, comparison) or the
// code that walks a tree overflow the stack.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/JsonObjectMap.h"

namespace engine {

using Json = nlohmann::basic_json<JsonObjectMap>;

// Arrays and objects inside one another, counting the outermost. The game's replies, files
// and templates stay far below it.
inline constexpr int kMaxJsonDepth = 128;

// Parses `text` as one JSON document. On failure gives a discarded value (is_discarded())
// and, when `why` is given, sets it to the reason ("nested deeper than 128 levels", "syntax
// error at byte 17", "a number beyond the range of a double"). The reason never quotes the
// text, so it can be logged as it is.
Json parseJson(std::string_view text, std::string* why = nullptr);

// How deeply arrays and objects nest in `text`, counted over brackets outside strings (for
// valid JSON, the document's depth), stopping early once it passes `limit`.
int jsonDepth(std::string_view text, int limit = kMaxJsonDepth);

// `bytes` read as UTF-8 text: each ill-formed sequence (its longest start that could still
// have become a character) becomes one U+FFFD, the rule of the JSON writer's
// error_handler_t::replace, which the stand-in server writes its answers with.
std::string decodeUtf8(std::string_view bytes);

}  // namespace engine
