// Cost of reading scene files: the demo app's scene with its assets decoded (what every start
// and every --check pays), trees of growing depth up to the nesting limit, wide scenes of many
// objects, and the refusal of text nested past the limit.
//
//   cmake --preset release && cmake --build --preset release --target scene_load_bench
//   ./build/release/bench/scene_load_bench
//
// BM_DemoScene          examples/demo with its images decoded and sounds opened.
// BM_DeepTree/N         a chain of N objects each the child of the last (N up to 60, the deepest
//                       the nesting limit lets through); paths are built once on the way down,
//                       so the cost grows with N, not with N^2 or N^3.
// BM_WideScene/N        N sibling objects with an image and a text each.
// BM_RefusedDeepText    20 KB of nested lists, refused before they are parsed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "system/AllTypes.h"
#include "window/DesktopAssetProbe.h"

namespace {

const std::string DemoDir = ADDON_SOURCE_DIR "/examples/demo";
const std::string DemoAssets = DemoDir + "/assets";

void BM_DemoScene(benchmark::State& state) {
    const Window::DesktopAssetProbe probe;
    const SceneFile::SceneLoader loader(SceneFile::BuiltInTypes(), &probe);
    for (auto _ : state) benchmark::DoNotOptimize(loader.LoadDirectory(DemoDir, nullptr));
}
BENCHMARK(BM_DemoScene)->Unit(benchmark::kMillisecond);

void BM_DeepTree(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i)
        text += R"({"name": "Level", "components": [{"type": "Text"}], "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    text += "]}";
    const SceneFile::SceneLoader loader(SceneFile::BuiltInTypes());
    for (auto _ : state)
        benchmark::DoNotOptimize(loader.LoadText(text, "deep.json", DemoAssets, nullptr));
    state.SetComplexityN(depth);
}
BENCHMARK(BM_DeepTree)
    ->RangeMultiplier(2)
    ->Range(8, 60)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

void BM_WideScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string text = R"({"objects": [)";
    for (int i = 0; i < count; ++i) {
        text +=
            std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) +
            R"(", "components": [{"type": "Image", "color": "#336699"}, {"type": "Text", "text": "x"}]})";
    }
    text += "]}";
    const SceneFile::SceneLoader loader(SceneFile::BuiltInTypes());
    for (auto _ : state)
        benchmark::DoNotOptimize(loader.LoadText(text, "wide.json", DemoAssets, nullptr));
    state.SetComplexityN(count);
}
BENCHMARK(BM_WideScene)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_RefusedDeepText(benchmark::State& state) {
    const std::string text = std::string(10000, '[') + std::string(10000, ']');
    const SceneFile::SceneLoader loader(SceneFile::BuiltInTypes());
    for (auto _ : state) {
        try {
            loader.LoadText(text, "deep.json", DemoAssets, nullptr);
        } catch (const SceneFile::SceneLoadError& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
}
BENCHMARK(BM_RefusedDeepText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
