/*
 * Checks the CommonsFunc helpers against tables of known answers, then drives those that need
 * objects, frames or a camera through a running engine. The plain tests call a helper and compare
 * its return value; where a helper draws at random, the test seeds the engine's shared generator
 * first, so the counts repeat from run to run. The scene tests build objects, step time with
 * advance() and look at what the objects or the log show afterwards. The locale, the time zone and
 * GameConfig::isFllowerWidth are process-wide, so the tests that change them put the old value
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <locale>
#include <map>
#include <regex>
#include <set>

#include "EngineFixture.h"
#include "core/GameConfig.h"
#include "engine/Camera.h"
#include "engine/Clipboard.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"
#include "engine/WorldSpace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonsFunc.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Fills the table in the order written, and that order matters: weightRoundFor adds the weights up
// in table order and falls back to entry 0.
KeyedTable<std::string, int32_t> weights(std::initializer_list<std::pair<std::string, int32_t>> entries) {
    KeyedTable<std::string, int32_t> t;
    for (const auto& [k, w] : entries) t.put(k, w);
    return t;
}

// Allows 1e-4 on each component and uses EXPECT, so one call reports every component that is off.
// The type of `got` picks the overload, which lets callers write `want` as a bare braced list.
void expectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

}  // namespace

TEST(CommonsFunc, MD5KnownAnswers) {
    // Digests are 32 upper-case hex digits. The last text is hashed as its UTF-8 bytes, so that
    // row also depends on this source being compiled as UTF-8.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
        {"中文", "A7BAC2239FCDCB3A067903D8077C4A07"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(CommonsFunc::MD5P(text), digest) << text;
}

TEST(CommonsFunc, UuidIsARandomVersion4GuidInLowerCase) {
    // The fixed 4 opening the third group is the version digit; [89ab] opening the fourth holds
    // the two variant bits.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        std::string id = CommonsFunc::uuid();
        ASSERT_EQ(id.size(), 36u);
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    // A set drops repeats, so even one duplicate among the 2000 ids would lower this size.
    EXPECT_EQ(seen.size(), 2000u);
}

TEST(CommonsFunc, DateTimeSecondDropsFractionsTowardZero) {
    using namespace std::chrono;
    const system_clock::time_point epoch{};
    // The rows before the epoch tell truncation from flooring: -0.9 s must give 0 and -1.5 s must
    // give -1, where flooring would give -1 and -2.
    const std::vector<std::pair<system_clock::time_point, int64_t>> cases = {
        {epoch, 0},
        {epoch + milliseconds(900), 0},
        {epoch - milliseconds(900), 0},
        {epoch + seconds(1), 1},
        {epoch + seconds(1704067200) + milliseconds(999), 1704067200},  // 2024-01-01 00:00:00.999 UTC
        {epoch - milliseconds(1500), -1},
    };
    for (const auto& [when, want] : cases) EXPECT_EQ(CommonsFunc::dateTimeSecond(when), want) << want;
    // The two clocks are read one after the other and a second may tick over in between, hence the
    // allowance of 1.
    EXPECT_LE(std::llabs(CommonsFunc::dateTimeSecond() - int64_t(std::time(nullptr))), 1);
}

TEST(CommonsFunc, WeightRoundMapsEachDrawToTheRunningTotals) {
    struct Case {
        KeyedTable<std::string, int32_t> table;
        std::vector<std::string> byDraw;  // the key for draws 0, 1, 2, ...
    };
    // A draw picks the first key whose running total exceeds it. With a=3, b=1 the totals are 3
    // and 4, so draws 0 to 2 give a and draw 3 gives b. A weight of 0 adds no draws, and a
    // negative one counts as 0: x=-4, y=2 leaves two draws, both y.
    const std::vector<Case> cases = {
        {weights({{"a", 3}, {"b", 1}}), {"a", "a", "a", "b"}},
        {weights({{"b", 1}, {"a", 3}}), {"b", "a", "a", "a"}},
        {weights({{"a", 0}, {"b", 5}}), {"b", "b", "b", "b", "b"}},
        {weights({{"b", 5}, {"a", 0}}), {"b", "b", "b", "b", "b"}},
        {weights({{"x", -4}, {"y", 2}}), {"y", "y"}},
        {weights({{"a", 1}}), {"a"}},
    };
    for (const Case& c : cases) {
        // byDraw is as long as the sum of the positive weights, so its size is also the first draw
        // out of range, used below.
        for (size_t r = 0; r < c.byDraw.size(); ++r)
            EXPECT_EQ(CommonsFunc::weightRoundFor(c.table, int64_t(r)), c.byDraw[r]);
        // Outside the draws: the first key.
        EXPECT_EQ(CommonsFunc::weightRoundFor(c.table, int64_t(c.byDraw.size())), c.table.entryAt(0).first);
    }
    // With no entries there is no first key to fall back on, so the result is empty.
    EXPECT_EQ(CommonsFunc::weightRoundFor({}, 0), std::nullopt);
}

TEST(CommonsFunc, WeightRoundDrawsInProportionFromTheEngineSource) {
    // A fixed seed makes the counts below the same on each run.
    engine::Engine::instance().random().seed(12345);
    const auto table = weights({{"a", 3}, {"b", 1}, {"off", 0}, {"c", 4}});
    std::map<std::string, int> count;
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++count[CommonsFunc::weightRound(table).value()];
    // Asked through count(), because operator[] would insert the missing key with a 0.
    EXPECT_EQ(count.count("off"), 0u) << "a weight of 0 is never picked";
    // The weights sum to 8. Over 40000 draws the standard deviation of a share is at most 0.0025,
    // so 0.015 is six of them.
    EXPECT_NEAR(count["a"] / double(n), 3 / 8.0, 0.015);
    EXPECT_NEAR(count["b"] / double(n), 1 / 8.0, 0.015);
    EXPECT_NEAR(count["c"] / double(n), 4 / 8.0, 0.015);

    // When the weights sum to 0 there is nothing to draw from and the first key is the answer each
    // time, not a random one.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(CommonsFunc::weightRound(weights({{"a", 0}, {"b", 0}})), "a");
        EXPECT_EQ(CommonsFunc::weightRound(weights({{"only", 0}})), "only");
        EXPECT_EQ(CommonsFunc::weightRound(weights({{"only", 9}})), "only");
    }
    EXPECT_EQ(CommonsFunc::weightRound({}), std::nullopt);
    // Totals beyond 32 bits draw without overflow.
    const auto big = weights({{"a", INT32_MAX}, {"b", INT32_MAX}, {"c", INT32_MAX}});
    // The sum is 6442450941. Cut to 32 bits it would be 2147483645, below the weight of a, and
    // each draw would then land on a; seeing all three keys rules that out.
    std::set<std::string> picked;
    for (int i = 0; i < 200; ++i) picked.insert(CommonsFunc::weightRound(big).value());
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));
}

TEST(CommonsFunc, RangeIncludesBothEnds) {
    engine::Engine::instance().random().seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = CommonsFunc::Range(0, 7);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 7);
        seen.insert(v);
    }
    // Both 0 and 7 can come up, which makes eight values.
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(CommonsFunc::Range(5, 5), 5);
    // With the bounds reversed, the first argument comes back.
    EXPECT_EQ(CommonsFunc::Range(3, 1), 3);
    std::set<int> top;
    // At the top of int, an exclusive bound computed as max + 1 would overflow; both values must
    // still appear.
    for (int i = 0; i < 200; ++i) top.insert(CommonsFunc::Range(INT_MAX - 1, INT_MAX));
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
}

TEST(CommonsFunc, RandomSortListShufflesACopy) {
    engine::Engine::instance().random().seed(99);
    // Already in sorted order, so each shuffled copy can be sorted and compared with it directly
    // to show that no element was lost or doubled.
    const std::vector<std::string> items = {"x", "y", "z"};
    std::map<std::vector<std::string>, int> orders;
    for (int i = 0; i < 600; ++i) {
        auto shuffled = CommonsFunc::RandomSortList(items);
        auto sorted = shuffled;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, items);
        ++orders[shuffled];
    }
    EXPECT_EQ(items, (std::vector<std::string>{"x", "y", "z"}));
    // An order that never came up has no entry in the map and the loop below would not notice it,
    // so the number of orders is checked as well.
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, n] : orders) EXPECT_GT(n, 60) << "each of the six orders about 100 times";
    EXPECT_EQ(CommonsFunc::RandomSortList(std::vector<int>{4}), std::vector<int>{4});
    EXPECT_TRUE(CommonsFunc::RandomSortList(std::vector<int>{}).empty());
}

TEST(CommonsFunc, MiddleSeatPoint) {
    struct Case {
        int index, count;
        float gap, want;
    };
    // Seats count from 1 and the offset is (index - middle) * gap, with middle = (count + 1) / 2
    // in whole numbers. For 3 of 4 at gap 80 the middle is 5 / 2 = 2, giving 80. An even row is
    // therefore not symmetric: four seats run from -80 to 160.
    for (const Case& c : std::vector<Case>{{1, 3, 50, -50},
                                           {2, 3, 50, 0},
                                           {3, 3, 50, 50},
                                           {1, 4, 80, -80},
                                           {2, 4, 80, 0},
                                           {3, 4, 80, 80},
                                           {4, 4, 80, 160},
                                           {1, 2, 30, 0},
                                           {2, 2, 30, 30},
                                           {1, 1, 80, 0},
                                           {5, 7, 10.5f, 10.5f}})
        EXPECT_FLOAT_EQ(CommonsFunc::middleSeatPoint(c.index, c.count, c.gap), c.want)
            << c.index << " of " << c.count;
}

TEST(CommonsFunc, NumberTexts) {
    // Each letter stands for another factor of 1000, from a at 1e3 to p at 1e48. Three digits are
    // kept and the rest is cut, not rounded: 1999 is 1.99a and 999999 is 999a. Under 1000 there is
    // no letter, and from 1e51 on the letters have run out and the text turns to exponent form.
    const std::vector<std::pair<double, std::string>> shortGold = {
        {0, "0"},         {999, "999"},      {1000, "1.00a"},   {1234, "1.23a"},    {1999, "1.99a"},
        {12345, "12.3a"}, {123456, "123a"},  {999999, "999a"},  {1234567, "1.23b"}, {1e9, "1.00c"},
        {1e48, "1.00p"},  {1.5e49, "15.0p"}, {9.99e50, "999p"}, {1e51, "1E+51"},
    };
    for (const auto& [gold, text] : shortGold) EXPECT_EQ(CommonsFunc::userShortGoldNum(gold), text) << gold;

    // The second argument is the power of ten to divide by: 98765 / 10^3 = 98.765, cut to 98.7. A
    // value smaller than the unit gives plain "0".
    EXPECT_EQ(CommonsFunc::bigToShortConver(1234567, 6), "1.23");
    EXPECT_EQ(CommonsFunc::bigToShortConver(98765, 3), "98.7");
    EXPECT_EQ(CommonsFunc::bigToShortConver(12, 3), "0");

    // Halves round away from zero as the decimal text reads, not as the binary value does: 2.675
    // is stored slightly below itself yet gives 2.68. A result that rounds to zero loses its minus
    // sign. With places of 0 or less nothing is rounded: the shortest text comes out, in exponent
    // form from 1e15 upwards and below 1e-4, with at least two exponent digits.
    const std::vector<std::tuple<double, int, std::string>> fixed = {
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {0.1 + 0.2, 2, "0.30"},
        {-1.5, 2, "-1.50"},
        {-0.001, 2, "0.00"},
        {9.995, 2, "10.00"},
        {1234567.891, 1, "1234567.9"},
        {5, 3, "5.000"},
        {0.5, 1, "0.5"},
        {3.0, 0, "3"},
        {0.5, 0, "0.5"},
        {-2.5, -1, "-2.5"},
        {1500.7, 0, "1500.7"},
        {123456789012345, 0, "123456789012345"},
        {1e15, 0, "1E+15"},
        {0.0001, 0, "0.0001"},
        {0.00001, 0, "1E-05"},
        {-1.5e-7, 0, "-1.5E-07"},
        {1.2345678901234567e20, 0, "1.2345678901234567E+20"},
        {std::nan(""), 2, "NaN"},
    };
    for (const auto& [val, places, text] : fixed)
        EXPECT_EQ(CommonsFunc::numberFormatStr(val, places), text) << val << " with " << places;

    // Unlike the text form, places of 0 or less cut to a whole number toward zero, so -2.7 gives
    // -2. One place acts like two: 2.675 stays at 2.68.
    const std::vector<std::tuple<double, int, double>> rounded = {
        {2.675, 2, 2.68},   {2.675, 1, 2.68}, {2.6789, 3, 2.679}, {1.0 / 3, 2, 0.33},
        {-1.005, 2, -1.01}, {-2.7, 0, -2},    {2.7, -1, 2},       {1e20, 2, 1e20},
    };
    for (const auto& [val, places, want] : rounded)
        EXPECT_DOUBLE_EQ(CommonsFunc::numberFormat(val, places), want) << val << " with " << places;
}

namespace {
// Swaps the roles of comma and point and groups digits by three, so a stream that followed this
// locale would write 12345.68 as 12.345,68.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(CommonsFunc, NumberTextsIgnoreTheProcessLocale) {
    // The locale takes ownership of the facet and deletes it with its last copy, so the bare new
    // needs no matching delete.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string fixed = CommonsFunc::numberFormatStr(12345.678, 2);
    const std::string plain = CommonsFunc::numberFormatStr(0.25, 0);
    const double back = CommonsFunc::numberFormat(2.675, 2);
    // Put back before the checks, so failure messages and later tests are formatted in the usual
    // locale.
    std::locale::global(before);
    EXPECT_EQ(fixed, "12345.68");
    EXPECT_EQ(plain, "0.25");
    EXPECT_DOUBLE_EQ(back, 2.68);
}

TEST(CommonsFunc, DateNowFormatUsesTheLocalDay) {
    const char* old = std::getenv("TZ");
    // Copied at once, since setenv may overwrite the storage getenv pointed to; afterwards `old`
    // serves just to tell an unset variable from an empty one.
    const std::string saved = old ? old : "";
    const std::time_t lateEvening = 1709681400;  // 2024-03-05 23:30:00 UTC
    setenv("TZ", "UTC0", 1);
    tzset();
    const std::string utc = CommonsFunc::date_now_format(lateEvening);
    // POSIX zone strings count hours west of UTC, so -8 lies east. 23:30 plus eight hours is 07:30
    // on the following day, which is why the two dates differ.
    setenv("TZ", "CST-8", 1);  // eight hours east of UTC
    tzset();
    const std::string east = CommonsFunc::date_now_format(lateEvening);
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // Without this call the C library could go on using the zone set above for later tests.
    tzset();
    EXPECT_EQ(utc, "20240305");
    EXPECT_EQ(east, "20240306");
    // Today's date is not fixed, so just the length of year, month and day is checked.
    EXPECT_EQ(CommonsFunc::date_now_format().size(), 8u);
}

TEST(CommonsFunc, ColourTags) {
    // setTextColor puts the # in front itself, while colorTextStr inserts the colour as given, so
    // a name such as red works there and a hex value must bring its own #.
    EXPECT_EQ(CommonsFunc::setTextColor("金币", "ff0000"), "<color=\"#ff0000\">金币</color>");
    EXPECT_EQ(CommonsFunc::colorTextStr("x", "red"), "<color=red>x</color>");
    EXPECT_EQ(CommonsFunc::colorTextStr("", "#00ff00"), "<color=#00ff00></color>");
}

TEST(CommonsFunc, AnglesAndDirections) {
    // Zero degrees points along -x and the angle grows toward +y, kept within 0 to 360: straight
    // down is 270, not -90. Only the difference counts, so from (2,2) to (3,3) is the direction
    // (1,1), at 135.
    const std::vector<std::tuple<Vec2, Vec2, float>> angles = {
        {{0, 0}, {-1, 0}, 0},  {{0, 0}, {0, 1}, 90},  {{0, 0}, {1, 0}, 180},        {{0, 0}, {0, -1}, 270},
        {{0, 0}, {-1, 1}, 45}, {{2, 2}, {3, 3}, 135}, {{0, 0}, {-3, 1}, 18.43495f}, {{0, 0}, {-1, -1}, 315},
    };
    for (const auto& [a, b, want] : angles)
        EXPECT_FLOAT_EQ(CommonsFunc::Angle(a, b), want) << b.x << "," << b.y;
    // The y difference of 5 must be ignored; x and z give the direction (0, 1), hence 90.
    EXPECT_FLOAT_EQ(CommonsFunc::Angle(Vec3{0, 0, 0}, Vec3{0, 5, 1}), 90) << "the 3D form reads x and z";

    // Inverse of Angle: the point at distance r is (-r cos, r sin). For 2 at 60 degrees that is
    // (-1, 1.732).
    expectNear(CommonsFunc::mathTraingleForSideGap(10, 0), {-10, 0}, "0");
    expectNear(CommonsFunc::mathTraingleForSideGap(10, 90), {0, 10}, "90");
    expectNear(CommonsFunc::mathTraingleForSideGap(2, 60), {-1, std::sqrt(3.f)}, "60");

    const Vec3 o{1, 1, 1};
    const float h = std::sqrt(0.5f);
    // One unit is stepped from o with the same convention. The axis text, in either case, says
    // whether the sine part goes to y or z, and an empty text means z. Angles outside 0 to 360
    // wrap, so 450 equals 90.
    const std::vector<std::tuple<float, std::string, Vec3>> directions = {
        {0, "y", {0, 1, 1}},          {90, "Y", {1, 2, 1}},         {180, "z", {2, 1, 1}},
        {270, "z", {1, 1, 0}},        {-90, "y", {1, 0, 1}},        {450, "y", {1, 2, 1}},
        {45, "y", {1 - h, 1 + h, 1}}, {-45, "", {1 - h, 1, 1 - h}},
    };
    for (const auto& [angle, axis, want] : directions)
        expectNear(CommonsFunc::AngleToDirect(o, angle, axis), want, std::to_string(angle) + " " + axis);
    // Quarter turns are exact, not off by a rounding error.
    EXPECT_EQ(CommonsFunc::AngleToDirect(o, 90, "y").x, 1.f);
}

TEST(CommonsFunc, CurveAndGridPoints) {
    const Vec3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 2};
    expectNear(CommonsFunc::GetCurvePoint(p0, p1, p2, 0), p0, "t=0");
    expectNear(CommonsFunc::GetCurvePoint(p0, p1, p2, 1), p2, "t=1");
    // A quadratic Bezier curve weighs the points 1/4, 1/2, 1/4 at its middle: x = 0 + 1 + 1, y = 0
    // + 2 + 0, z = 0 + 0 + 0.5. It is pulled toward p1 without passing through it.
    expectNear(CommonsFunc::GetCurvePoint(p0, p1, p2, 0.5f), {2, 2, 0.5f}, "t=0.5");
    expectNear(CommonsFunc::GetCurvePoint(p0, p1, p2, -3), p0, "clamped below");
    expectNear(CommonsFunc::GetCurvePoint(p0, p1, p2, 7), p2, "clamped above");
    // Each axis is start + n * (size + gap): 10 + 2 * 105 = 220 and 20 + 3 * 55 = 185.
    expectNear(CommonsFunc::getScrollViewContextPos(2, 3, 10, 20, 100, 50, 5), {220, 185}, "grid");
}

class CommonsFuncScene : public EngineFixture {};

TEST_F(CommonsFuncScene, AnimoDelayRunsOnceAfterItsDelayWhileTheOwnerLives) {
    auto owner = engine::GameObject::create("owner");
    int calls = 0;
    CommonsFunc::animoDelay(0.25f, 0, owner.get(), [&] { ++calls; });
    advance(0.2);
    EXPECT_EQ(calls, 0);
    advance(0.1);
    EXPECT_EQ(calls, 1);
    advance(1);
    EXPECT_EQ(calls, 1);

    int repeated = 0;
    // The second argument is a number of calls, with 0 above meaning one. All three have come 0.2
    // s in, so the 0.1 s delay is not waited out again before each.
    CommonsFunc::animoDelay(0.1f, 3, owner.get(), [&] { ++repeated; });
    advance(0.2);
    EXPECT_EQ(repeated, 3);

    int orphaned = 0;
    auto doomed = engine::GameObject::create("doomed");
    CommonsFunc::animoDelay(0.5f, 0, doomed.get(), [&] { ++orphaned; });
    advance(0.2);
    // The owner goes while 0.3 s of the delay remain, which must cancel the call.
    engine::GameObject::destroy(doomed.get());
    advance(1);
    EXPECT_EQ(orphaned, 0);

    int tokenCalls = 0;
    auto token = std::make_shared<int>(0);
    CommonsFunc::animoDelay(0.1f, 0, engine::Owner::token(token), [&] { ++tokenCalls; });
    // Drops the last reference to the token. The pending delay must not keep it alive, or its
    // owner would never count as gone.
    token.reset();
    advance(0.5);
    EXPECT_EQ(tokenCalls, 0);
}

TEST_F(CommonsFuncScene, AnimoMovePathStartsAtTheWorldPointAndEndsOnTheTarget) {
    auto parent = engine::GameObject::create("parent");
    // Shift and scale make world and local positions differ: world (20, 4, 0) is local ((20 - 10)
    // / 2, 4 / 2) = (5, 2).
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 2};
    auto mover = engine::GameObject::create("mover", parent.get());
    int done = 0;
    CommonsFunc::animoMovePath(
        mover.get(), {20, 4, 0}, {1, 1, 0}, {3, 0, 0}, engine::Owner::none(), [&] { ++done; }, 1.0f);
    // Checked before any frame has run, so the placement has to happen inside the call itself.
    expectNear(engine::worldPosition(*mover), {20, 4, 0}, "placed at the start in world space");
    expectNear(mover->transform().localPosition, {5, 2, 0}, "which is this local position");
    advance(0.5);
    EXPECT_EQ(done, 0);
    advance(0.6);
    EXPECT_EQ(done, 1);
    // The start is a world point but the target is local; read as a world point it would end at
    // local (-3.5, 0, 0).
    expectNear(mover->transform().localPosition, {3, 0, 0}, "ends on the target as a local position");

    auto doomed = engine::GameObject::create("doomed");
    int doomedDone = 0;
    CommonsFunc::animoMovePath(
        doomed.get(), {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, engine::Owner::none(), [&] { ++doomedDone; }, 1.0f);
    advance(0.3);
    // No owner was given here, so it is the loss of the moved object itself that must end the move
    // and withhold the callback.
    engine::GameObject::destroy(doomed.get());
    advance(1);
    EXPECT_EQ(doomedDone, 0);
}

TEST_F(CommonsFuncScene, ImageTextParticleAndClipboardHelpers) {
    auto root = engine::GameObject::create("root");
    auto image = root->addComponent<engine::ui::Image>();
    image->setColor({0.2f, 0.4f, 0.6f, 1});
    CommonsFunc::setImageAlphaVal(image.get(), 0.5f);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));

    auto text = root->addComponent<engine::ui::Text>();
    const engine::Color white{1, 1, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // The value is compared with the third argument: above is red, equal is white, below is green.
    // The text has two decimals followed by the suffix.
    CommonsFunc::setStockValAndColor(text.get(), 1.234, 1, "%");
    EXPECT_EQ(text->text(), "1.23%");
    EXPECT_EQ(text->color(), red);
    CommonsFunc::setStockValAndColor(text.get(), 1, 1, "");
    EXPECT_EQ(text->text(), "1.00");
    EXPECT_EQ(text->color(), white);
    // The form without a value to compare with colours by sign, so -0.5 is green.
    CommonsFunc::setStockValAndColor(text.get(), -0.5, "");
    EXPECT_EQ(text->text(), "-0.50");
    EXPECT_EQ(text->color(), green);

    // With no particle system below the root the longest time is 0.
    EXPECT_EQ(CommonsFunc::getParticalMaxPlayTime(root.get()), 0);
    auto a = engine::GameObject::create("a", root.get());
    auto b = engine::GameObject::create("b", a.get());
    a->addComponent<engine::ParticleSystem>()->duration = 2;
    b->addComponent<engine::ParticleSystem>()->duration = 3.5f;
    // Switched off to show that inactive, nested objects still count toward the maximum.
    b->setActive(false);
    EXPECT_EQ(CommonsFunc::getParticalMaxPlayTime(root.get()), 3.5f);
    b->setActive(true);
    auto trail = b->addComponent<engine::TrailRenderer>();
    advance(0.1);
    // A trail gathers points as its object moves, so b is shifted between two steps of time.
    b->transform().anchoredPosition = {40, 0};
    advance(0.1);
    auto ps = a->getComponent<engine::ParticleSystem>();
    // Both must hold something first, or finding them empty after the clearing would prove
    // nothing.
    ASSERT_GT(ps->particleCount(), 0);
    ASSERT_GE(trail->positionCount(), 2);
    CommonsFunc::clearTrailRender(root.get());
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(b->getComponent<engine::ParticleSystem>()->particleCount(), 0);

    CommonsFunc::copy("邀请码 42");
    EXPECT_EQ(engine::clipboard::text(), "邀请码 42");
    // This is 2^53 + 1, the first whole number a double cannot hold; a detour through double would
    // end in 2.
    CommonsFunc::copy(int64_t(9007199254740993));
    EXPECT_EQ(engine::clipboard::text(), "9007199254740993");
}

TEST_F(CommonsFuncScene, DesignFrameSizeAndProjection) {
    eng().setScreenSize(1080, 1920);
    const bool saved = GameConfig::isFllowerWidth;
    GameConfig::isFllowerWidth = false;
    // The design frame is 750 by 1334. Fitted by height, the scale is 1920 / 1334 and the width
    // 750.375; fitted by width, the scale is 1.44 and the height 1333.33.
    expectNear(CommonsFunc::gameSceneSize(), {1080 / (1920 / 1334.f), 1334}, "height-fitted");
    GameConfig::isFllowerWidth = true;
    expectNear(CommonsFunc::gameSceneSize(), {750, 1920 / (1080 / 750.f)}, "width-fitted");

    // Has to come before the camera is created: without one the result is the zero point and an
    // error in the log.
    EXPECT_EQ(CommonsFunc::WordToScenePoint({1, 2, 0}), (Vec2{0, 0}));
    EXPECT_TRUE(log.containsError("no main camera"));

    auto cam = engine::GameObject::create("Main Camera");
    cam->transform().localPosition = {0, 0, -10};
    cam->addComponent<engine::Camera>()->orthographicSize = 5;  // 192 pixels per unit on 1920
    const float h = 1920 / (1080 / 750.f);
    expectNear(CommonsFunc::WordToScenePoint({0, 0, 0}), {375, h / 2}, "centre");
    expectNear(CommonsFunc::WordToSceneAnchorPoint({0, 0, 0}), {0, 0}, "centre from the centre");
    // World (1, 2) lies 192 and 384 pixels from the screen centre (540, 960), at pixel (732,
    // 1344). Scaled to the design frame that is about (508.3, 933.3), and measured from the centre
    // about (133.3, 266.7).
    expectNear(CommonsFunc::WordToScenePoint({1, 2, 0}), {732 / 1080.f * 750, 1344 / 1920.f * h},
               "off centre");
    expectNear(CommonsFunc::WordToSceneAnchorPoint({1, 2, 0}), {192 / 1080.f * 750, 384 / 1920.f * h},
               "off centre, from the centre");
    GameConfig::isFllowerWidth = saved;
}

TEST_F(CommonsFuncScene, GreySwitchesReachTheImageAndWhatIsUnderIt) {
    auto root = engine::GameObject::create("button");
    auto image = root->addComponent<engine::ui::Image>();
    auto label = engine::GameObject::create("label", root.get())->addComponent<engine::ui::Text>();
    CommonsFunc::showGray(image.get(), true);
    ASSERT_NE(image->material(), nullptr);
    EXPECT_EQ(image->material()->shaderName(), "Custom/UI-Gray");
    // Compares pointers: the image and the text below it share a single material object.
    EXPECT_EQ(label->material(), image->material());
    CommonsFunc::showGray(image.get(), false);
    // Null means the default material, so switching back removes the grey one instead of assigning
    // another.
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_EQ(label->material(), nullptr);
    CommonsFunc::setToGray(image.get());
    EXPECT_NE(label->material(), nullptr);
    CommonsFunc::setToNonGray(image.get());
    EXPECT_EQ(label->material(), nullptr);
}
