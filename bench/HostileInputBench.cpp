// What a hostile server's reply, or an overgrown file, costs the main thread: each case beside
// a baseline of the same size that the cost should stay near, so a cost that grows faster
// than the input shows as a ratio far above 1.
// - an object of 80,000 members (about 1 MB) parsed, beside an array of as many pairs of the same
//   text: finding members by name must not cost more than reading them; the goal is well
//   under 100 ms for the object in an optimised build;
// - a 1.76 MB form-like body masked, beside copying it character by character;
// - a template of 4,000 objects in chains 60 deep built, beside 4,000 objects side by side.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "RatioReporter.h"
#include "core/SecretMask.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/window/Template.h"

namespace {

constexpr int kMembers = 80000;

const std::string& wideObject() {
    static const std::string text = [] {
        std::string t = "{";
        for (int i = 0; i < kMembers; ++i)
            t += (i ? ",\"member_" : "\"member_") + std::to_string(i) + "\":" + "1";
        return t + "}";
    }();
    return text;
}

// The same members as two-element arrays: as much text, no lookup by name.
const std::string& pairArray() {
    static const std::string text = [] {
        std::string t = "[";
        for (int i = 0; i < kMembers; ++i)
            t += (i ? ",[\"member_" : "[\"member_") + std::to_string(i) + "\"" + "]";
        return t + "]";
    }();
    return text;
}

const std::string& formBody() {
    static const std::string text = [] {
        std::string t;
        for (int i = 0; t.size() < 1760000; ++i) {
            const std::string n = std::to_string(i);
            t += "user_id=" + n + "&pass_key=PK" + n + "&id_number=ID" + n + "&";
        }
        return t;
    }();
    return text;
}

// `chains` chains of `depth` objects under one root, or `chains * depth` objects side by side.
engine::Json templateOf(int chains, int depth) {
    engine::Json root = {{"name", "Root"}, {"children", engine::Json::array()}};
    for (int c = 0; c < chains; ++c) {
        engine::Json* at = &root["children"].emplace_back(
            engine::Json{{"name", "c" + std::to_string(c)}, {"position", {1, 2, 3}}});
        for (int d = 1; d < depth; ++d)
            at = &(*at)["children"].emplace_back(
                engine::Json{{"name", "d" + std::to_string(d)}, {"position", {1, 2, 3}}});
    }
    return root;
}

void BM_ParseWideObject(benchmark::State& state) {
    for (auto _ : state) {
        engine::Json j = engine::parseJson(wideObject());
        if (j.size() != size_t(kMembers)) state.SkipWithError("not all members parsed");
        benchmark::DoNotOptimize(j);
    }
}

void BM_ParsePairArray(benchmark::State& state) {
    for (auto _ : state) {
        engine::Json j = engine::parseJson(pairArray());
        benchmark::DoNotOptimize(j);
    }
}

void BM_MaskFormBody(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SecretMask::text(formBody()));
}

void BM_CopyFormBody(benchmark::State& state) {
    for (auto _ : state) {
        std::string copy;
        for (char c : formBody()) copy += c;
        benchmark::DoNotOptimize(copy);
    }
}

void buildTemplate(benchmark::State& state, const engine::Json& tree) {
    std::string error;
    for (auto _ : state) {
        auto made = engine::Template::build(tree, "Windows/Bench/Deep", error);
        engine::GameObject::destroyImmediate(made.root.get());
    }
}

void BM_BuildDeepTemplate(benchmark::State& state) {
    static const engine::Json tree = templateOf(4000 / 60, 60);
    buildTemplate(state, tree);
}

void BM_BuildFlatTemplate(benchmark::State& state) {
    static const engine::Json tree = templateOf(4000 / 60 * 60, 1);
    buildTemplate(state, tree);
}

BENCHMARK(BM_ParseWideObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParsePairArray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskFormBody)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFormBody)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDeepTemplate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildFlatTemplate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::log::setStderrEnabled(false);
    engine::Engine::instance().reset();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    struct Figure {
        const char* what;
        const char* measured;
        const char* baseline;
    };
    int missing = 0;
    for (const Figure& f :
         {Figure{"80,000-member object / as many pairs", "BM_ParseWideObject", "BM_ParsePairArray"},
          Figure{"masking a 1.76 MB form / copying it", "BM_MaskFormBody", "BM_CopyFormBody"},
          Figure{"4,000 objects 60 deep / side by side", "BM_BuildDeepTemplate", "BM_BuildFlatTemplate"}}) {
        if (auto r = reporter.ratio(f.measured, f.baseline))
            std::printf("%s: %.2f\n", f.what, *r);
        else
            ++missing;
    }
    if (auto t = reporter.times.find("BM_ParseWideObject"); t != reporter.times.end())
        std::printf("the 80,000-member object (%zu bytes) parses in %.1f ms (goal: well under 100)\n",
                    wideObject().size(), t->second);
    return missing ? 1 : 0;
}
