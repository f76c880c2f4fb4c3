#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/GameRotateComponent.h"

using engine::GameObject;
using engine::Vec3;

class GameRotateComponentTest : public EngineFixture {
  protected:
    // Angles after each of `steps` fixed steps.
    std::vector<float> angles(GameRotateComponent& r, int steps) {
        std::vector<float> out;
        advance(0.02);  // start
        for (int i = 0; i < steps; ++i) {
            out.push_back(r.curr_angle);
            advance(0.02);
        }
        return out;
    }
    std::shared_ptr<GameRotateComponent> make(bool autoBack, bool reverse, std::string type = "y") {
        obj = GameObject::create("spinner");
        obj->setActive(false);
        auto r = obj->addComponent<GameRotateComponent>();
        r->isAutoBack = autoBack;
        r->is_reverse = reverse;
        r->type = std::move(type);
        obj->setActive(true);
        return r;
    }
    GameObject::Ptr obj;
};

TEST_F(GameRotateComponentTest, SwingsToJustPastEachLimitThenTurns) {
    auto r = make(true, false);
    auto a = angles(*r, 300);
    EXPECT_EQ(a[0], 2);
    EXPECT_EQ(*std::max_element(a.begin(), a.end()), 92);
    EXPECT_EQ(*std::min_element(a.begin(), a.end()), -92);
    // Up to 92 (step 46), down to -92 (46 + 92 steps), up again.
    EXPECT_EQ(a[45], 92);
    EXPECT_EQ(a[46], 90);
    EXPECT_EQ(a[45 + 92], -92);
    EXPECT_EQ(a[46 + 92], -90);
    EXPECT_EQ(obj->transform().localEulerAngles, (Vec3{0, r->curr_angle, 0}));
}

TEST_F(GameRotateComponentTest, SpinsAboutTheChosenAxis) {
    struct Case {
        const char* type;
        bool reverse;
        Vec3 after3;
    } cases[] = {
        {"x", false, {6, 0, 0}},
        {"y", false, {0, 6, 0}},
        {"z", true, {0, 0, -6}},
        {"w", false, {0, 0, 0}},  // unknown axis: the angle advances, the rotation stays
    };
    for (auto& c : cases) {
        eng().reset();
        auto r = make(false, c.reverse, c.type);
        angles(*r, 2);
        EXPECT_EQ(obj->transform().localEulerAngles, c.after3) << c.type;
        EXPECT_EQ(r->curr_angle, c.reverse ? -6 : 6) << c.type;
    }
}

TEST_F(GameRotateComponentTest, ReverseWithSwingKeepsTurningDown) {
    auto r = make(true, true);
    auto a = angles(*r, 200);
    EXPECT_EQ(a.back(), -400);
    EXPECT_TRUE(r->curr_is_tomax);
}
