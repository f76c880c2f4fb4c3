// A login-sized server reply (200 rows over 20 data keys) handled from its body text to the
// models' listeners, beside parsing the same text alone. Prints the ratio; the handling
// should cost less than twice the parse.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "core/GameConfig.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/ModelEventManager.h"
#include "framework/ReplyHandler.h"

namespace {

constexpr int kRows = 200;
constexpr int kKeys = 20;

std::string buildReply() {
    engine::Json rows = engine::Json::array();
    for (int i = 0; i < kRows; ++i) {
        // Ten fields a row, a number the final check in BM_HandleReply counts on. The gold value
        // does not fit in 32 bits, hence int64_t.
        engine::Json data = {{"Id", i},
                             {"user_id", 100000 + i},
                             {"gold", int64_t{1234567890123} + i},
                             {"level", i % 50},
                             {"rate", 0.25 * i},
                             {"name", "城市建筑 " + std::to_string(i)},
                             {"desc", "a short description of the entry"},
                             {"start_time", 1700000000 + i},
                             {"end_time", 1700086400 + i},
                             {"flag", i % 2 == 0}};
        // Keys repeat every 20 rows: rows 0, 20, 40 and so on up to 180 share DATA_BENCH_0, so
        // each key gets 10 of the 200 rows.
        rows.push_back({{"action_key", "DATA_BENCH_" + std::to_string(i % kKeys)}, {"action_data", data}});
    }
    return rows.dump();
}

const std::string& reply() {
    static const std::string text = buildReply();
    return text;
}

// Adds up the fields of the delivered rows, not the rows themselves: each row adds 10.
int64_t rowsSeen = 0;
int64_t completions = 0;

void subscribeListeners() {
    // The benchmark library may call BM_HandleReply several times with growing iteration counts;
    // subscribing again could count each row twice and fail its check.
    static bool done = false;
    if (done) return;
    done = true;
    for (int k = 0; k < kKeys; ++k)
        ModelEventManager::AddEventListener(
            "DATA_BENCH_" + std::to_string(k),
            {engine::Owner::none(), [](const engine::Json& data) { rowsSeen += data.size(); }});
}

void BM_ParseOnly(benchmark::State& state) {
    for (auto _ : state) {
        engine::Json rows = engine::Json::parse(reply());
        benchmark::DoNotOptimize(rows);
    }
}

void BM_HandleReply(benchmark::State& state) {
    subscribeListeners();
    GameConfig::isDebug = false;  // the debug lines would time the log, not the handling
    ReplyHandler handler({}, {engine::Owner::none(), [] { ++completions; }});
    // Reset on each call, since the counters are globals and the check below compares them with
    // this call's iterations alone.
    rowsSeen = completions = 0;
    for (auto _ : state) handler(true, reply());
    // After 3 iterations, completions must be 3 and rowsSeen 3 * 200 * 10 = 6000. A run marked
    // with an error is not kept in RatioReporter's times, so main can then find no ratio and
    // return 1.
    if (completions != int64_t(state.iterations()) || rowsSeen != int64_t(state.iterations()) * kRows * 10)
        state.SkipWithError("the rows did not all reach their listeners");
}

BENCHMARK(BM_ParseOnly);
BENCHMARK(BM_HandleReply);

}  // namespace

int main(int argc, char** argv) {
    engine::log::setStderrEnabled(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("reply: %d rows over %d keys, %zu bytes\n", kRows, kKeys, reply().size());
    const auto ratio = reporter.ratio("BM_HandleReply", "BM_ParseOnly");
    if (!ratio) {
        std::printf("ratio: not measured\n");
        return 1;
    }
    // The target is only printed: a ratio above 2 still exits with 0.
    std::printf("handling / parse alone: %.2f (target: under 2)\n", *ratio);
    return 0;
}
