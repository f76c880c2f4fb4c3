/*
 * Checks that a sequence plays tweens, intervals and callbacks at their places on one timeline.
 * Tests build it with append, join, insertCallback and the like, then advance the clock and
 * compare the values written and the events noted. track() makes a linear tween on a float and
 * mark() a callback, and both feed the same event list, so the order between tweens and callbacks
 * shows too. Tweens must be placed before they start, and once placed they are driven by their
 * sequence.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"

using engine::GameObject;
using engine::Owner;
namespace tween = engine::tween;
using tween::Ease;
using tween::LoopType;

namespace {

class SequenceTest : public EngineFixture {
  protected:
    std::vector<std::string> events;
    // "name@frame"; one frame is one fixed step of 0.02 s.
    std::function<void()> mark(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(eng().frameCount())); };
    }
    // The tween keeps the raw pointer, so the float must outlive it or the tween must be killed
    // first. Completion is noted under Owner::none(), so the owner passed in governs the tween
    // itself and not the note.
    tween::Tween track(float* v, float end, double seconds, std::string name, Owner owner = Owner::none()) {
        return tween::to(
                   std::move(owner), [v] { return *v; }, [v](float nv) { *v = nv; }, end, seconds)
            .setEase(Ease::Linear)
            .onComplete(Owner::none(), mark(name));
    }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksRunInTimelineOrder) {
    float a = 0, b = 0, c = 0;
    auto s = tween::sequence(Owner::none());
    s.append(track(&a, 1, 0.2, "a"))         // 0 .. 0.2
        .join(track(&b, 1, 0.1, "b"))        // 0 .. 0.1
        .appendCallback(mark("cb1"))         // 0.2
        .appendInterval(0.1)                 // end 0.3
        .append(track(&c, 1, 0.1, "c"))      // 0.3 .. 0.4
        .appendCallback(mark("cb2"))         // 0.4
        .insertCallback(0.1, mark("at0.1"))  // 0.1, after b ends
        .insertCallback(0, mark("first"))
        .onComplete(Owner::none(), mark("done"));
    EXPECT_NEAR(s.duration(), 0.4, 1e-9);
    // At 0.1 s, a is halfway through its 0.2 s, b has just ended and c has not begun, so c must
    // not have been written.
    advance(0.1);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    advance(0.5);
    // Frames are the timeline positions divided by 0.02 s: 0.1 gives 5, 0.2 gives 10 and 0.4 gives
    // 20. At equal times a tween's completion comes before the callback placed there, and the
    // sequence's own completion comes last.
    std::vector<std::string> want{"first@1", "b@5", "at0.1@5", "a@10", "cb1@10", "c@20", "cb2@20", "done@20"};
    EXPECT_EQ(events, want);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(s.active());
    EXPECT_EQ(tween::activeCount(), 0u);
}

TEST_F(SequenceTest, EachTweenReadsItsStartWhenTheSequenceReachesIt) {
    // Grow a little, then shrink: the second step starts from where the first ended.
    float scale = 1;
    auto s = tween::sequence(Owner::none());
    s.append(track(&scale, 1.05f, 0.1, "up")).appendInterval(0.1).append(track(&scale, 0.3f, 0.05, "down"));
    advance(0.1);
    EXPECT_NEAR(scale, 1.05f, 1e-5);
    advance(0.04);
    scale = 2;  // moved by someone else before the second step starts
    advance(0.08);
    // The clock is at 0.22 s and the second step began at 0.2 s, so it is 0.02 / 0.05 = 0.4 of the
    // way from 2 to 0.3, which is 1.32. A start read while building the sequence would give
    // another value.
    EXPECT_NEAR(scale, 2 + (0.3f - 2) * 0.4f, 1e-4);
    advance(0.04);
    EXPECT_NEAR(scale, 0.3f, 1e-6);
}

TEST_F(SequenceTest, ADelayedCallbackOnlySequenceRunsOnce) {
    struct Case {
        int loops;
        int runs;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}};
    // The engine is not reset between cases, so the expected frame is counted from the one in
    // which the case began. The 0.3 s delay is 15 frames, and 0.28 s stops one frame short of it.
    // A loop count of 0 behaves like 1, and with 3 the callback runs three times although each
    // cycle has no length.
    for (auto& c : cases) {
        SCOPED_TRACE(c.loops);
        events.clear();
        auto start = eng().frameCount();
        tween::sequence(Owner::none()).appendCallback(mark("cb")).setDelay(0.3).setLoops(c.loops);
        advance(0.28);
        EXPECT_TRUE(events.empty());
        advance(1);
        ASSERT_EQ(int(events.size()), c.runs);
        EXPECT_EQ(events[0], "cb@" + std::to_string(start + 15));
    }
}

TEST_F(SequenceTest, LoopingSequencesReplayTheirCallbacks) {
    float v = 0;
    auto restart = tween::sequence(Owner::none());
    restart.appendCallback(mark("start"))
        .append(track(&v, 10, 0.1, "t"))
        .appendCallback(mark("end"))
        .setLoops(2);
    advance(0.14);
    EXPECT_NEAR(v, 4, 1e-4);  // the second cycle replays the tween from its start
    advance(0.1);
    // The first cycle ends at 0.1 s, in frame 5, yet the callback at the start of the second cycle
    // runs in frame 6, once time has moved into that cycle.
    std::vector<std::string> want{"start@1", "t@5", "end@5", "start@6", "t@10", "end@10"};
    EXPECT_EQ(events, want);

    events.clear();
    v = 0;
    auto yoyo = tween::sequence(Owner::none());
    auto base = eng().frameCount();
    // 0.05 s is two and a half frames, so the callback runs in the third frame. On the way back
    // the same point is passed at 0.15 s, seven and a half frames in, which makes it the eighth.
    yoyo.append(track(&v, 10, 0.1, "t")).insertCallback(0.05, mark("mid")).setLoops(2, LoopType::Yoyo);
    advance(0.14);
    EXPECT_NEAR(v, 6, 1e-4);  // on the way back
    advance(0.1);
    EXPECT_NEAR(v, 0, 1e-4);
    // The middle callback runs on the way out and on the way back.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "mid@" + std::to_string(base + 3));
    EXPECT_EQ(events[2], "mid@" + std::to_string(base + 8));
}

TEST_F(SequenceTest, KillAndCompleteAWholeSequence) {
    float a = 0, b = 0;
    auto killed = tween::sequence(Owner::none());
    killed.append(track(&a, 1, 0.2, "a")).appendCallback(mark("cb")).append(track(&b, 1, 0.2, "b"));
    killed.onComplete(Owner::none(), mark("done"));
    advance(0.1);
    // Kill leaves a at the half it had reached, never starts b, and runs neither the callback nor
    // the completion.
    killed.kill();
    advance(1);
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 0);

    a = b = 0;
    auto done = tween::sequence(Owner::none());
    done.append(track(&a, 1, 0.2, "a")).appendCallback(mark("cb")).append(track(&b, 1, 0.2, "b"));
    done.onComplete(Owner::none(), mark("done"));
    advance(0.1);
    auto f = std::to_string(eng().frameCount());
    // Completing runs what is left in timeline order within the call itself, so the four events
    // carry the same frame number.
    done.complete();
    EXPECT_EQ(events, (std::vector<std::string>{"a@" + f, "cb@" + f, "b@" + f, "done@" + f}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRest) {
    auto s = tween::sequence(Owner::none());
    // Both callbacks sit at time 0 and are due in the same pass, so the kill has to stop that pass
    // as well as later frames.
    s.appendCallback([&] { s.kill(); })
        .appendCallback(mark("never"))
        .onComplete(Owner::none(), mark("never either"));
    advance(0.1);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, ASequenceDiesWithAnyOwnerInIt) {
    struct Case {
        const char* what;
        bool onSequence;
    } cases[] = {{"owner of a tween inside", false}, {"owner of the sequence", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        auto obj = GameObject::create("item");
        float v = 0, w = 0;
        auto inner = track(&v, 1, 0.1, "inner", c.onSequence ? Owner::none() : Owner(obj));
        auto s = tween::sequence(c.onSequence ? Owner(obj) : Owner::none());
        s.append(inner)
            .append(track(&w, 1, 0.1, "other"))
            .appendCallback(mark("cb"))
            .onComplete(Owner::none(), mark("done"));
        // The destroy takes effect at the end of the following frame, at 0.08 s. That is still
        // before the first tween ends at 0.1 s, so neither its completion nor the second tween can
        // slip through.
        advance(0.06);
        GameObject::destroy(obj.get());
        advance(1);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(w, 0);
        EXPECT_FALSE(s.active());
    }
}

TEST_F(SequenceTest, OnlyFreshTweensCanBePlacedInASequence) {
    float v = 0;
    auto started = track(&v, 1, 1, "started");
    advance(0.02);
    auto endless = track(&v, 1, 1, "endless").setLoops(-1);
    auto s = tween::sequence(Owner::none());
    // Both are refused, one because it has already run a frame and the other because an endless
    // tween has no length to place. The sequence stays at length 0.
    s.append(started).append(endless);
    EXPECT_EQ(log.count("cannot join a sequence"), 2u);
    EXPECT_EQ(s.duration(), 0);

    float w = 0;
    auto fresh = track(&w, 1, 0.1, "fresh");
    auto other = tween::sequence(Owner::none());
    other.append(fresh);
    s.append(fresh);  // already placed in another sequence
    EXPECT_EQ(log.count("cannot join a sequence"), 3u);
    // A placed tween keeps its timing, so its sequence's timeline stays right...
    fresh.setDelay(1);
    EXPECT_TRUE(log.contains("already placed in a sequence; setDelay ignored"));
    EXPECT_NEAR(other.duration(), 0.1, 1e-9);
    // ...and a placed sequence takes nothing more, so no sequence can end up inside itself.
    auto outer = tween::sequence(Owner::none());
    outer.append(other);
    other.append(outer);
    EXPECT_TRUE(log.contains("already placed in a sequence; append ignored"));
    advance(0.2);
    EXPECT_EQ(w, 1);
    // The refused tweens still run on their own and write to a local of this test, so they are
    // ended before it goes out of scope.
    endless.kill();
    started.kill();
}

TEST_F(SequenceTest, NestedSequencesAndPrependedIntervals) {
    float v = 0;
    auto inner = tween::sequence(Owner::none());
    inner.appendCallback(mark("inner start")).append(track(&v, 1, 0.1, "t"));
    auto outer = tween::sequence(Owner::none());
    outer.appendCallback(mark("outer"))
        .append(inner)
        .prependInterval(0.1)
        .onComplete(Owner::none(), mark("done"));
    EXPECT_NEAR(outer.duration(), 0.2, 1e-9);
    advance(0.3);
    std::vector<std::string> want{"outer@5", "inner start@5", "t@10", "done@10"};
    EXPECT_EQ(events, want);
}

}  // namespace
