#pragma once
// Whole numbers written in decimal in a text, read one way for the whole game: the digits,
// with a leading '-' (for a signed type), and nothing else; the number must fit N. The
// padded form also takes blanks around the number and a leading '+': the form of numbers in
// the server's texts ("x:30", " -2 ") and in buttons' parameters. Fractions, exponents,
// hexadecimal and any other character never read as a number.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

class NumberText {
  public:
    enum class Form {
        Exact,   // "-12"; not " 12", "+12"
        Padded,  // " +12 ", "\t-12\n"
    };

    NumberText() = delete;

    template <class N>
    static std::optional<N> whole(std::string_view text, Form form) {
        static_assert(std::is_integral_v<N> && !std::is_same_v<N, bool>);
        if (form == Form::Padded) {
            text = trimmed(text);
            if (!text.empty() && text.front() == '+') {
                text.remove_prefix(1);
                if (!text.empty() && text.front() == '-') return std::nullopt;
            }
        }
        if (text.empty()) return std::nullopt;
        N value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }

    // The padded form, for the server's texts.
    static std::optional<int32_t> toInt32(std::string_view text) {
        return whole<int32_t>(text, Form::Padded);
    }
    static std::optional<int64_t> toInt64(std::string_view text) {
        return whole<int64_t>(text, Form::Padded);
    }

  private:
    static std::string_view trimmed(std::string_view text) {
        constexpr std::string_view blanks = " \t\n\r\v\f";
        const auto first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos) return {};
        return text.substr(first, text.find_last_not_of(blanks) - first + 1);
    }
};
