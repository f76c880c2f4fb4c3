/*
 * Loads each listed sprite path, opens the file it resolves to and samples its alpha, so a
 * missing, tiny or nearly empty picture fails under its own path. The list is written out here, so
 * new art needs an entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Picture.h"
#include "engine/Assets.h"
#include "engine/ui/Sprite.h"

// Every sprite path that the game builds has a picture with something drawn in it.
TEST(GameArt, EverySpriteTheGameNamesIsThereAndNotBlank) {
    std::vector<std::string> paths;
    for (int i = 1; i <= 6; ++i) paths.push_back("Image/slotitems/item" + std::to_string(i));
    // The reward names of the stand-in's tables (the wheel's prizes among them).
    for (const char* r : {"coin", "gold", "spin", "spins", "power", "gold_s", "gold_m", "gold_l", "spins_s"})
        paths.push_back(std::string("Image/rewarditem/") + r);
    // Each building number has its own letter: building 2 at level 3 is Image/slotbuildings/2/b3.
    const std::string letters = "abcde";
    for (int b = 1; b <= 5; ++b)
        for (int level = 1; level <= 6; ++level)
            paths.push_back("Image/slotbuildings/" + std::to_string(b) + "/" + letters[b - 1] +
                            std::to_string(level));
    paths.push_back("Image/slotmaps/map_area_succ");
    paths.push_back("Image/slotmaps/map_area_lock");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto sprite = engine::ui::Sprite::load(path);
        // Must come before sprite->file(); a failure ends the test, leaving later paths unchecked.
        ASSERT_NE(sprite, nullptr);
        Picture p = Picture::load(sprite->file());
        ASSERT_GT(p.width(), 32);
        ASSERT_GT(p.height(), 32);
        int opaque = 0;
        for (int y = 0; y < p.height(); y += 4)
            for (int x = 0; x < p.width(); x += 4) opaque += p.at(x, y).a > 200 ? 1 : 0;
        // One pixel in sixteen is sampled; at 256 × 256, more than 4096 / 20 = 204 samples must be
        // opaque.
        EXPECT_GT(opaque, (p.width() / 4) * (p.height() / 4) / 20) << "mostly transparent";
    }
}
