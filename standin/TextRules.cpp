#include "standin/TextRules.h"

#include <charconv>

namespace standin {

std::optional<int64_t> wholeNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    int64_t n = 0;
    auto r = std::from_chars(text->data(), text->data() + text->size(), n);
    if (r.ec != std::errc{} || r.ptr != text->data() + text->size()) return std::nullopt;
    return n;
}

bool sameSecret(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace standin
