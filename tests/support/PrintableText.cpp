#include "PrintableText.h"

#include <cstdint>

#include "engine/Json.h"

bool isOnePrintableLine(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t c = uint8_t(text[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
        if (c == 0xC2 && i + 1 < text.size() && uint8_t(text[i + 1]) < 0xA0) return false;
    }
    try {
        (void)engine::Json(std::string(text)).dump();  // throws on what is no valid UTF-8
    } catch (const engine::Json::exception&) {
        return false;
    }
    return true;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
