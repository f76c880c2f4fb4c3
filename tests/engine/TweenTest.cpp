/*
 * Checks single tweens: timing, easing, delay, loops, pausing, ending and ownership. A tween made
 * with to() reads its start through a getter and writes through a setter, while value() is given
 * its start. The fixture supplies one float as the target and counts writes and completions, which
 * lets a test tell a tween that holds its value from one that has stopped writing. Tests advance
 * the clock in steps of 0.02 s and look at the value between advances.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

using engine::GameObject;
using engine::Owner;
namespace tween = engine::tween;
using tween::Ease;
using tween::LoopType;

namespace {

class TweenTest : public EngineFixture {
  protected:
    float x = 0;
    int completed = 0;
    int writes = 0;
    // The getter, setter and completion reach the fixture through this. The owner applies to the
    // tween alone, and the completion is counted under Owner::none().
    tween::Tween linear(float end, double seconds, Owner owner = Owner::none()) {
        return tween::to(
                   std::move(owner), [this] { return x; }, [this](float v) { x = v, ++writes; }, end, seconds)
            .setEase(Ease::Linear)
            .onComplete(Owner::none(), [this] { ++completed; });
    }
};

TEST_F(TweenTest, AFloatTweenFollowsTheClockAndCompletesOnce) {
    auto t = linear(10, 0.5);
    EXPECT_EQ(x, 0);  // nothing moves before the first frame
    EXPECT_TRUE(t.active());
    EXPECT_EQ(tween::activeCount(), 1u);
    struct Step {
        double advance;
        float x;
        int completed;
    } steps[] = {{0.1, 2, 0}, {0.2, 6, 0}, {0.18, 9.6f, 0}, {0.02, 10, 1}, {0.5, 10, 1}};
    for (auto& s : steps) {
        advance(s.advance);
        EXPECT_NEAR(x, s.x, 1e-4);
        EXPECT_EQ(completed, s.completed);
    }
    EXPECT_FALSE(t.active());
    EXPECT_EQ(tween::activeCount(), 0u);
    int before = writes;
    advance(0.1);
    EXPECT_EQ(writes, before);  // an ended tween writes nothing more
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndEasesShapeTheValue) {
    struct Case {
        std::optional<Ease> ease;
        // Halfway through, OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad 0.5 * 0.5 = 0.25, hence
        // 7.5 and 2.5 out of 10. An absent ease leaves the tween on its default.
        float atHalf;
    } cases[] = {{std::nullopt, 7.5f}, {Ease::Linear, 5}, {Ease::InQuad, 2.5f}, {Ease::InOutSine, 5}};
    for (auto& c : cases) {
        float v = 0;
        auto t = tween::to(
            Owner::none(), [&] { return v; }, [&](float nv) { v = nv; }, 10.f, 1.0);
        if (c.ease) t.setEase(*c.ease);
        advance(0.5);
        EXPECT_NEAR(v, c.atHalf, 1e-4);
        // Half a second of the tween is left, and its functions refer to v, which ends with this
        // pass of the loop.
        t.kill();
    }
}

TEST_F(TweenTest, TheStartIsReadWhenTheTweenStartsAfterItsDelay) {
    auto t = linear(10, 0.4).setDelay(0.2);
    advance(0.1);
    EXPECT_EQ(writes, 0);
    x = 6;  // changed during the delay: the tween starts from here
    advance(0.1 + 0.2);
    // 0.4 s after creation the tween is 0.2 s past its delay, halfway from 6 to 10. A start read
    // at creation would have given 5.
    EXPECT_NEAR(x, 8, 1e-4);
    advance(0.2);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(completed, 1);
    // The duration includes the delay: 0.2 + 0.4.
    EXPECT_NEAR(t.duration(), 0.6, 1e-9);
}

TEST_F(TweenTest, ValueTweensRunFromAFixedStart) {
    std::vector<float> seen;
    tween::value(Owner::none(), 100.f, 200.f, 0.1, [&](float v) { seen.push_back(v); }).setEase(Ease::Linear);
    advance(0.1);
    ASSERT_EQ(seen.size(), 5u);
    // The first write comes after one frame, 0.02 of 0.1 s, so it is 120; the start value of 100
    // is not written.
    EXPECT_NEAR(seen.front(), 120, 1e-3);
    EXPECT_EQ(seen.back(), 200);
    engine::Vec3 p;
    tween::value(Owner::none(), engine::Vec3{0, 0, 0}, engine::Vec3{2, 4, 6}, 0.2,
                 [&](const engine::Vec3& v) { p = v; })
        .setEase(Ease::Linear);
    advance(0.1);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
}

TEST_F(TweenTest, KillStopsWithoutCompletingCompleteJumpsToTheEnd) {
    auto killed = linear(10, 1);
    advance(0.5);
    killed.kill();
    advance(1);
    EXPECT_NEAR(x, 5, 1e-4);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(killed.active());

    auto done = linear(20, 1);
    advance(0.5);
    EXPECT_NEAR(x, 12.5f, 1e-4);  // from 5 to 20
    // Complete writes the end value and runs the completion inside the call, with no frame needed.
    done.complete();
    EXPECT_EQ(x, 20);
    EXPECT_EQ(completed, 1);
    done.complete();  // a second complete or kill does nothing
    done.kill();
    advance(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tween::activeCount(), 0u);
}

TEST_F(TweenTest, PauseHoldsTheTween) {
    auto t = linear(10, 0.2);
    advance(0.1);
    t.pause();
    EXPECT_FALSE(t.playing());
    // Much longer than the 0.2 s tween, so time counted during the pause would have ended it.
    // After play, the remaining 0.1 s is still needed.
    advance(1);
    EXPECT_NEAR(x, 5, 1e-4);
    t.play();
    advance(0.1);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ATweenDiesWithItsOwnerWithoutCompleting) {
    struct Case {
        const char* what;
        bool byComponent;
    } cases[] = {{"object", false}, {"component", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        completed = 0;
        auto obj = GameObject::create("target");
        auto comp = obj->addComponent<engine::Component>();
        auto t = linear(10, 1, c.byComponent ? Owner(comp) : Owner(obj));
        advance(0.2);
        GameObject::destroy(obj.get());
        advance(0.02);  // the destroy happens at the end of this frame
        // Counted after the frame that carries out the destroy, since the tween may still write
        // during that frame.
        int before = writes;
        advance(1);
        EXPECT_EQ(writes, before);
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(t.active());
        t.complete();  // a dead target is not written to even on complete
        EXPECT_EQ(writes, before);
        EXPECT_EQ(completed, 0);
    }
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndlessLoopsNeverComplete) {
    struct Sample {
        double at;
        float x;
    };
    // With cycles of 0.2 s, three restarts end at 0.6 s and hold 10, while two yoyo cycles end
    // back at 0. The endless yoyo has done 50 cycles at 10.0 s, an even number, so it stands at 0
    // and is on its way out at 10.1 s. A loop count of 0 plays once.
    struct Case {
        int loops;
        LoopType type;
        std::vector<Sample> samples;  // cumulative times
        int completedAtEnd;
    } cases[] = {
        {3, LoopType::Restart, {{0.1, 5}, {0.3, 5}, {0.6, 10}, {0.7, 10}}, 1},
        {2, LoopType::Yoyo, {{0.1, 5}, {0.2, 10}, {0.3, 5}, {0.4, 0}, {0.6, 0}}, 1},
        {-1, LoopType::Yoyo, {{0.1, 5}, {0.3, 5}, {10.0, 0}, {10.1, 5}}, 0},
        {0, LoopType::Restart, {{0.1, 5}, {0.2, 10}, {0.4, 10}}, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.loops);
        x = 0;
        completed = 0;
        auto t = linear(10, 0.2).setLoops(c.loops, c.type);
        double now = 0;
        for (auto& s : c.samples) {
            // Sample times count from the start of the case, so the clock moves by the difference
            // to the previous one.
            advance(s.at - now);
            now = s.at;
            EXPECT_NEAR(x, s.x, 1e-3) << "at " << s.at;
        }
        EXPECT_EQ(completed, c.completedAtEnd);
        // The endless case would otherwise go on writing to x during the next case.
        t.kill();
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenFinishesItsCurrentCycle) {
    auto t = linear(10, 0.2).setLoops(-1, LoopType::Yoyo);
    advance(0.3);  // half-way back in the second cycle
    EXPECT_NEAR(x, 5, 1e-3);
    t.complete();
    // The second yoyo cycle runs back towards the start, so its end is 0 and not the target of 10.
    EXPECT_NEAR(x, 0, 1e-3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.active());
}

TEST_F(TweenTest, ResetDropsEveryTweenAndSettingsAfterTheStartAreRefused) {
    auto t = linear(10, 1);
    advance(0.1);
    t.setDelay(5);  // too late: logged and ignored
    EXPECT_TRUE(log.containsError("setDelay"));
    // A reset ends the tween without running its completion, and x stays where it was.
    eng().reset();
    EXPECT_EQ(tween::activeCount(), 0u);
    EXPECT_FALSE(t.active());
    float before = x;
    advance(1);
    EXPECT_EQ(x, before);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ATweenMadeByACallbackStartsInTheNextFrame) {
    std::vector<uint64_t> frames;
    linear(1, 0.02).onComplete(Owner::none(), [&] {
        frames.push_back(eng().frameCount());
        tween::value(Owner::none(), 0.f, 1.f, 0.02, [&](float) { frames.push_back(eng().frameCount()); });
    });
    advance(0.1);
    // The first tween ends in frame 1. The one made by its completion lasts a single frame and
    // writes once, in frame 2, so it is not advanced in the pass that created it.
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
}

TEST_F(TweenTest, AThrowingSetterIsLoggedAndOtherTweensGoOn) {
    tween::value(Owner::none(), 0.f, 1.f, 0.1, [](float) { throw std::runtime_error("setter broke"); });
    // Runs beside the failing tween for the same 0.1 s and must still reach its end.
    auto t = linear(10, 0.1);
    advance(0.1);
    EXPECT_TRUE(log.containsError("setter broke"));
    EXPECT_EQ(x, 10);
}

}  // namespace

TEST_F(TweenTest, ACompletionOfAnOwnerThatIsGoneDoesNotRunWhileTheTweenFinishes) {
    auto token = std::make_shared<int>(0);
    int ownCompletions = 0;
    auto t = tween::to(
                 Owner::none(), [this] { return x; }, [this](float v) { x = v; }, 10.f, 0.2)
                 .onComplete(Owner::token(token), [&] { ++ownCompletions; });
    advance(0.1);
    token.reset();
    advance(0.2);
    EXPECT_EQ(x, 10);  // the tween's own owner lives: it ran to its end
    EXPECT_EQ(ownCompletions, 0);
    EXPECT_FALSE(t.active());
}
