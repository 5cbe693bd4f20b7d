// The presses of "&Zatwierdź" and "&Licz" without widgets, drawing
// included, and the scan of "Znajdź zera...", on every input of
// press_scenarios.cpp, and the floor of "&Zatwierdź": the evaluations it
// cannot avoid.

#include <benchmark/benchmark.h>

#include "press_scenarios.h"

using namespace kalmerostin::bench;

int main(int argc, char** argv) {
    for (const ApplyInput& input : applyInputs()) {
        benchmark::RegisterBenchmark(("apply/" + input.name).c_str(), [&input](benchmark::State& state) {
            ApplyPress press(input);
            for (auto _ : state) press.press();
        });
        benchmark::RegisterBenchmark(("compute/" + input.name).c_str(), [&input](benchmark::State& state) {
            ComputePress press(input);
            for (auto _ : state) {
                press.press();
                state.PauseTiming();
                press.restart();
                state.ResumeTiming();
            }
        });
        benchmark::RegisterBenchmark(("scan/" + input.name).c_str(), [&input](benchmark::State& state) {
            ScanPress press(input);
            for (auto _ : state) benchmark::DoNotOptimize(press.press());
        });
        benchmark::RegisterBenchmark(("floor/" + input.name).c_str(), [&input](benchmark::State& state) {
            const ApplyFloor floor(input);
            for (auto _ : state) benchmark::DoNotOptimize(floor.evaluateAll());
        });
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
