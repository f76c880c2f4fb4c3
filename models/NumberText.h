#pragma once
// Whole numbers held in texts of the server's rows ("x:30", "5", " -2 "): blanks around the
// number and a sign are allowed; fractions, exponents and junk are not.
#include <cstdint>
#include <optional>
#include <string_view>

class NumberText {
  public:
    NumberText() = delete;

    // The number, or nothing when the text is not a whole number that fits.
    static std::optional<int32_t> toInt32(std::string_view text);
    static std::optional<int64_t> toInt64(std::string_view text);
};
