/*
 * Checks how a rectangle is fitted to the 750 x 1334 design frame for several screen shapes. Each
 * case sets the screen and the scaling rule, wakes an inactive object that carries the component,
 * and reads the resulting size.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/AutoUIResizeComponent.h"
#include "core/GameConfig.h"

using engine::GameObject;

class AutoUIResizeComponentTest : public EngineFixture {
  protected:
    void TearDown() override {
        // The rule is a static shared by the whole process, so it is set back for later tests.
        GameConfig::isFllowerWidth = true;
        EngineFixture::TearDown();
    }
};

TEST_F(AutoUIResizeComponentTest, SizesTheRectangleToTheDesignFrame) {
    struct Case {
        const char* what;
        int screenW, screenH;
        bool followWidth, fromAllScale;
        engine::Vec2 before;  // size of the rectangle before waking
        bool stretched;       // anchored to all four sides of its parent
        float wantW, wantH;
    };
    // The width rule fixes 750 and derives the height: 1080 / 750 = 1.44 and 1920 / 1.44 =
    // 1333.33. The height rule fixes 1334: 2048 / 1334 = 1.5352 and 1536 / 1.5352 = 1000.5. From
    // all scale, 1500 x 300 becomes 750 wide and 300 * 1500 / 750 = 600 high.
    std::vector<Case> cases = {
        {"tall phone, width rule", 1080, 1920, true, false, {100, 100}, false, 750, 1333.3334f},
        {"design screen", 750, 1334, true, false, {100, 100}, false, 750, 1334},
        {"wide tablet, width rule", 1536, 2048, true, false, {100, 100}, false, 750, 1000},
        {"tall phone, height rule", 1080, 1920, false, false, {100, 100}, false, 750.375f, 1334},
        {"wide tablet, height rule", 1536, 2048, false, false, {100, 100}, false, 1000.5f, 1334},
        {"from all scale", 1080, 1920, true, true, {1500, 300}, false, 750, 600},
        {"stretched over its parent", 1080, 1920, true, false, {0, 0}, true, 750, 1333.3334f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng().reset();
        eng().setScreenSize(c.screenW, c.screenH);
        GameConfig::isFllowerWidth = c.followWidth;
        auto parent = GameObject::create("root");
        auto o = GameObject::create("frame", parent.get());
        // Kept inactive until every input is set, because the component does its sizing on waking.
        o->setActive(false);
        auto& t = o->transform();
        // With stretched anchors sizeDelta is relative to the parent's size, so the checks read
        // the effective rectangle instead.
        if (c.stretched) t.anchorMin = {0, 0}, t.anchorMax = {1, 1};
        t.sizeDelta = c.before;
        auto resize = o->addComponent<AutoUIResizeComponent>();
        resize->isFromAllScale = c.fromAllScale;
        o->setActive(true);
        EXPECT_NEAR(o->rectWidth(), c.wantW, 1e-2);
        EXPECT_NEAR(o->rectHeight(), c.wantH, 1e-2);
        // Both rates are recorded whichever rule is in use.
        EXPECT_FLOAT_EQ(resize->_widthRate, c.screenW / 750.f);
        EXPECT_FLOAT_EQ(resize->_hightRate, c.screenH / 1334.f);
    }
}
