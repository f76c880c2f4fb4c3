/*
 * Checks how the texture cache shares, ages and drops what it loads, using small PNG files written
 * by the tests and an offscreen 64 × 64 screen. Asking for a sprite or a scaled copy marks it as
 * drawn, and sweep ends a frame, so loops of the two stand in for frames on screen. Counts are
 * read before a dropped sprite is asked for again, because asking loads it anew.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/sdl/TextureCache.h"

namespace {

// A picture whose left half is red and right half blue.
bool writeHalves(const std::filesystem::path& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    // The right half takes what the division leaves over, so an odd width is still fully covered:
    // a width of 5 gives 2 red and 3 blue columns.
    SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

uint32_t pixelAt(SDL_Renderer* r, int x, int y) {
    SDL_Rect one{x, y, 1, 1};
    uint32_t p = 0;
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    // Drops the alpha byte, so results compare directly with 0xRRGGBB values.
    return p & 0xFFFFFF;
}

}  // namespace

// Sprites scaled to the size they are drawn at: one copy per size, kept while it is drawn,
// with the picture scaled the right way round.
TEST(TextureCache, SizedCopiesComeOncePerSizeAndGoWhenNoLongerDrawn) {
    TempDir dir;
    const auto file = dir.path() / "halves.png";
    ASSERT_TRUE(writeHalves(file, 16, 16));
    std::string why;
    auto screen = engine::sdl::SdlScreen::openOffscreen(64, 64, why);
    ASSERT_NE(screen, nullptr) << why;
    {
        // Declared after the screen, the cache is destroyed before it, while the renderer it was
        // given still exists.
        engine::sdl::TextureCache cache(screen->renderer(), nullptr);
        engine::sdl::Texture sprite = cache.sprite(file);
        ASSERT_NE(sprite.texture, nullptr);
        // Asked for at its own 16 × 16, the sprite comes back as it is. No copy is made, which is
        // why the count below is 2 and not 3.
        EXPECT_EQ(cache.sized(sprite, 16, 16).texture, sprite.texture);

        engine::sdl::Texture wide = cache.sized(sprite, 40, 20);
        ASSERT_NE(wide.texture, nullptr);
        EXPECT_NE(wide.texture, sprite.texture);
        int w = 0, h = 0;
        SDL_QueryTexture(wide.texture, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 40);
        EXPECT_EQ(h, 20);
        EXPECT_EQ(wide.width, 40);
        EXPECT_EQ(wide.height, 20);
        EXPECT_EQ(cache.sized(sprite, 40, 20).texture, wide.texture);
        // Same area as the wide copy but with the sides swapped, so a cache that told sizes apart
        // by area alone would fail here.
        engine::sdl::Texture tall = cache.sized(sprite, 20, 40);
        EXPECT_NE(tall.texture, wide.texture);
        EXPECT_EQ(cache.sizedCount(), 2u);

        SDL_SetRenderDrawColor(screen->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(screen->renderer());
        SDL_Rect at{0, 0, 40, 20};
        SDL_RenderCopy(screen->renderer(), wide.texture, nullptr, &at);
        // In the 40 wide copy the halves meet at x 20: 19 is the last red column and 20 the first
        // blue one. Row 25 lies below the 20 high copy and keeps the clear colour.
        EXPECT_EQ(pixelAt(screen->renderer(), 2, 10), 0xFF0000u);
        EXPECT_EQ(pixelAt(screen->renderer(), 19, 10), 0xFF0000u);
        EXPECT_EQ(pixelAt(screen->renderer(), 20, 10), 0x0000FFu);
        EXPECT_EQ(pixelAt(screen->renderer(), 38, 10), 0x0000FFu);
        EXPECT_EQ(pixelAt(screen->renderer(), 38, 25), 0u);

        // Drawn on: kept; then no longer: dropped, the sprite itself stays.
        for (int frame = 0; frame < 100; ++frame) {
            // Asking for the 40 × 20 copy before each sweep keeps it in use. The 20 × 40 copy is
            // not asked for again, so it ages out and one copy is left.
            cache.sized(sprite, 40, 20);
            cache.sweep();
        }
        EXPECT_EQ(cache.sizedCount(), 1u);
        for (int frame = 0; frame < 100; ++frame) cache.sweep();
        EXPECT_EQ(cache.sizedCount(), 0u);
        // Read before the call to sprite below, which would load a dropped sprite again and hide
        // the loss.
        EXPECT_EQ(cache.spriteCount(), 1u);
        EXPECT_EQ(cache.sprite(file).texture, sprite.texture);
    }
}

// A sprite no longer drawn goes after a while (with its scaled copies), one still drawn
// stays; asked for again, the gone one is read anew.
TEST(TextureCache, SpritesNoLongerDrawnAreDroppedAndReadAgainWhenAskedFor) {
    TempDir dir;
    const auto kept = dir.path() / "kept.png", gone = dir.path() / "gone.png";
    ASSERT_TRUE(writeHalves(kept, 16, 16));
    // A different size from the kept picture, so the width of 8 checked at the end shows that the
    // right file was read again.
    ASSERT_TRUE(writeHalves(gone, 8, 8));
    std::string why;
    auto screen = engine::sdl::SdlScreen::openOffscreen(64, 64, why);
    ASSERT_NE(screen, nullptr) << why;
    engine::sdl::TextureCache cache(screen->renderer(), nullptr);
    engine::sdl::Texture keptTex = cache.sprite(kept);
    engine::sdl::Texture goneTex = cache.sprite(gone);
    ASSERT_NE(keptTex.texture, nullptr);
    ASSERT_NE(goneTex.texture, nullptr);
    cache.sized(goneTex, 30, 30);
    EXPECT_EQ(cache.sizedCount(), 1u);
    // Runs 60 sweeps past the age limit, so the test does not hang on the exact sweep in which the
    // sprite goes.
    const uint64_t frames = engine::sdl::TextureCache::kSpriteMaxAge + 60;
    for (uint64_t frame = 0; frame < frames; ++frame) {
        EXPECT_EQ(cache.sprite(kept).texture, keptTex.texture);
        cache.sweep();
    }
    EXPECT_EQ(cache.spriteCount(), 1u);
    EXPECT_EQ(cache.sizedCount(), 0u);
    engine::sdl::Texture again = cache.sprite(gone);
    // The texture is not compared with goneTex: that one has been dropped, and a new texture may
    // be given the same address.
    ASSERT_NE(again.texture, nullptr);
    EXPECT_EQ(again.width, 8);
    EXPECT_EQ(cache.spriteCount(), 2u);
}

// Over its budget, the cache lets go of the sprites drawn longest ago first, and never of
// one drawn in the frame just ended, however far over the budget that one alone is.
TEST(TextureCache, SpritesBeyondTheBudgetGoOldestFirstButNeverOneStillDrawn) {
    TempDir dir;
    const auto onScreen = dir.path() / "screen.png", older = dir.path() / "older.png",
               newer = dir.path() / "newer.png";
    for (const auto& f : {onScreen, older, newer}) ASSERT_TRUE(writeHalves(f, 32, 32));
    std::string why;
    auto screen = engine::sdl::SdlScreen::openOffscreen(64, 64, why);
    ASSERT_NE(screen, nullptr) << why;
    engine::sdl::TextureCache cache(screen->renderer(), nullptr);
    // Four bytes a pixel: 4096 bytes for one sprite, so the budget of 8192 holds exactly two.
    const size_t one = 32 * 32 * 4;
    cache.setSpriteBudget(2 * one);
    // Plays n frames with onScreen drawn in each, plus a second sprite unless the pointer is null.
    auto frames = [&](int n, const std::filesystem::path* alsoDrawn) {
        for (int i = 0; i < n; ++i) {
            cache.sprite(onScreen);
            if (alsoDrawn) cache.sprite(*alsoDrawn);
            cache.sweep();
        }
    };
    frames(40, &older);
    // Loading the third sprite brings the total to 12288 bytes. By then older has gone undrawn the
    // longest, so it is the one to go.
    frames(40, &newer);
    EXPECT_EQ(cache.spriteCount(), 2u) << "three sprites over a budget of two";
    EXPECT_EQ(cache.spriteBytes(), 2 * one);
    // Fetched to remember its texture. In the 30 frames that follow newer is not drawn, yet it
    // stays, since two sprites fit the budget.
    const engine::sdl::Texture newerTex = cache.sprite(newer);
    frames(30, nullptr);
    EXPECT_EQ(cache.sprite(newer).texture, newerTex.texture) << "the newer one stayed";
    EXPECT_EQ(cache.spriteCount(), 2u);

    // 2048 bytes is less than onScreen alone needs. The undrawn newer is dropped, while onScreen
    // stays over the budget because each frame draws it.
    cache.setSpriteBudget(one / 2);
    frames(30, nullptr);
    EXPECT_EQ(cache.spriteCount(), 1u) << "the one drawn every frame stays";
    EXPECT_NE(cache.sprite(onScreen).texture, nullptr);
}
