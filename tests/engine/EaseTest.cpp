/*
 * Checks the easing curves by value and by shape. One test compares single points with results
 * worked out from the formulas; the other two run through a list of curves and check the end
 * points, the handling of inputs outside 0 to 1, and which curves may leave that range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using engine::tween::Ease;
using engine::tween::evaluate;

namespace {

// The looping tests see only what is listed here, so a new curve has to be added by hand.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,       Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,    Ease::OutQuart,     Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InBack,       Ease::OutBack,    Ease::InOutBack, Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce,
};

TEST(EaseTest, KnownValues) {
    const float pi = 3.14159265f;
    struct Case {
        Ease ease;
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1 - std::cos(pi / 4)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, (1 - std::cos(pi / 4)) / 2},
        {Ease::OutExpo, 0.5f, 1 - 1.f / 32},
        // Back: a 10 % overshoot. OutBack peaks above 1 and InBack dips below 0.
        {Ease::OutBack, 0.5f, 1 + 2.70158f * -0.125f + 1.70158f * 0.25f},
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        // Bounce: touches 1 at the end of the first fall, then bounces lower each time.
        {Ease::OutBounce, 1 / 2.75f, 1.f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
        {Ease::InBounce, 0.5f, 1 - 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::tween::name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(evaluate(c.ease, c.t), c.want, 1e-5);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(engine::tween::name(e)));
        EXPECT_NEAR(evaluate(e, 0), 0, 1e-6);
        EXPECT_NEAR(evaluate(e, 1), 1, 1e-6);
        // Inputs out of range must give exactly 0 or 1, while the end points above may be off by
        // rounding. NaN needs its own check because every ordered comparison with it is false, so
        // a plain range test can let it through.
        EXPECT_EQ(evaluate(e, -2), 0);
        EXPECT_EQ(evaluate(e, 3), 1);
        EXPECT_EQ(evaluate(e, NAN), 0);
    }
}

TEST(EaseTest, OvershootOnlyWhereTheCurveIsMeantTo) {
    for (Ease e : kAll) {
        // Starting at 0 and 1 means the bounds move only when a sample leaves the range.
        float lo = 0, hi = 1;
        for (int i = 0; i <= 1000; ++i) {
            float v = evaluate(e, i / 1000.f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        std::string n(engine::tween::name(e));
        SCOPED_TRACE(n);
        // The exception is decided by the curve's name. Leaving the range on one side is enough,
        // since InBack only dips below 0 and OutBack only rises above 1.
        bool overshoots = n.find("Back") != std::string::npos || n.find("Elastic") != std::string::npos;
        if (overshoots)
            EXPECT_TRUE(lo < -0.01f || hi > 1.01f);
        else
            EXPECT_TRUE(lo >= -1e-6f && hi <= 1 + 1e-6f) << lo << " " << hi;
    }
    EXPECT_GT(evaluate(Ease::OutBack, 0.7f), 1.05f);
}

}  // namespace
