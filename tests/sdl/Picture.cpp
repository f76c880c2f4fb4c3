/*
 * Loads image files into one tightly packed RGBA buffer and answers colour checks on it. Rows are
 * stored top first as SDL gives them, and at() turns the y-up points of callers into that order.
 */
#include "Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

Picture Picture::load(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) return p;
    // On a little-endian machine this format lays the bytes out as r, g, b, a, the order at()
    // reads.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!c) return p;
    p.width_ = c->w;
    p.height_ = c->h;
    p.rgba_.resize(size_t(c->w) * size_t(c->h) * 4);
    // Copied row by row since a surface's pitch may exceed width * 4.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(p.rgba_.data() + size_t(y) * c->w * 4, static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                    size_t(c->w) * 4);
    SDL_FreeSurface(c);
    return p;
}

Rgba Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // In a picture 640 high, y = 0 reads stored row 639 and y = 639 reads row 0.
    const uint8_t* p = rgba_.data() + (size_t(height_ - 1 - y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool Picture::near(int x, int y, Rgba e, int tol) const {
    Rgba c = at(x, y);
    // The bounds are tested again because at() gives zeros outside the picture, which would pass
    // for black.
    return x >= 0 && y >= 0 && x < width_ && y < height_ && std::abs(c.r - e.r) <= tol &&
           std::abs(c.g - e.g) <= tol && std::abs(c.b - e.b) <= tol;
}

std::string Picture::describe(int x, int y) const {
    Rgba c = at(x, y);
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + std::to_string(c.r) + "," +
           std::to_string(c.g) + "," + std::to_string(c.b);
}

bool writeSolidPng(const std::filesystem::path& file, Rgba color, int size) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}
