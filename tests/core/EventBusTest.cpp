/*
 * Pins down how the two event buses, the global and the model one, store listeners under string
 * keys and call them. A shared table runs the same steps on both buses and lists an outcome for
 * each, since they differ once an entry is empty or a listener of another signature is added.
 * Further tests cover when two listeners count as equal, which remove relies on, how a listener is
 * skipped once its owner is gone, and what happens when listeners change the bus, dispatch again
 * or throw. The last test uses engine components as receivers, whose end is told by their
 * destroyed state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/BaseGEManager.h"
#include "core/BaseModelEventManager.h"

using engine::Owner;

namespace {

std::string join(const std::vector<std::string>& v) {
    std::string out;
    for (auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

// The buses live for the whole process, so every test uses keys of its own.
std::string uniqueKey(const std::string& suffix) {
    // The same suffix gives the same key again within one test, which the last check of this file
    // depends on. Call it while a test runs, as current_test_info() is null otherwise. Some tests
    // leave listeners behind that refer to their own locals, so a key must not be shared between
    // tests.
    auto info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name() + "." + suffix;
}

// Writes into a log it does not own, so the log must outlive each dispatch that can reach the
// recorder.
struct Recorder {
    Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    virtual ~Recorder() = default;
    void onValue(const int& v) { log->push_back(name + std::to_string(v)); }
    void onNothing() { log->push_back(name); }
    std::string name;
    std::vector<std::string>* log;
};

// Holds the accessor and not the bus, so building the table during static initialisation does not
// touch either bus.
struct NamedBus {
    const char* name;
    EventBus& (*bus)();
};
const NamedBus kBuses[] = {{"global", &BaseGEManager::instance}, {"model", &BaseModelEventManager::instance}};

}  // namespace

// ---- add, remove and dispatch, on both buses ----

namespace {

enum class Do { Add, Remove, Send, SendNothing };
struct Step {
    Do what;
    char who = 0;  // 'A', 'B': listeners of one int value; 'N': a listener of no value
    int value = 0;
};
// keyKept tells an empty entry from an absent one: both count 0 listeners, but the key is still
// there for the first.
struct Outcome {
    std::string calls;
    bool keyKept;
    size_t count;
};
struct RuleCase {
    const char* name;
    std::vector<Step> steps;
    Outcome global;
    Outcome model;
};

Step add(char who) {
    return {Do::Add, who};
}
Step remove(char who) {
    return {Do::Remove, who};
}
Step send(int v) {
    return {Do::Send, 0, v};
}
Step sendNothing() {
    return {Do::SendNothing};
}

// Where the outcomes differ: on an empty entry, the global bus deletes the key at a further remove
// and accepts an add; the model bus keeps the key and ignores an add until a dispatch has deleted
// the entry. Adding another signature replaces the global entry but is ignored by the model bus.
// For example add A, remove A, add B, send 1, add B, send 2 gives B1 B2 B2 on the global bus,
// where B is in twice, and B2 on the model bus, where the first B was dropped.
const RuleCase kRuleCases[] = {
    {"twice added runs twice; a remove takes out the later one",
     {add('A'), add('B'), add('A'), send(1), remove('A'), send(2)},
     {"A1 B1 A1 A2 B2", true, 2},
     {"A1 B1 A1 A2 B2", true, 2}},
    {"the last remove leaves the key with an empty entry",
     {add('A'), remove('A')},
     {"", true, 0},
     {"", true, 0}},
    {"a dispatch deletes an empty entry and calls nothing",
     {add('A'), remove('A'), send(1)},
     {"", false, 0},
     {"", false, 0}},
    {"a remove on an empty entry", {add('A'), remove('A'), remove('A')}, {"", false, 0}, {"", true, 0}},
    {"an add on an empty entry", {add('A'), remove('A'), add('B'), send(1)}, {"B1", true, 1}, {"", false, 0}},
    {"an add after the dispatch that deleted the empty entry",
     {add('A'), remove('A'), add('B'), send(1), add('B'), send(2)},
     {"B1 B2 B2", true, 2},
     {"B2", true, 1}},
    {"an add of another signature",
     {add('A'), add('B'), add('N'), send(1), sendNothing()},
     {"N", true, 1},
     {"A1 B1", true, 2}},
    {"a dispatch of another signature calls nothing and keeps the entry",
     {add('N'), send(1), sendNothing(), add('A'), sendNothing()},
     {"N", true, 1},
     {"N N", true, 1}},
    {"a remove of another signature or of a listener not there",
     {add('A'), remove('N'), remove('B'), send(1)},
     {"A1", true, 1},
     {"A1", true, 1}},
    {"a key that was never added", {send(1), sendNothing(), remove('A')}, {"", false, 0}, {"", false, 0}},
};

}  // namespace

TEST(EventBusRules, AddRemoveAndDispatchOnBothBuses) {
    std::vector<std::string> calls;
    auto a = std::make_shared<Recorder>("A", &calls);
    auto b = std::make_shared<Recorder>("B", &calls);
    auto n = std::make_shared<Recorder>("N", &calls);
    // Each step builds its listener anew, so every remove relies on listener identity.
    auto listener = [&](char who) -> Listener {
        if (who == 'A') return Listener::of(a, &Recorder::onValue);
        if (who == 'B') return Listener::of(b, &Recorder::onValue);
        return Listener::of(n, &Recorder::onNothing);
    };
    for (const RuleCase& c : kRuleCases)
        for (const NamedBus& nb : kBuses) {
            SCOPED_TRACE(std::string(nb.name) + " bus: " + c.name);
            EventBus& bus = nb.bus();
            // Bus name and case name both go into the key, because entries stay in the
            // process-wide buses and each case must start from a key that is not there yet.
            const std::string key = uniqueKey(std::string(nb.name) + "." + c.name);
            calls.clear();
            for (const Step& s : c.steps) switch (s.what) {
                    case Do::Add:
                        bus.add(key, listener(s.who));
                        break;
                    case Do::Remove:
                        bus.remove(key, listener(s.who));
                        break;
                    case Do::Send:
                        bus.dispatch<int>(key, s.value);
                        break;
                    case Do::SendNothing:
                        bus.dispatch<>(key);
                        break;
                }
            const Outcome& want = std::string(nb.name) == "global" ? c.global : c.model;
            EXPECT_EQ(join(calls), want.calls);
            EXPECT_EQ(bus.hasKey(key), want.keyKept);
            EXPECT_EQ(bus.listenerCount(key), want.count);
        }
}

// One key is used on both buses on purpose. Value 1 reaches G and value 2 reaches M; 3 and 4 are
// sent after the listener of that bus was removed and reach nobody, which leaves "G1 M2".
TEST(EventBusRules, StaticOperationsReachTheBusesAndTheirKeysNeverMeet) {
    std::vector<std::string> calls;
    auto g = std::make_shared<Recorder>("G", &calls);
    auto m = std::make_shared<Recorder>("M", &calls);
    const std::string key = uniqueKey("shared");
    BaseGEManager::addEventListen(key, Listener::of(g, &Recorder::onValue));
    BaseModelEventManager::addEventListen(key, Listener::of(m, &Recorder::onValue));
    BaseGEManager::Dispatch<int>(key, 1);
    BaseModelEventManager::Dispatch<int>(key, 2);
    BaseGEManager::removeEventListen(key, Listener::of(g, &Recorder::onValue));
    BaseGEManager::Dispatch<int>(key, 3);
    BaseModelEventManager::removeEventListen(key, Listener::of(m, &Recorder::onValue));
    BaseModelEventManager::Dispatch<int>(key, 4);
    EXPECT_EQ(join(calls), "G1 M2");
}

TEST(EventBusRules, ValuesOfOneToFourTypesReachOnlyListenersOfThoseTypes) {
    std::vector<std::string> calls;
    const std::string key = uniqueKey("four");
    EventListener<int, std::string, double, bool> four(
        Owner::none(), [&](const int& i, const std::string& s, const double& d, const bool& f) {
            calls.push_back(std::to_string(i) + s + std::to_string(int(d * 10)) + (f ? "T" : "F"));
        });
    BaseModelEventManager::addEventListen(key, four);
    // Neither of the first two dispatches matches: one has two types instead of four, the other
    // has long in place of int. Types are compared without conversion, and the mismatch leaves the
    // entry in place.
    BaseModelEventManager::Dispatch<int, std::string>(key, 1, "x");
    BaseModelEventManager::Dispatch<long, std::string, double, bool>(key, 1, "x", 0.5, true);
    BaseModelEventManager::Dispatch<int, std::string, double, bool>(key, 7, "y", 0.5, true);
    EXPECT_EQ(join(calls), "7y5T");
    EXPECT_EQ(BaseModelEventManager::instance().listenerCount(key), 1u);
}

// ---- listener identity ----

namespace {
void freeA(const int&) {}
void freeB(const int&) {}

// As the first base with data of its own, it moves the Recorder part of Both away from the start
// of the object, so a Recorder pointer and a Both pointer to one object hold different addresses.
struct Other {
    virtual ~Other() = default;
    int padding = 0;
};
struct Both : Other, Recorder, std::enable_shared_from_this<Both> {
    explicit Both(std::vector<std::string>* l) : Recorder("both", l) {}
};
}  // namespace

TEST(ListenerIdentity, SameReceiverAndOperationMakeEqualListeners) {
    std::vector<std::string> calls;
    auto r1 = std::make_shared<Recorder>("r1", &calls);
    auto r2 = std::make_shared<Recorder>("r2", &calls);
    auto both = std::make_shared<Both>(&calls);
    EventListener<int> lambda(Owner::none(), [](const int&) {});
    // Each listener built from this one lambda gets an identity of its own, while a copy of a
    // listener keeps the identity. Code that wants to remove a lambda listener therefore has to
    // keep the listener or a copy.
    auto body = [](const int&) {};
    struct Row {
        const char* name;
        Listener a, b;
        bool equal;
    };
    const Row rows[] = {
        {"built twice from one receiver and operation", Listener::of(r1, &Recorder::onValue),
         Listener::of(r1, &Recorder::onValue), true},
        {"from `this` and from its shared_ptr", Listener::of(both.get(), &Recorder::onValue),
         Listener::of(both, &Recorder::onValue), true},
        {"from a base pointer at another address",
         Listener::of(Owner::none(), static_cast<Recorder*>(both.get()), &Recorder::onValue),
         Listener::of(both, &Recorder::onValue), true},
        {"another receiver", Listener::of(r1, &Recorder::onValue), Listener::of(r2, &Recorder::onValue),
         false},
        {"another operation", Listener::of(r1, &Recorder::onValue), Listener::of(r1, &Recorder::onNothing),
         false},
        {"one free function twice", Listener::of(&freeA), EventListener<int>(&freeA), true},
        {"two free functions", Listener::of(&freeA), Listener::of(&freeB), false},
        {"a lambda listener and its copy", lambda, EventListener<int>(lambda), true},
        {"two listeners from one lambda", EventListener<int>(Owner::none(), body),
         EventListener<int>(Owner::none(), body), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.a == row.b, row.equal);
        // Equal listeners remove each other from a bus; unequal ones do not.
        const std::string key = uniqueKey(row.name);
        BaseGEManager::addEventListen(key, row.a);
        BaseGEManager::removeEventListen(key, row.b);
        EXPECT_EQ(BaseGEManager::instance().listenerCount(key), row.equal ? 0u : 1u);
        // For an unequal row this takes out the listener still there. For an equal row the entry
        // is already empty, and on the global bus such a remove deletes the key.
        BaseGEManager::removeEventListen(key, row.a);
    }
}

TEST(ListenerLiveness, AListenerKeepsNothingAliveAndIsSkippedOnceItsOwnerIsGone) {
    std::vector<std::string> calls;
    const std::string key = uniqueKey("k");
    auto receiver = std::make_shared<Recorder>("R", &calls);
    std::weak_ptr<Recorder> weak = receiver;
    // The token's value has no meaning; its lifetime alone decides whether the lambda may run.
    auto token = std::make_shared<int>(0);
    BaseGEManager::addEventListen(key, Listener::of(receiver, &Recorder::onValue));
    BaseGEManager::addEventListen(key, EventListener<int>(Owner::token(token), [&](const int& v) {
                                      calls.push_back("T" + std::to_string(v));
                                  }));
    BaseGEManager::Dispatch<int>(key, 1);
    receiver.reset();
    EXPECT_TRUE(weak.expired());  // the bus did not keep it
    token.reset();
    BaseGEManager::Dispatch<int>(key, 2);
    EXPECT_EQ(join(calls), "R1 T1");
    EXPECT_EQ(BaseGEManager::instance().listenerCount(key), 2u);  // skipped, still registered
}

// ---- re-entrance and failure, on both buses ----

TEST(EventBusDispatch, ListenersAddedOrRemovedDuringADispatchTakeEffectOnTheNextOne) {
    for (const NamedBus& nb : kBuses) {
        SCOPED_TRACE(nb.name);
        EventBus& bus = nb.bus();
        const std::string key = uniqueKey(nb.name);
        std::vector<std::string> calls;
        auto b = std::make_shared<Recorder>("B", &calls);
        auto c = std::make_shared<Recorder>("C", &calls);
        EventListener<int> first(Owner::none(), [&](const int& v) {
            calls.push_back("A" + std::to_string(v));
            // Keeps the second dispatch from changing the list again. In the first, B is taken out
            // and C put in after A1, yet B1 still follows because the dispatch works on a
            // snapshot; the second runs the changed list, A2 C2.
            if (v != 1) return;
            bus.remove(key, Listener::of(b, &Recorder::onValue));
            bus.add(key, Listener::of(c, &Recorder::onValue));
        });
        bus.add(key, first);
        bus.add(key, Listener::of(b, &Recorder::onValue));
        bus.dispatch<int>(key, 1);
        EXPECT_EQ(join(calls), "A1 B1");
        calls.clear();
        bus.dispatch<int>(key, 2);
        EXPECT_EQ(join(calls), "A2 C2");
    }
}

TEST(EventBusDispatch, ANestedDispatchRunsToItsEndBeforeTheOuterGoesOn) {
    for (const NamedBus& nb : kBuses) {
        SCOPED_TRACE(nb.name);
        EventBus& bus = nb.bus();
        const std::string key = uniqueKey(std::string(nb.name) + ".outer");
        const std::string other = uniqueKey(std::string(nb.name) + ".other");
        std::vector<std::string> calls;
        bus.add(key, EventListener<int>(Owner::none(), [&](const int& depth) {
                    calls.push_back("first" + std::to_string(depth));
                    // Depth 0 alone dispatches again, which ends the recursion after one level.
                    // The inner dispatch logs first1 and second1, then other is called, and the
                    // outer one reaches second0 last.
                    if (depth == 0) {
                        bus.dispatch<int>(key, 1);
                        bus.dispatch<>(other);
                    }
                }));
        bus.add(key, EventListener<int>(Owner::none(), [&](const int& depth) {
                    calls.push_back("second" + std::to_string(depth));
                }));
        bus.add(other, EventListener<>(Owner::none(), [&] { calls.push_back("other"); }));
        bus.dispatch<int>(key, 0);
        EXPECT_EQ(join(calls), "first0 first1 second1 other second0");
    }
}

TEST(EventBusDispatch, AThrowingListenerEndsTheDispatchAndTheErrorReachesTheRaiser) {
    for (const NamedBus& nb : kBuses) {
        SCOPED_TRACE(nb.name);
        EventBus& bus = nb.bus();
        const std::string key = uniqueKey(nb.name);
        std::vector<std::string> calls;
        auto a = std::make_shared<Recorder>("A", &calls);
        auto b = std::make_shared<Recorder>("B", &calls);
        EventListener<int> thrower(Owner::none(),
                                   [](const int&) { throw std::runtime_error("listener failed"); });
        bus.add(key, Listener::of(a, &Recorder::onValue));
        bus.add(key, thrower);
        bus.add(key, Listener::of(b, &Recorder::onValue));
        EXPECT_THROW(bus.dispatch<int>(key, 1), std::runtime_error);
        EXPECT_EQ(join(calls), "A1");
        // The throw takes nothing off the bus, not even the thrower. Once that is removed, value 2
        // reaches A and B, so the failed dispatch left no state behind that blocks the next one.
        EXPECT_EQ(bus.listenerCount(key), 3u);
        bus.remove(key, thrower);
        bus.dispatch<int>(key, 2);
        EXPECT_EQ(join(calls), "A1 A2 B2");
    }
}

// ---- receivers that are engine objects ----

namespace {
// name and calls have to be filled in before the first dispatch, as makeWidget does; calls starts
// out null and onValue dereferences it.
struct Widget : engine::Component {
    void onValue(const int& v) { calls->push_back(name + std::to_string(v)); }
    std::string name;
    std::vector<std::string>* calls = nullptr;
};
}  // namespace

class EventBusReceivers : public EngineFixture {};

TEST_F(EventBusReceivers, AListenerWhoseReceiverIsDestroyedBeforeItsTurnIsSkipped) {
    std::vector<std::string> calls;
    auto makeWidget = [&](const char* name) {
        auto w = engine::GameObject::create(name)->addComponent<Widget>();
        w->name = name;
        w->calls = &calls;
        return w;
    };
    auto a = makeWidget("a");
    auto b = makeWidget("b");
    auto c = makeWidget("c");
    auto gone = makeWidget("gone");
    // Destroyed before any dispatch begins (destroy is deferred to the end of the frame).
    engine::GameObject::destroy(gone->gameObject());
    advance(0.02);
    // The shared pointer still holds the object, so it is destroyed but not freed. The buses have
    // to go by the destroyed state here, since no weak reference to it has expired.
    ASSERT_TRUE(gone->destroyed());
    for (const NamedBus& nb : kBuses) {
        SCOPED_TRACE(nb.name);
        EventBus& bus = nb.bus();
        const std::string key = uniqueKey(nb.name);
        calls.clear();
        bus.add(key, Listener::of(gone, &Widget::onValue));
        bus.add(key, Listener::of(a.get(), &Widget::onValue));
        // Destroyed during the dispatch, after the snapshot was taken (on the first bus).
        bus.add(key, EventListener<int>(Owner::none(), [&](const int&) {
                    // b is destroyed in the first dispatch on the first bus; the condition passes
                    // over the later rounds, where it is already gone. The test's own pointer
                    // keeps b readable.
                    if (!b->destroyed()) engine::GameObject::destroyImmediate(b->gameObject());
                }));
        bus.add(key, Listener::of(b, &Widget::onValue));
        bus.add(key, Listener::of(c, &Widget::onValue));
        bus.dispatch<int>(key, 1);
        bus.dispatch<int>(key, 2);
        EXPECT_EQ(join(calls), "a1 c1 a2 c2");
        // The skipped listeners stay registered until their owners remove them.
        EXPECT_EQ(bus.listenerCount(key), 5u);
    }

    // A GameObject receiver is skipped the same way; its listener takes a bool.
    auto holder = engine::GameObject::create("holder");
    const std::string holderKey = uniqueKey("holder");
    BaseGEManager::addEventListen(holderKey, Listener::of(holder, &engine::GameObject::setActive));
    // false is sent while holder lives, so that a listener wrongly run with true after the destroy
    // could show as a change.
    BaseGEManager::Dispatch<bool>(holderKey, false);
    EXPECT_FALSE(holder->activeSelf());
    engine::GameObject::destroyImmediate(holder.get());
    BaseGEManager::Dispatch<bool>(holderKey, true);
    EXPECT_FALSE(holder->activeSelf());

    // The buses keep no receiver alive, and a reset empties them.
    std::weak_ptr<Widget> weakC = c;
    // With the test's own pointer dropped, anything that still held the component after the engine
    // reset would keep weakC from expiring.
    c.reset();
    eng().reset();
    EXPECT_TRUE(weakC.expired());
    // uniqueKey rebuilds the keys of the loop above, whose entries still held five listeners each
    // before the reset.
    for (const NamedBus& nb : kBuses) EXPECT_FALSE(nb.bus().hasKey(uniqueKey(nb.name)));
}
