/*
 * Fills value objects from JSON rows and checks the conversion of each member, the error lines and
 * the ways of storing a row. A class lists its members in a property table; initData uses it to
 * convert what a row holds, and snapshot reads whole objects back through the same table. The
 * UpdateStyle functions build on this: they replace an object, or store rows in a table that keeps
 * the order of arrival. Refused rows are followed by a check that the earlier state is still
 * there.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "framework/BaseVo.h"
#include "framework/UpdateStyle.h"

using engine::Json;

namespace {

class PlayerVo : public BaseVo {
  public:
    // Gold and level start at values other than zero, so a member left alone can be told from one
    // that was set to 0.
    int64_t gold = 7;
    int32_t level = 1;
    float rate = 0;
    bool vip = false;
    std::optional<std::string> user_name;
    Json extra;
    // Listed in the table as a method: it can be read like a member, but a row that tries to set
    // it gets an error.
    int64_t full_gold() const { return gold * 2; }

    const Table& properties() const override {
        static const Table table = Table::of<PlayerVo>({
            {"gold", &PlayerVo::gold},
            {"level", &PlayerVo::level},
            {"rate", &PlayerVo::rate},
            {"vip", &PlayerVo::vip},
            {"user_name", &PlayerVo::user_name},
            {"extra", &PlayerVo::extra},
            {"full_gold", &PlayerVo::full_gold},
        });
        return table;
    }
};

// Every property of a PlayerVo as JSON, for comparing whole states.
Json snapshot(const PlayerVo& vo) {
    // Reading through the table includes full_gold, so the computed value is compared as well.
    Json out = Json::object();
    for (const auto& p : vo.properties().properties()) out[p.name()] = p.get(vo);
    return out;
}

// The state after one row, as changes to a fresh object's snapshot.
Json after(const Json& changes) {
    Json s = snapshot(PlayerVo{});
    for (const auto& [k, v] : changes.items()) s[k] = v;
    // Follows from gold and so has to be worked out again: a row setting gold to 1500 gives 3000,
    // and one leaving gold at 7 gives 14.
    s["full_gold"] = s["gold"].get<int64_t>() * 2;
    return s;
}

struct FillCase {
    const char* row;
    const char* changes;              // the properties that differ from a fresh object
    std::vector<std::string> errors;  // the error lines, in order
};

}  // namespace

class BaseVoFill : public ::testing::Test {
  protected:
    // Many rows are meant to cause errors, which would clutter the output. TearDown switches it on
    // again, as the setting is not tied to one test.
    void SetUp() override { engine::log::setStderrEnabled(false); }
    void TearDown() override { engine::log::setStderrEnabled(true); }
};

TEST_F(BaseVoFill, ConvertsEachMemberByItsPropertyType) {
    // Fractions are cut towards zero, so -3.9 gives -3 and "-2.5" gives -2. 9007199254740993 is
    // 2^53 + 1, which a double cannot hold, so whole numbers must not pass through one. 2147483648
    // is one above the int32 range and 1e19 lies beyond int64; both are errors. A member that
    // fails keeps its value while the rest of the row is still applied. Unknown names, including
    // those differing only in case, are skipped silently. Errors follow the order of the row, not
    // of the table.
    const std::vector<FillCase> cases = {
        {R"({"gold": "1500"})", R"({"gold": 1500})", {}},
        {R"({"gold": 1500.7})", R"({"gold": 1500})", {}},
        {R"({"gold": -3.9})", R"({"gold": -3})", {}},
        {R"({"gold": "12.9", "level": "-2.5"})", R"({"gold": 12, "level": -2})", {}},
        {R"({"gold": "9007199254740993"})", R"({"gold": 9007199254740993})", {}},
        {R"({"gold": 9007199254740993})", R"({"gold": 9007199254740993})", {}},
        {R"({"gold": null})", "{}", {"解析出错gold======="}},
        {R"({"user_name": null})", R"({"user_name": ""})", {}},
        {R"({"user_name": 123, "rate": "0.25"})", R"({"user_name": "123", "rate": 0.25})", {}},
        {R"({"gold": "lots", "user_name": "bob"})", R"({"user_name": "bob"})", {"解析出错gold=======lots"}},
        {R"({"gold": true})", "{}", {"解析出错gold=======True"}},
        {R"({"Gold": 5, "USER_NAME": "x", "coins": 3})", "{}", {}},
        {R"({"full_gold": 5})", "{}", {"解析出错full_gold=======5"}},
        {R"({"level": "2147483648", "gold": "1e19"})",
         "{}",
         {"解析出错level=======2147483648", "解析出错gold=======1e19"}},
        {R"({"level": 2.5e9})", "{}", {"解析出错level=======2500000000.0"}},
        {R"({"vip": true})", R"({"vip": true})", {}},
        {R"({"vip": "True", "rate": "nan"})", R"({"vip": true})", {"解析出错rate=======nan"}},
        {R"({"vip": 1})", "{}", {"解析出错vip=======1"}},
        {R"({"extra": {"a": [1, "b"]}})", R"({"extra": {"a": [1, "b"]}})", {}},
        {R"({"extra": null, "gold": "0x10"})", "{}", {"解析出错gold=======0x10"}},
        {R"({"gold": {"n": 1}})", "{}", {R"(解析出错gold======={"n":1})"}},
        {"{}", "{}", {}},
    };
    for (const FillCase& c : cases) {
        // A new capture for each case, so that lines from the previous row are not counted again.
        engine::log::Capture log;
        PlayerVo vo;
        vo.initData(Json::parse(c.row));
        EXPECT_EQ(snapshot(vo), after(Json::parse(c.changes))) << c.row;
        std::vector<std::string> errors;
        for (const auto& line : log.lines())
            if (line.level == engine::log::Level::Error) errors.push_back(line.text);
        EXPECT_EQ(errors, c.errors) << c.row;
        // Counts lines of every level, so a warning or notice beside the expected errors fails
        // too.
        EXPECT_EQ(log.lines().size(), c.errors.size()) << c.row << ": no other lines";
    }
}

TEST_F(BaseVoFill, TwoRowsMerge) {
    PlayerVo vo;
    vo.initData(Json::parse(R"({"gold": 1, "level": 2, "user_name": "a"})"));
    // Members missing from the second row keep what the first one gave them.
    vo.initData(Json::parse(R"({"level": 3})"));
    EXPECT_EQ(vo.gold, 1);
    EXPECT_EQ(vo.level, 3);
    EXPECT_EQ(vo.user_name, "a");
}

TEST_F(BaseVoFill, RefusesWhatIsNoObject) {
    for (const char* text : {"[1, 2]", "5", R"("gold")", "null", "true"}) {
        PlayerVo vo;
        EXPECT_THROW(vo.initData(Json::parse(text)), std::invalid_argument) << text;
        // The refusal must come before any member is touched.
        EXPECT_EQ(snapshot(vo), snapshot(PlayerVo{})) << text;
    }
}

namespace {

class EntryVo : public BaseVo {
  public:
    int32_t Id = 0;
    // Optional, so that a row without the key can be told from one with an empty text. Id is a
    // plain integer and simply stays 0 when a row lacks it.
    std::optional<std::string> flag_id;
    std::optional<std::string> time_key;
    int32_t weight = 0;

    const Table& properties() const override {
        static const Table table = Table::of<EntryVo>({
            {"Id", &EntryVo::Id},
            {"flag_id", &EntryVo::flag_id},
            {"time_key", &EntryVo::time_key},
            {"weight", &EntryVo::weight},
        });
        return table;
    }
};

template <class K>
std::vector<K> keys(const KeyedTable<K, EntryVo>& t) {
    // Collected in the table's own iteration order, which is what the tests on arrival order
    // compare.
    std::vector<K> out;
    for (const auto& [k, v] : t) out.push_back(k);
    return out;
}

}  // namespace

TEST_F(BaseVoFill, ReplaceStartsEachRowAfresh) {
    EntryVo data;
    UpdateStyle::replace(data, Json::parse(R"({"Id": 4, "weight": 9})"));
    // This row has no weight, so the 9 from the row before must go back to the default 0 instead
    // of being kept.
    UpdateStyle::replace(data, Json::parse(R"({"Id": 4})"));
    EXPECT_EQ(data.Id, 4);
    EXPECT_EQ(data.weight, 0);
    // A row that is no object leaves the previous state.
    UpdateStyle::replace(data, Json::parse(R"({"Id": 5, "weight": 2})"));
    // The row is refused before data changes, so the 5 and 2 from the previous call are still
    // there.
    EXPECT_THROW(UpdateStyle::replace(data, Json::array()), std::invalid_argument);
    EXPECT_EQ(data.Id, 5);
    EXPECT_EQ(data.weight, 2);
}

TEST_F(BaseVoFill, KeyedKeepsFirstArrivalOrderAndReplacesInPlace) {
    KeyedTable<int32_t, EntryVo> confs;
    // The first three rows give the keys 3, 1 and 2, the last converted from text. The second row
    // for 1 takes over the existing place instead of moving to the end, and the row without an Id
    // is added last, under 0.
    for (const char* row : {R"({"Id": 3, "weight": 30})", R"({"Id": 1, "weight": 10, "time_key": "t"})",
                            R"({"Id": "2", "weight": 20})", R"({"Id": 1, "weight": 11})", R"({"weight": 5})"})
        UpdateStyle::keyed(confs, Json::parse(row), &EntryVo::Id);
    EXPECT_EQ(keys(confs), (std::vector<int32_t>{3, 1, 2, 0}));
    EXPECT_EQ(confs.at(1).weight, 11);
    EXPECT_FALSE(confs.at(1).time_key.has_value()) << "the newest row replaces the whole entry";
    EXPECT_EQ(confs.at(0).weight, 5) << "a row without the key is stored under 0";
}

TEST_F(BaseVoFill, KeyedByTextRefusesARowWithoutItsKey) {
    KeyedTable<std::string, EntryVo> table;
    UpdateStyle::keyed(table, Json::parse(R"({"flag_id": "b", "weight": 1})"), &EntryVo::flag_id);
    // The number 7 is converted by the member's type, so the entry is found under the text "7".
    UpdateStyle::keyed(table, Json::parse(R"({"flag_id": 7, "weight": 2})"), &EntryVo::flag_id);
    // A text key that is missing stays without a value, and the row is refused; an integer key
    // would have fallen back to 0.
    EXPECT_THROW(UpdateStyle::keyed(table, Json::parse(R"({"weight": 3})"), &EntryVo::flag_id),
                 std::invalid_argument);
    EXPECT_EQ(keys(table), (std::vector<std::string>{"b", "7"}));
}

TEST_F(BaseVoFill, KeyedMergeFillsTheHeldEntry) {
    KeyedTable<std::string, EntryVo> datas;
    UpdateStyle::keyedMerge(datas, Json::parse(R"({"flag_id": "x", "time_key": "20240101", "weight": 1})"),
                            &EntryVo::flag_id);
    UpdateStyle::keyedMerge(datas, Json::parse(R"({"flag_id": "y", "weight": 5})"), &EntryVo::flag_id);
    // The entry held for "x" is filled further: weight goes from 1 to 2, while time_key stays
    // because the row does not name it. With keyed it would have been lost.
    UpdateStyle::keyedMerge(datas, Json::parse(R"({"flag_id": "x", "weight": 2})"), &EntryVo::flag_id);
    EXPECT_EQ(keys(datas), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(datas.at("x").time_key, "20240101");
    EXPECT_EQ(datas.at("x").weight, 2);
    EXPECT_THROW(UpdateStyle::keyedMerge(datas, Json::parse(R"({"weight": 3})"), &EntryVo::flag_id),
                 std::invalid_argument);
    // The refused row must not have left an entry of its own.
    EXPECT_EQ(datas.size(), 2u);
}
