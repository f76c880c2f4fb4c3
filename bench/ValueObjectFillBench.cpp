// Filling a value object of 40 properties from one parsed reply row, through its property
// table (BaseVo::initData), beside a hand-written assignment of the same fields from the
// same tree. Prints the ratio of the two; the goal is at most 3x.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>

#include "RatioReporter.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/BaseVo.h"

using engine::Json;

namespace {

// Row type for the benchmark with 16 int64, 8 int32, 4 float and 12 text fields. A new field has
// to be added in three places: as a member, in the table below and in handWritten. sameFill walks
// the table, so a field left out of the table is not compared at all.
class PlayerRowVo : public BaseVo {
  public:
    // 64 bits are needed by the sample row itself: gold is 123456789012, beyond the int32 limit of
    // 2147483647.
    int64_t id = 0, user_id = 0, gold = 0, diamond = 0, exp = 0, last_login_time = 0, reg_time = 0,
            city_id = 0, total_gold = 0, week_gold = 0, month_gold = 0, last_reward_gold = 0,
            attack_count = 0, stole_count = 0, shield_count = 0, spin_count = 0;
    int32_t level = 0, vip_level = 0, spin_level = 0, max_spin = 0, curr_spin_level = 0, sex = 0, status = 0,
            is_new = 0;
    float rate = 0, bonus_rate = 0, win_rate = 0, power = 0;
    // Empty until a fill assigns them, so a key missing from the row stays distinct from a key
    // holding an empty text.
    std::optional<std::string> user_name, head_url, id_name, id_number, pass_key, sign_time_key, city_name,
        device_id, channel, invite_code, nick_name, signature;

    const Table& properties() const override {
        using V = PlayerRowVo;
        // Built on the first call and shared by every instance, which works because the entries
        // hold member pointers rather than addresses inside one object. The cost of building it
        // therefore does not recur with each fill.
        static const Table table = Table::of<V>({
            {"id", &V::id},
            {"user_id", &V::user_id},
            {"gold", &V::gold},
            {"diamond", &V::diamond},
            {"exp", &V::exp},
            {"last_login_time", &V::last_login_time},
            {"reg_time", &V::reg_time},
            {"city_id", &V::city_id},
            {"total_gold", &V::total_gold},
            {"week_gold", &V::week_gold},
            {"month_gold", &V::month_gold},
            {"last_reward_gold", &V::last_reward_gold},
            {"attack_count", &V::attack_count},
            {"stole_count", &V::stole_count},
            {"shield_count", &V::shield_count},
            {"spin_count", &V::spin_count},
            {"level", &V::level},
            {"vip_level", &V::vip_level},
            {"spin_level", &V::spin_level},
            {"max_spin", &V::max_spin},
            {"curr_spin_level", &V::curr_spin_level},
            {"sex", &V::sex},
            {"status", &V::status},
            {"is_new", &V::is_new},
            {"rate", &V::rate},
            {"bonus_rate", &V::bonus_rate},
            {"win_rate", &V::win_rate},
            {"power", &V::power},
            {"user_name", &V::user_name},
            {"head_url", &V::head_url},
            {"id_name", &V::id_name},
            {"id_number", &V::id_number},
            {"pass_key", &V::pass_key},
            {"sign_time_key", &V::sign_time_key},
            {"city_name", &V::city_name},
            {"device_id", &V::device_id},
            {"channel", &V::channel},
            {"invite_code", &V::invite_code},
            {"nick_name", &V::nick_name},
            {"signature", &V::signature},
        });
        return table;
    }
};

// A row as the server sends it: most numbers as JSON numbers, some as texts of digits, and
// a few keys that the value object does not have.
const Json& row() {
    // Parsed once, on the first call, and read-only afterwards, so both benchmarks read the same
    // tree and parsing is not part of the measured loops.
    static const Json r = Json::parse(R"({
        "id": 1001, "user_id": "900719925474", "gold": "123456789012", "diamond": 350, "exp": 98765,
        "last_login_time": 1709681400, "reg_time": "1700000000", "city_id": 3, "total_gold": 99887766554433,
        "week_gold": 123456, "month_gold": "654321", "last_reward_gold": 5000, "attack_count": 12,
        "stole_count": 4, "shield_count": "2", "spin_count": 37,
        "level": 15, "vip_level": 2, "spin_level": "5", "max_spin": 50, "curr_spin_level": 1, "sex": 1,
        "status": 0, "is_new": 0,
        "rate": 0.75, "bonus_rate": "1.5", "win_rate": 0.3333, "power": 88.5,
        "user_name": "玩家一号", "head_url": "https://example.invalid/head/1001.png", "id_name": "",
        "id_number": "", "pass_key": "5f4dcc3b5aa765d61d8327deb882cf99", "sign_time_key": "20240305",
        "city_name": "新城", "device_id": "c0ffee00-1234-4abc-9def-000000000001", "channel": "default",
        "invite_code": "AB12CD", "nick_name": "lucky", "signature": "hello",
        "server_extra": 1, "debug_info": {"t": 3}, "unused_flag": "x"
    })");
    return r;
}

// The conversions a careful hand-written fill needs for the same tree.
int64_t asInt64(const Json& v) {
    // Texts are read through a reference, without copying the string. from_chars takes the leading
    // digits and leaves out untouched when there are none or the number does not fit, so "654321"
    // gives 654321 and an unreadable text gives 0.
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        int64_t out = 0;
        std::from_chars(s.data(), s.data() + s.size(), out);
        return out;
    }
    return v.get<int64_t>();
}
int32_t asInt32(const Json& v) {
    // Goes through the 64-bit conversion so that numbers and texts of digits are both accepted:
    // spin_level "5" becomes 5.
    return int32_t(asInt64(v));
}
// A text is parsed as double and then narrowed, so bonus_rate "1.5" gives 1.5f. An unreadable text
// gives 0, as in asInt64.
float asFloat(const Json& v) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        double out = 0;
        std::from_chars(s.data(), s.data() + s.size(), out);
        return float(out);
    }
    return v.get<float>();
}
std::optional<std::string> asText(const Json& v) {
    // The result always holds a value. Anything that is not a string is kept as its JSON text, so
    // the number 7 would become "7".
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// The baseline of the ratio: one lookup and one direct assignment per field. Row keys without a
// field here, such as server_extra, are never looked up.
void handWritten(PlayerRowVo& vo, const Json& r) {
// The name serves both as JSON key and as member, so the two cannot drift apart: FIELD(user_id,
// asInt64) finds "user_id" and sets vo.user_id to 900719925474. A missing key leaves the member at
// its default.
#define FIELD(name, conv) \
    if (auto it = r.find(#name); it != r.end()) vo.name = conv(*it)
    FIELD(id, asInt64);
    FIELD(user_id, asInt64);
    FIELD(gold, asInt64);
    FIELD(diamond, asInt64);
    FIELD(exp, asInt64);
    FIELD(last_login_time, asInt64);
    FIELD(reg_time, asInt64);
    FIELD(city_id, asInt64);
    FIELD(total_gold, asInt64);
    FIELD(week_gold, asInt64);
    FIELD(month_gold, asInt64);
    FIELD(last_reward_gold, asInt64);
    FIELD(attack_count, asInt64);
    FIELD(stole_count, asInt64);
    FIELD(shield_count, asInt64);
    FIELD(spin_count, asInt64);
    FIELD(level, asInt32);
    FIELD(vip_level, asInt32);
    FIELD(spin_level, asInt32);
    FIELD(max_spin, asInt32);
    FIELD(curr_spin_level, asInt32);
    FIELD(sex, asInt32);
    FIELD(status, asInt32);
    FIELD(is_new, asInt32);
    FIELD(rate, asFloat);
    FIELD(bonus_rate, asFloat);
    FIELD(win_rate, asFloat);
    FIELD(power, asFloat);
    FIELD(user_name, asText);
    FIELD(head_url, asText);
    FIELD(id_name, asText);
    FIELD(id_number, asText);
    FIELD(pass_key, asText);
    FIELD(sign_time_key, asText);
    FIELD(city_name, asText);
    FIELD(device_id, asText);
    FIELD(channel, asText);
    FIELD(invite_code, asText);
    FIELD(nick_name, asText);
    FIELD(signature, asText);
#undef FIELD
}

void BM_HandWritten(benchmark::State& state) {
    const Json& r = row();
    for (auto _ : state) {
        // A fresh object per pass, so that no pass reuses string storage from the one before. Its
        // construction and destruction are timed, equally in both benchmarks.
        PlayerRowVo vo;
        handWritten(vo, r);
        // Makes the filled object count as used; otherwise the compiler could drop assignments
        // that nobody reads.
        benchmark::DoNotOptimize(vo);
    }
}
BENCHMARK(BM_HandWritten);

// Same loop as BM_HandWritten except for the fill call, so the ratio reflects the fill alone plus
// the shared object cost.
void BM_PropertyTableFill(benchmark::State& state) {
    const Json& r = row();
    for (auto _ : state) {
        PlayerRowVo vo;
        vo.initData(r);
        benchmark::DoNotOptimize(vo);
    }
}
BENCHMARK(BM_PropertyTableFill);

// Fills one object each way from the same row and compares them property by property with exact
// equality, floats included. Stops at the first difference and names it on stderr.
bool sameFill() {
    PlayerRowVo a, b;
    a.initData(row());
    handWritten(b, row());
    for (const auto& p : a.properties().properties())
        if (p.get(a) != p.get(b)) {
            std::fprintf(stderr, "fills differ on %s\n", p.name().c_str());
            return false;
        }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first because a ratio between fills with different results would mean nothing. It also
    // parses the row and builds the property table before any timing starts.
    if (!sameFill()) return 1;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The names must match the registered benchmark functions. Without a ratio nothing is printed,
    // and the exit code is 0 whether or not the goal is met.
    if (auto r = reporter.ratio("BM_PropertyTableFill", "BM_HandWritten"))
        std::printf("property-table fill / hand-written: %.2fx (goal: at most 3x)\n", *r);
    return 0;
}
