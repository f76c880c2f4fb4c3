#pragma once
// Readings of texts that the stand-in's actions share: numbers in form fields and tables,
// and the comparison of secrets.
#include <cstdint>
#include <optional>
#include <string>

namespace standin {

// The whole text as a decimal int64 ("-" allowed, no "+" or blanks); nothing when absent,
// empty, not all digits or out of range.
std::optional<int64_t> wholeNumber(const std::optional<std::string>& text);

// Whether two texts are equal, comparing every character so that the time taken does not
// tell where a guessed signature or pass key first differs.
bool sameSecret(const std::string& a, const std::string& b);

}  // namespace standin
