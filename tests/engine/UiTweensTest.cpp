/*
 * Steps fill, fade and colour tweens with the fixture's advance() and reads the component between
 * steps, mostly just before and just after a tween should end. Sequences are checked for the order
 * of their parts and for callbacks that wait until the last part is done. The final test covers a
 * target destroyed mid-tween and one that was null from the start.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Owner;
namespace tween = engine::tween;
namespace ui = engine::ui;
using tween::Ease;

namespace {

class UiTweensTest : public EngineFixture {};

TEST_F(UiTweensTest, AProgressBarFillsThenItsSequenceCallsBack) {
    auto bar = GameObject::create("prograssbar")->addComponent<ui::Image>();
    bar->setFillAmount(0);
    bool filled = false;
    auto s = tween::sequence(Owner::none());
    s.append(tween::fillAmount(bar.get(), 1, 0.5)).appendCallback([&] { filled = true; });
    advance(0.48);
    // After 0.48 of 0.5 seconds 96% of the time has passed. The bounds leave room for an ease but
    // still demand an unfinished fill.
    EXPECT_GT(bar->fillAmount(), 0.9f);
    EXPECT_LT(bar->fillAmount(), 1.f);
    EXPECT_FALSE(filled);
    advance(0.02);
    EXPECT_EQ(bar->fillAmount(), 1.f);
    EXPECT_TRUE(filled);
}

TEST_F(UiTweensTest, FadeChangesOnlyAlphaAndColourBlendsEveryChannel) {
    auto img = GameObject::create("panel")->addComponent<ui::Image>();
    auto txt = GameObject::create("label")->addComponent<ui::Text>();
    img->setColor({0.2f, 0.4f, 0.6f, 0});
    txt->setColor({0, 0, 0, 1});
    // Linear makes the halfway values plain: this alpha goes from 0 to 0.5, and the text's green
    // from 0 to 0.25.
    tween::fade(img.get(), 1, 1).setEase(Ease::Linear);
    tween::color(txt.get(), Color{1, 0.5f, 0, 0}, 1).setEase(Ease::Linear);
    advance(0.5);
    Color c = img->color();
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5);
    Color t = txt->color();
    EXPECT_NEAR(t.r, 0.5f, 1e-5);
    EXPECT_NEAR(t.g, 0.25f, 1e-5);
    EXPECT_NEAR(t.b, 0, 1e-5);
    EXPECT_NEAR(t.a, 0.5f, 1e-5);
}

TEST_F(UiTweensTest, AFadeInHoldFadeOutSequenceEndsAfterItsParts) {
    auto border = GameObject::create("sys_msg_border")->addComponent<ui::Image>();
    border->setColor({1, 1, 1, 0});
    int closed = 0;
    auto s = tween::sequence(Owner::none());
    // The first fade is almost instant and the second runs from 1 to 1, so it just spends a
    // second. Together the parts last 2.001 seconds; the checks fall at 0.02, 1, 1.5 and 2.02.
    s.append(tween::fade(border.get(), 1, 0.001))
        .append(tween::fade(border.get(), 1, 1))
        .append(tween::fade(border.get(), 0, 1))
        .appendCallback([&] { ++closed; });
    advance(0.02);
    EXPECT_EQ(border->color().a, 1);
    advance(0.98);
    EXPECT_EQ(border->color().a, 1);  // the hold
    advance(0.5);
    EXPECT_GT(border->color().a, 0);
    EXPECT_EQ(closed, 0);
    advance(0.52);
    EXPECT_EQ(border->color().a, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(UiTweensTest, ADestroyedGraphicStopsItsTween) {
    auto obj = GameObject::create("img");
    auto img = obj->addComponent<ui::Image>();
    img->setFillAmount(0);
    int done = 0;
    auto t = tween::fillAmount(img.get(), 1, 1).onComplete(Owner::none(), [&] { ++done; });
    advance(0.2);
    GameObject::destroy(img.get());  // the component alone; its object stays
    advance(0.02);                   // destroyed at the end of this frame
    // The local handle still reaches the destroyed component, so a frozen fill can be told from
    // one that keeps growing.
    float at = img->fillAmount();
    advance(1);
    EXPECT_EQ(img->fillAmount(), at);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t.active());
    EXPECT_FALSE(tween::fade(nullptr, 1, 1).valid());
    EXPECT_TRUE(log.containsError("tween fade on a missing component"));
}

}  // namespace
