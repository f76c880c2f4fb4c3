/*
 * Checks the tween helpers that write to an object's transform, and the Path class behind movement
 * along points. Each helper takes an object, a target and a duration, reads its start from the
 * transform and writes back to that transform as frames advance. The object also acts as the
 * tween's owner, so destroying it ends the tween and a sequence that contains it. Path is tested
 * without the engine, since it only maps a fraction from 0 to 1 to a position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

using engine::GameObject;
using engine::Owner;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;
using tween::Ease;

namespace {

class TransformTweensTest : public EngineFixture {};

// Compares each axis by absolute difference. A failure is reported at the lines in here, so a
// caller that loops over cases needs SCOPED_TRACE to show which one failed.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Half a second into a one second linear tween, each value is midway between its start and its
// target. The position starts at {2, 2, 2} and the anchor at {4, 0}, so localMove to {10, 20, 30}
// gives {6, 11, 16} and anchorPos to {0, 10} gives {2, 5}.
TEST_F(TransformTweensTest, EachHelperMovesItsOwnFieldOnly) {
    struct Case {
        const char* name;
        std::function<tween::Tween(GameObject*)> make;
        std::function<void(const Transform&)> checkHalf;
    } cases[] = {
        {"scale", [](GameObject* o) { return tween::scale(o, 3.f, 1); },
         [](const Transform& t) {
             expectNear(t.localScale, {2, 2, 2});
         }},
        {"localMove",
         [](GameObject* o) {
             return tween::localMove(o, {10, 20, 30}, 1);
         },
         [](const Transform& t) {
             expectNear(t.localPosition, {6, 11, 16});
         }},
        {"localMoveY", [](GameObject* o) { return tween::localMoveY(o, 12, 1); },
         [](const Transform& t) {
             expectNear(t.localPosition, {2, 7, 2});
         }},
        {"localMoveX", [](GameObject* o) { return tween::localMoveX(o, 0, 1); },
         [](const Transform& t) {
             expectNear(t.localPosition, {1, 2, 2});
         }},
        {"anchorPosY", [](GameObject* o) { return tween::anchorPosY(o, -500, 1); },
         [](const Transform& t) {
             EXPECT_NEAR(t.anchoredPosition.x, 4, 1e-4);
             EXPECT_NEAR(t.anchoredPosition.y, -250, 1e-3);
         }},
        {"anchorPos",
         [](GameObject* o) {
             return tween::anchorPos(o, {0, 10}, 1);
         },
         [](const Transform& t) {
             EXPECT_NEAR(t.anchoredPosition.x, 2, 1e-4);
             EXPECT_NEAR(t.anchoredPosition.y, 5, 1e-4);
         }},
        {"localRotate",
         [](GameObject* o) {
             return tween::localRotate(o, {90, 0, 0}, 1);
         },
         [](const Transform& t) {
             expectNear(t.localEulerAngles, {45, 0, 0});
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto obj = GameObject::create("obj");
        obj->transform().localPosition = {2, 2, 2};
        obj->transform().anchoredPosition = {4, 0};
        // The midpoints in the table hold for linear easing only; the default ease would already
        // be three quarters of the way there.
        auto t = c.make(obj.get()).setEase(Ease::Linear);
        advance(0.5);
        c.checkHalf(obj->transform());
        // Untouched fields keep their values.
        if (std::string(c.name) != "scale") expectNear(obj->transform().localScale, {1, 1, 1});
        // Searching backwards from position 0 can match only at the start of the name, so this
        // skips localMove, localMoveX and localMoveY, which do change the position.
        if (std::string(c.name).rfind("localMove", 0) != 0)
            expectNear(obj->transform().localPosition, {2, 2, 2});
        advance(0.5);
        EXPECT_FALSE(t.active());
        // The destroy is deferred, so one more frame clears this object away before the next case
        // makes its own.
        GameObject::destroy(obj.get());
        advance(0.02);
    }
}

TEST_F(TransformTweensTest, ADestroyedObjectStopsItsTweensAndSequences) {
    auto obj = GameObject::create("item");
    auto raw = obj.get();
    int done = 0;
    auto t = tween::scale(raw, 2.f, 1).onComplete(Owner::none(), [&] { ++done; });
    // The sequence has no owner itself. It must end because the tweens inside it belong to the
    // object.
    auto s = tween::sequence(Owner::none());
    s.append(tween::localMoveY(raw, 15, 0.01))
        .append(tween::localMoveY(raw, 0, 0.25))
        .onComplete(Owner::none(), [&] { ++done; });
    // At 0.1 s the 0.01 s step is over and the 0.25 s one is running, so the object goes away in
    // the middle of a step.
    advance(0.1);
    // Gone at once, with nothing else holding the object.
    GameObject::destroyImmediate(raw);
    obj.reset();
    advance(1);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t.active());
    EXPECT_FALSE(s.active());
    EXPECT_EQ(tween::activeCount(), 0u);
}

TEST_F(TransformTweensTest, APressShrinkKilledEarlyLeavesTheScaleWhereItIsSet) {
    auto button = GameObject::create("button");
    Vec3 startScale{1, 1, 1};
    auto press = tween::scale(button.get(), Vec3{0.9f, 0.9f, 0.9f}, 0.2);
    advance(0.1);
    EXPECT_LT(button->transform().localScale.x, 1.f);
    press.kill();
    button->transform().localScale = startScale;
    advance(0.2);
    // Exact equality is meant here: a single further write by the killed tween, which had 0.1 s
    // left, would change the scale.
    EXPECT_EQ(button->transform().localScale, startScale);
}

TEST_F(TransformTweensTest, PopInAndCloseScaleSequences) {
    auto root = GameObject::create("window");
    root->transform().localScale = {0, 0, 0};
    auto pop = tween::sequence(Owner::none());
    pop.append(tween::scale(root.get(), 1.05f, 0.35)).append(tween::scale(root.get(), 1.f, 0.05));
    // The first step ends at 0.35 s, between two frames. At 0.34 s the scale is close to 1.05 but
    // not there yet, hence the wide tolerance; at 0.4 s both steps are over and the scale is 1.
    advance(0.34);
    EXPECT_NEAR(root->transform().localScale.x, 1.05f, 0.01f);
    advance(0.06);
    expectNear(root->transform().localScale, {1, 1, 1}, 1e-6f);

    bool closed = false;
    auto close = tween::sequence(Owner::none());
    close.append(tween::scale(root.get(), 1.05f, 0.1))
        .append(tween::scale(root.get(), 0.3f, 0.05))
        .appendCallback([&] { closed = true; });
    // The steps take 0.15 s together, so the callback has not run at 0.14 s and runs in the frame
    // that reaches 0.16 s. The scale still ends on 0.3 although that frame goes past the end.
    advance(0.14);
    EXPECT_FALSE(closed);
    advance(0.02);
    EXPECT_TRUE(closed);
    expectNear(root->transform().localScale, {0.3f, 0.3f, 0.3f}, 1e-6f);
}

TEST_F(TransformTweensTest, APathTweenStartsWhereTheObjectIsAndEndsOnTheLastPoint) {
    auto obj = GameObject::create("coin");
    obj->transform().localPosition = {0, 0, 0};
    // The object's own position becomes the first point of the path, so the two points given make
    // two legs of 10 units each.
    auto t = tween::localPath(obj.get(), {{10, 0, 0}, {10, 10, 0}}, 1, tween::PathType::Linear)
                 .setEase(Ease::Linear);
    advance(0.26);  // 0.26 s = 5.2 of 20 length units: on the first leg
    expectNear(obj->transform().localPosition, {5.2f, 0, 0});
    advance(0.5);  // 0.76 s = 15.2 units: 5.2 up the second leg
    expectNear(obj->transform().localPosition, {10, 5.2f, 0});
    advance(0.24);
    expectNear(obj->transform().localPosition, {10, 10, 0}, 1e-6f);
    EXPECT_FALSE(t.active());
}

TEST(PathTest, CatmullRomPassesThroughEveryPointAtConstantSpeed) {
    std::vector<Vec3> pts{{0, 0, 0}, {100, 50, 0}, {200, 0, 30}};
    tween::Path path(pts, tween::PathType::CatmullRom, 10);
    expectNear(path.at(0), pts[0]);
    expectNear(path.at(1), pts[2]);
    // The middle point is a sample of the curve.
    float closest = 1e9f;
    // The straight lines between the points add up to about 228 units, so 1000 steps lie roughly a
    // quarter of a unit apart. A curve through the middle point must therefore have a sample well
    // within the half unit allowed.
    for (int i = 0; i <= 1000; ++i) {
        Vec3 d = path.at(i / 1000.f) - pts[1];
        closest = std::min(closest, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
    }
    EXPECT_LT(closest, 0.5f);
    // Equal steps of the fraction cover equal distances.
    auto dist = [](Vec3 a, Vec3 b) {
        Vec3 d = b - a;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    };
    float first = dist(path.at(0.1f), path.at(0.2f));
    float later = dist(path.at(0.6f), path.at(0.7f));
    EXPECT_NEAR(first, later, first * 0.02f);
    // A tenth of the fraction should cover a tenth of the length. The chord measured here is
    // slightly shorter than the curve between its ends, which the tolerance has to absorb.
    EXPECT_NEAR(first, path.length() / 10, path.length() * 0.002f);

    // Degenerate paths do not divide by zero.
    tween::Path single({{1, 2, 3}}, tween::PathType::CatmullRom);
    expectNear(single.at(0.5f), {1, 2, 3});
    // Two equal points give a path of length zero, where dividing a distance by the length would
    // yield no usable number.
    tween::Path still({{1, 1, 1}, {1, 1, 1}}, tween::PathType::CatmullRom);
    expectNear(still.at(0.5f), {1, 1, 1});
    // A path without points gives the zero vector for a fraction, rather than reading a point that
    // does not exist.
    EXPECT_EQ(tween::Path().at(0.5f), Vec3{});
}

TEST_F(TransformTweensTest, AMissingObjectGivesAnEmptyTween) {
    auto t = tween::scale(nullptr, 2.f, 1);
    EXPECT_FALSE(t.valid());
    EXPECT_FALSE(t.active());
    // The calls on an empty tween do nothing, so callers need no check of their own for a missing
    // object.
    t.kill();
    t.complete();
    auto s = tween::sequence(Owner::none());
    s.append(t);
    EXPECT_TRUE(log.containsError("tween scale on a missing object"));
    EXPECT_EQ(tween::activeCount(), 1u);  // only the empty sequence
}

}  // namespace
