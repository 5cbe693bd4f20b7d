// A press of "&Zatwierdź" without widgets, on every input of
// apply_scenarios.cpp, next to its floor: the evaluations it cannot avoid.

#include <benchmark/benchmark.h>

#include "apply_scenarios.h"

using namespace kalmerostin::bench;

int main(int argc, char** argv) {
    for (const ApplyInput& input : applyInputs()) {
        benchmark::RegisterBenchmark(("apply/" + input.name).c_str(), [&input](benchmark::State& state) {
            ApplyPress press(input);
            for (auto _ : state) press.press();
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
