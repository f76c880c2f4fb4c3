/*
 * Checks how JSON values become typed properties and how a table of such properties serves an
 * object. The first tests call property::convert directly and look at its result code, then at the
 * value if there is one. The later tests use the table of SampleVo, which finds a property by
 * name, assigns to it through a base class reference and reads it back as JSON. Failures are told
 * apart: NotConvertible for the wrong form, OutOfRange for a number the target cannot hold,
 * ReadOnly for a property without a field behind it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/PropertyTable.h"

using engine::Json;

namespace {

struct Case {
    Json value;
    AssignResult result;
    int64_t expected = 0;  // when Ok
};

// Shows the kind next to the value in a failure message, so that the text "12" and the number 12
// are not confused.
std::string describe(const Json& v) {
    return v.dump() + " (" + v.type_name() + ")";
}

// Runs every row under the same rules, by default those that accept decimals. A row that expects a
// failure leaves its expected number at 0, which is then not looked at.
void expectInteger(PropertyType type, const std::vector<Case>& cases, const ConversionRules& rules = {}) {
    for (const Case& c : cases) {
        PropertyValue out;
        AssignResult r = property::convert(type, c.value, rules, out);
        EXPECT_EQ(r, c.result) << describe(c.value);
        // Reads the value only if success was both expected and reported; after a failure the
        // variant need not hold an integer, and std::get would throw.
        if (r == AssignResult::Ok && c.result == AssignResult::Ok) {
            // The variant holds exactly the width asked for, and std::get with the other one would
            // throw. Widening to 64 bits lets one column of expected numbers serve both types.
            int64_t got = type == PropertyType::Int64 ? std::get<int64_t>(out) : std::get<int32_t>(out);
            EXPECT_EQ(got, c.expected) << describe(c.value);
        }
    }
}

}  // namespace

TEST(PropertyConversion, Int64FromNumbersAndTexts) {
    const auto Ok = AssignResult::Ok;
    // Fractions are cut towards zero, so -3.9 gives -3 and "-0.5" gives 0. The exponent is applied
    // before the cut: "123e-2" is 1.23 and gives 1, and "12345678901234567.89e-10" keeps the seven
    // digits 1234567. A zero stays zero however large its exponent is.
    expectInteger(PropertyType::Int64, {
                                           {Json("1500"), Ok, 1500},
                                           {Json(1500), Ok, 1500},
                                           {Json(1500.7), Ok, 1500},
                                           {Json(-3.9), Ok, -3},
                                           {Json("12.9"), Ok, 12},
                                           {Json("-2.5"), Ok, -2},
                                           {Json("-0.5"), Ok, 0},
                                           {Json("+7"), Ok, 7},
                                           {Json("007"), Ok, 7},
                                           {Json(".9"), Ok, 0},
                                           {Json("5."), Ok, 5},
                                           {Json("1e3"), Ok, 1000},
                                           {Json("1.5E3"), Ok, 1500},
                                           {Json("123e-2"), Ok, 1},
                                           {Json("0e999999999"), Ok, 0},
                                           {Json("0.000e5"), Ok, 0},
                                           {Json("12345678901234567.89e-10"), Ok, 1234567},
                                       });
}

TEST(PropertyConversion, Int64KeepsEveryDigitAndRefusesOverflow) {
    const auto Ok = AssignResult::Ok;
    const auto Over = AssignResult::OutOfRange;
    const int64_t max = std::numeric_limits<int64_t>::max();
    const int64_t min = std::numeric_limits<int64_t>::min();
    // The fraction is dropped before the range is checked, so "9223372036854775807.999" still fits
    // while "9223372036854775808" is one too many. The limits are not symmetric: that same number
    // with a minus sign is the smallest valid value. The double 9223372036854775808.0 is exactly
    // 2^63 and must be refused before any cast, because casting it to int64_t is undefined.
    // "1e400" exceeds even a double and still counts as out of range, not as unreadable.
    expectInteger(PropertyType::Int64, {
                                           // 2^53 + 1 has no double of its own.
                                           {Json("9007199254740993"), Ok, 9007199254740993},
                                           {Json::parse("9007199254740993"), Ok, 9007199254740993},
                                           {Json("9223372036854775807"), Ok, max},
                                           {Json("9223372036854775807.999"), Ok, max},
                                           {Json("-9223372036854775808"), Ok, min},
                                           {Json("9223372036854775808"), Over},
                                           {Json("-9223372036854775809"), Over},
                                           {Json("1e19"), Over},
                                           {Json("1e400"), Over},
                                           {Json("123456789012345678901234567890"), Over},
                                           {Json::parse("18446744073709551615"), Over},
                                           {Json(1e300), Over},
                                           {Json(9223372036854775808.0), Over},
                                       });
}

TEST(PropertyConversion, Int32Range) {
    const auto Ok = AssignResult::Ok;
    const auto Over = AssignResult::OutOfRange;
    // Here too the cut comes first: "-2147483648.9" becomes the smallest int32_t, while
    // "-2147483649" is out of range. Numbers and texts meet the same limits.
    expectInteger(PropertyType::Int32, {
                                           {Json("2147483647"), Ok, 2147483647},
                                           {Json("-2147483648.9"), Ok, -2147483648LL},
                                           {Json(-2147483648LL), Ok, -2147483648LL},
                                           {Json("2147483648"), Over},
                                           {Json(2147483648LL), Over},
                                           {Json(3e9), Over},
                                           {Json("-2147483649"), Over},
                                       });
}

TEST(PropertyConversion, IntegerRefusesWhatIsNoDecimalNumber) {
    const auto No = AssignResult::NotConvertible;
    std::vector<Case> cases;
    // Many of these would pass a C library parser, which skips leading blanks, accepts nan, inf
    // and hexadecimal, and stops quietly at the first odd character, reading "12abc" as 12. Here
    // the whole text must be a plain decimal number in ASCII digits.
    for (const char* text :
         {"",      "abc", "nan", "NaN", "inf", "-inf", "Infinity", "0x1A", "1A",    " 12", "12 ",
          "12abc", "1e",  "1e+", "+",   "-",   ".",    "1.2.3",    "--1",  "1,000", "١٢"})
        cases.push_back({Json(text), No});
    cases.push_back({Json(), No});
    // A boolean does not count as 1, nor does an array stand for its single element.
    cases.push_back({Json(true), No});
    cases.push_back({Json::array({1}), No});
    cases.push_back({Json::object({{"a", 1}}), No});
    expectInteger(PropertyType::Int64, cases);
    expectInteger(PropertyType::Int32, cases);
}

TEST(PropertyConversion, WholeNumbersOnlyWhenAsked) {
    ConversionRules whole;
    // With this rule off the written form decides, not the value: "12.0" and "1e3" are refused
    // although both are whole. A whole number that is too large is still reported as OutOfRange,
    // so the form is judged apart from the range.
    whole.integerFromDecimal = false;
    const auto Ok = AssignResult::Ok;
    const auto No = AssignResult::NotConvertible;
    expectInteger(PropertyType::Int32,
                  {{Json("12"), Ok, 12},
                   {Json("-3"), Ok, -3},
                   {Json("+7"), Ok, 7},
                   {Json(12), Ok, 12},
                   {Json("12.0"), No},
                   {Json("12.5"), No},
                   {Json("1e3"), No},
                   {Json(".5"), No},
                   {Json(12.5), No},
                   {Json("99999999999"), AssignResult::OutOfRange}},
                  whole);
}

TEST(PropertyConversion, Float) {
    struct F {
        Json value;
        AssignResult result;
        float expected = 0;
    };
    const auto Ok = AssignResult::Ok;
    // The two ends of the range are treated differently. A number too small for a float becomes 0
    // and succeeds, as "1e-50" does, while one above the largest float, about 3.4e38, is refused
    // rather than turned into infinity. "1e-400" and "1e400" check the same beyond the range of a
    // double.
    const std::vector<F> cases = {
        {Json("1.5"), Ok, 1.5f},
        {Json(2), Ok, 2.f},
        {Json(-0.25), Ok, -0.25f},
        {Json("-3e2"), Ok, -300.f},
        {Json(".5"), Ok, 0.5f},
        {Json("5."), Ok, 5.f},
        {Json("1e-50"), Ok, 0.f},
        {Json("1e-400"), Ok, 0.f},
        {Json("1e39"), AssignResult::OutOfRange},
        {Json("1e400"), AssignResult::OutOfRange},
        {Json(1e39), AssignResult::OutOfRange},
        {Json("nan"), AssignResult::NotConvertible},
        {Json("inf"), AssignResult::NotConvertible},
        {Json("0x10"), AssignResult::NotConvertible},
        {Json("1.5f"), AssignResult::NotConvertible},
        {Json(), AssignResult::NotConvertible},
        {Json(false), AssignResult::NotConvertible},
    };
    for (const F& c : cases) {
        PropertyValue out;
        AssignResult r = property::convert(PropertyType::Float, c.value, {}, out);
        EXPECT_EQ(r, c.result) << describe(c.value);
        if (r == Ok && c.result == Ok) {
            EXPECT_FLOAT_EQ(std::get<float>(out), c.expected) << describe(c.value);
        }
    }
}

TEST(PropertyConversion, BoolAndText) {
    struct B {
        Json value;
        AssignResult result;
        bool expected = false;
    };
    const auto Ok = AssignResult::Ok;
    const auto No = AssignResult::NotConvertible;
    // Only JSON booleans and the words true and false count, in upper or lower case but without
    // blanks around them. Neither the number 1 nor the text "1" is taken as true.
    for (const B& c : std::vector<B>{{Json(true), Ok, true},
                                     {Json(false), Ok, false},
                                     {Json("True"), Ok, true},
                                     {Json("false"), Ok, false},
                                     {Json("TRUE"), Ok, true},
                                     {Json("1"), No},
                                     {Json(1), No},
                                     {Json("yes"), No},
                                     {Json(" true"), No},
                                     {Json(), No}}) {
        PropertyValue out;
        AssignResult r = property::convert(PropertyType::Bool, c.value, {}, out);
        EXPECT_EQ(r, c.result) << describe(c.value);
        if (r == Ok && c.result == Ok) {
            EXPECT_EQ(std::get<bool>(out), c.expected) << describe(c.value);
        }
    }

    struct T {
        Json value;
        std::string expected;
    };
    // Every kind of JSON value has a text form under the default rules. Booleans come out
    // capitalised, objects and arrays as compact JSON, and null as the empty text. Large integers
    // keep all their digits.
    for (const T& c : std::vector<T>{{Json("abc"), "abc"},
                                     {Json(""), ""},
                                     {Json("中文"), "中文"},
                                     {Json(123), "123"},
                                     {Json(-5), "-5"},
                                     {Json::parse("9007199254740993"), "9007199254740993"},
                                     {Json(1500.7), "1500.7"},
                                     {Json(true), "True"},
                                     {Json(false), "False"},
                                     {Json(), ""},
                                     {Json::object({{"a", 1}}), R"({"a":1})"},
                                     {Json::array({1, "x"}), R"([1,"x"])"}}) {
        PropertyValue out;
        ASSERT_EQ(property::convert(PropertyType::Text, c.value, {}, out), Ok) << describe(c.value);
        EXPECT_EQ(std::get<std::string>(out), c.expected);
    }

    ConversionRules strict;
    // With this rule off, null is refused instead of becoming an empty text.
    strict.nullIsEmptyText = false;
    PropertyValue out;
    EXPECT_EQ(property::convert(PropertyType::Text, Json(), strict, out), No);
}

namespace {

// A value object reached through a base that is not its first base class, so that a wrong
// cast from the owner type would land on the wrong bytes.
struct Padding {
    virtual ~Padding() = default;
    int64_t pad[3] = {11, 22, 33};
};
struct VoBase {
    virtual ~VoBase() = default;
};
// Has a field for each kind of property plus three const methods, so the tests can compare stored
// properties with computed ones.
struct SampleVo : Padding, VoBase {
    int64_t gold = 7;
    int32_t level = 1;
    float rate = 0.5f;
    bool vip = false;
    std::optional<std::string> user_name;
    Json extra;
    int64_t doubleGold() const { return gold * 2; }
    // Only a name that was never set gives "?"; one set to the empty text is returned as it is.
    std::optional<std::string> shownName() const {
        return user_name ? user_name : std::optional<std::string>("?");
    }
    std::vector<int> levels() const { return {level, level + 1}; }

    static const PropertyTable<VoBase>& table() {
        // A property's type follows from the member pointer: the int64_t field gold gives Int64,
        // and so does the method doubleGold through its return type. The vector returned by levels
        // matches no plain type and gives Derived. Built once, on the first call, and shared by
        // the tests that use it.
        static const auto t = PropertyTable<VoBase>::of<SampleVo>({
            {"gold", &SampleVo::gold},
            {"level", &SampleVo::level},
            {"rate", &SampleVo::rate},
            {"vip", &SampleVo::vip},
            {"user_name", &SampleVo::user_name},
            {"extra", &SampleVo::extra},
            {"double_gold", &SampleVo::doubleGold},
            {"shown_name", &SampleVo::shownName},
            {"levels", &SampleVo::levels},
        });
        return t;
    }
};

}  // namespace

TEST(PropertyTable, FindsByExactNameInDeclarationOrder) {
    const auto& t = SampleVo::table();
    ASSERT_EQ(t.size(), 9u);
    std::vector<std::string> names;
    for (const auto& p : t.properties()) names.push_back(p.name());
    EXPECT_EQ(names, (std::vector<std::string>{"gold", "level", "rate", "vip", "user_name", "extra",
                                               "double_gold", "shown_name", "levels"}));
    EXPECT_NE(t.find("gold"), nullptr);
    // A different case or a trailing blank is a different name; an unknown name gives a null
    // pointer, which a caller must check before using it.
    EXPECT_EQ(t.find("Gold"), nullptr);
    EXPECT_EQ(t.find("gold "), nullptr);
    EXPECT_EQ(t.find("coins"), nullptr);

    EXPECT_EQ(t.find("gold")->type(), PropertyType::Int64);
    EXPECT_EQ(t.find("user_name")->type(), PropertyType::Text);
    EXPECT_EQ(t.find("extra")->type(), PropertyType::Json);
    EXPECT_EQ(t.find("double_gold")->type(), PropertyType::Int64);
    EXPECT_EQ(t.find("levels")->type(), PropertyType::Derived);
    EXPECT_TRUE(t.find("double_gold")->readOnly());
    EXPECT_FALSE(t.find("gold")->readOnly());
}

TEST(PropertyTable, AssignsThroughTheOwnerAndLeavesFailuresUnchanged) {
    SampleVo vo;
    // The table knows only VoBase, so each assignment has to find its way from this reference back
    // to the full SampleVo.
    VoBase& owner = vo;
    const auto& t = SampleVo::table();

    EXPECT_EQ(t.find("gold")->assign(owner, Json("1500")), AssignResult::Ok);
    EXPECT_EQ(t.find("level")->assign(owner, Json(3.9)), AssignResult::Ok);
    EXPECT_EQ(t.find("rate")->assign(owner, Json("0.75")), AssignResult::Ok);
    EXPECT_EQ(t.find("vip")->assign(owner, Json(true)), AssignResult::Ok);
    EXPECT_EQ(t.find("user_name")->assign(owner, Json("张三")), AssignResult::Ok);
    EXPECT_EQ(t.find("extra")->assign(owner, Json::parse(R"({"k":[1,2]})")), AssignResult::Ok);
    EXPECT_EQ(vo.gold, 1500);
    EXPECT_EQ(vo.level, 3);
    EXPECT_FLOAT_EQ(vo.rate, 0.75f);
    EXPECT_TRUE(vo.vip);
    EXPECT_EQ(vo.user_name, "张三");
    EXPECT_EQ(vo.extra, Json::parse(R"({"k":[1,2]})"));
    EXPECT_EQ(vo.pad[0], 11);  // the neighbouring base is untouched
    EXPECT_EQ(vo.pad[2], 33);

    // These follow the successful assignments on purpose: gold is 1500 and level is 3 by now, so a
    // failed call that wrote anything, even a zero, would show.
    EXPECT_EQ(t.find("gold")->assign(owner, Json("lots")), AssignResult::NotConvertible);
    EXPECT_EQ(t.find("level")->assign(owner, Json(1e10)), AssignResult::OutOfRange);
    EXPECT_EQ(t.find("double_gold")->assign(owner, Json(1)), AssignResult::ReadOnly);
    EXPECT_EQ(vo.gold, 1500);
    EXPECT_EQ(vo.level, 3);

    // JSON null makes a text present and empty, unlike a text never set.
    EXPECT_EQ(t.find("user_name")->assign(owner, Json()), AssignResult::Ok);
    EXPECT_EQ(vo.user_name, std::optional<std::string>(""));
}

TEST(PropertyTable, ReadsFieldsAndDerivedProperties) {
    SampleVo vo;
    const VoBase& owner = vo;
    const auto& t = SampleVo::table();
    EXPECT_EQ(t.find("user_name")->get(owner), Json());  // absent
    EXPECT_EQ(t.find("shown_name")->get(owner), Json("?"));
    vo.user_name = "";
    EXPECT_EQ(t.find("user_name")->get(owner), Json(""));
    // This is 2^53 + 1, and its double is 2^54 + 2. Neither can be held exactly by a double, so a
    // detour through floating point on the way to JSON would change them.
    vo.gold = 9007199254740993;
    EXPECT_EQ(t.find("gold")->get(owner), Json(9007199254740993));
    EXPECT_EQ(t.find("double_gold")->get(owner), Json(18014398509481986));
    EXPECT_EQ(t.find("levels")->get(owner), Json::array({1, 2}));
}

TEST(PropertyTable, RefusesANameDeclaredTwice) {
    struct Twice : VoBase {
        int32_t a = 0, b = 0;
    };
    // Both entries use the name "a", though for different fields. Building the table throws, since
    // a lookup by that name could not tell them apart.
    EXPECT_THROW((PropertyTable<VoBase>::of<Twice>({{"a", &Twice::a}, {"a", &Twice::b}})), std::logic_error);
}
