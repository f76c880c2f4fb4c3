/*
 * Opens one font file with SDL_ttf and measures text with it. A single TTF_Font is kept and
 * resized on demand by at(), while width() caches results by size and text. open() starts SDL_ttf
 * and the destructor ends it, so every object it creates balances its own TTF_Init.
 */
#include "engine/sdl/Fonts.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine::sdl {

std::filesystem::path Fonts::findDefault() {
    const char* places[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
        "/usr/local/share/fonts/wqy-microhei.ttc",
    };
    for (const char* p : places)
        if (std::filesystem::exists(p)) return p;
    return {};
}

std::unique_ptr<Fonts> Fonts::open(const std::filesystem::path& file, std::string& why) {
    if (file.empty() || !std::filesystem::exists(file)) {
        why = "no font file" + (file.empty() ? std::string() : " " + file.string());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        why = std::string("SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    std::unique_ptr<Fonts> fonts(new Fonts(file));
    // Loading a size now reports an unreadable file here instead of at first use.
    if (!fonts->at(16)) {
        why = "cannot read font " + file.string() + ": " + TTF_GetError();
        return nullptr;  // the destructor releases SDL_ttf
    }
    return fonts;
}

Fonts::~Fonts() {
    // The font must be closed while SDL_ttf is still running.
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

// The pointer is shared and stays owned here: a later call with another size resizes the same
// font.
TTF_Font* Fonts::at(int size) {
    size = std::clamp(size, 1, 512);
    if (!font_) {
        // Face 0 of the collection is the proportional one.
        font_ = TTF_OpenFontIndex(file_.c_str(), size, 0);
        if (!font_) {
            log::error("cannot open font " + file_.string() + ": " + TTF_GetError());
            return nullptr;
        }
        size_ = size;
    }
    if (size != size_) {
        if (TTF_SetFontSize(font_, size) != 0) {
            log::error("cannot set font " + file_.string() + " to size " + std::to_string(size) + ": " +
                       TTF_GetError());
            return nullptr;
        }
        // Set only after success, so a failed size is tried again next time.
        size_ = size;
    }
    return font_;
}

float Fonts::width(std::string_view utf8, int size) {
    if (utf8.empty() || size <= 0) return 0;
    // The newline separates the parts: size 1 with "2a" and size 12 with "a" get different keys.
    std::string key = std::to_string(size) + '\n';
    key.append(utf8);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    TTF_Font* f = at(size);
    int w = 0, h = 0;
    std::string text(utf8);
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
    // Bounds the memory by dropping the whole cache; later calls measure again.
    if (widths_.size() > 50000) widths_.clear();
    widths_.emplace(std::move(key), float(w));
    return float(w);
}

int Fonts::lineHeight(int size) {
    TTF_Font* f = at(size);
    return f ? TTF_FontHeight(f) : size;
}

}  // namespace engine::sdl
