#pragma once
// Readings of texts that the stand-in's actions share: numbers in form fields and tables,
// and the comparison of secrets.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace standin {

// The whole text as a decimal int64 ("-" allowed, no "+" or blanks); nothing when absent,
// empty, not all digits or out of range.
std::optional<int64_t> wholeNumber(const std::optional<std::string>& text);

// A number of a table row as the client's value objects read it: a JSON number, or a text
// holding one ("30", "-2"; a fraction is cut toward zero); nothing for any other value or
// one outside int64.
std::optional<int64_t> tableNumber(const engine::Json& value);
// The member `key` of a row read so; `fallback` when the row lacks it or it reads as none.
int64_t tableNumber(const engine::Json& row, const std::string& key, int64_t fallback);

// Whether two texts are equal, comparing every character so that the time taken does not
// tell where a guessed signature or pass key first differs.
bool sameSecret(const std::string& a, const std::string& b);

}  // namespace standin
