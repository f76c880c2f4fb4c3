#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "EngineFixture.h"
#include "ScreenShot.h"
#include "UiScene.h"
#include "engine/ui/Image.h"

// A shot is the whole screen at its own size, drawn as the client draws it, and it lands in
// REELCITY_SCREENS_DIR when that is set.
class ScreenShotTest : public EngineFixture {};

TEST_F(ScreenShotTest, DrawsTheSceneAtTheScreensSizeIntoTheFolderAskedFor) {
    TempDir dir;
    ASSERT_EQ(setenv("REELCITY_SCREENS_DIR", dir.path().c_str(), 1), 0);
    auto sdl = ScreenShot::startHeadless(540, 960);
    engine::GameObject* root = UiScene::canvas("W");
    UiScene::image(root, "red", {-135, 0}, {270, 960})
        ->getComponent<engine::ui::Image>()
        ->setColor({1, 0, 0, 1});

    Picture p = ScreenShot::take(*sdl, "sample");
    unsetenv("REELCITY_SCREENS_DIR");

    ASSERT_EQ(p.width(), 540);
    ASSERT_EQ(p.height(), 960);
    EXPECT_TRUE(p.near(100, 480, {255, 0, 0, 255})) << p.describe(100, 480);
    EXPECT_FALSE(p.near(400, 480, {255, 0, 0, 255}, 60)) << p.describe(400, 480);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "sample.png"));
}
