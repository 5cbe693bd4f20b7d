// The presses of "&Zatwierdź" and "&Licz" without widgets, drawing
// included, and the scan of "Znajdź zera...", on every input of
// press_scenarios.cpp, and the floor of "&Zatwierdź": the evaluations it
// cannot avoid. And a long session of "Własna funkcja...", each press
// adding a new expression.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "press_scenarios.h"

using namespace kalmerostin;
using namespace kalmerostin::bench;

namespace {

// A session of `presses` confirmations of "Własna funkcja...", each with an
// expression not seen before, timed whole on a freshly opened dialog: a
// press that looked through the functions before it would make the long
// session cost more per press than the short one.
void addOwnFunctions(benchmark::State& state, int presses) {
    std::vector<std::string> texts;
    for (int i = 0; i < presses; ++i) texts.push_back("x+" + std::to_string(i));
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<MemoryDialog>(defaultScreenMode());
        state.ResumeTiming();
        for (const std::string& text : texts) {
            if (dialog->commands.addOwnFunction(text)) state.SkipWithError("an expression did not parse");
        }
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Sessions of 10,000 and 100,000 presses; a tenth of each when only
    // showing that they run. A few repetitions: each is a whole session.
    const bool smoke = std::getenv("KALMEROSTIN_BENCH_SMOKE") != nullptr;
    for (const int presses : {10000, 100000}) {
        const int count = smoke ? presses / 10 : presses;
        benchmark::RegisterBenchmark(("own functions/" + std::to_string(presses)).c_str(),
                                     [count](benchmark::State& state) { addOwnFunctions(state, count); })
            ->Iterations(1)
            ->Repetitions(smoke ? 1 : 3)
            ->Unit(benchmark::kMillisecond);
    }
    // One-step presses of Licz on a run holding real steps, made by the
    // same presses: a fresh run, 10^3 to 10^6 steps (a hundredth
    // of each when only showing that they run). The runs are made once and
    // kept, each press adding its step.
    for (const int held : {1, 1000, 10000, 100000, 1000000}) {
        const int count = smoke && held > 1 ? held / 100 : held;
        const std::string name = held == 1 ? "fresh run" : std::to_string(held) + " steps";
        benchmark::RegisterBenchmark(("held/one step, " + name).c_str(),
                                     [count](benchmark::State& state) {
                                         static std::map<int, std::unique_ptr<HeldPress>> runs;
                                         auto& press = runs[count];
                                         if (!press) press = std::make_unique<HeldPress>(count);
                                         for (auto _ : state) press->press();
                                     })
            ->Iterations(smoke ? 1 : 200)
            ->Repetitions(smoke ? 1 : 15)
            ->Unit(benchmark::kMicrosecond);
    }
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
    // The scan on fast oscillation against the plain sampler, each with the
    // evaluations it took.
    static const OscillationScan oscillation;
    benchmark::RegisterBenchmark("oscillation/scan", [](benchmark::State& state) {
        int evaluations = 0;
        for (auto _ : state) benchmark::DoNotOptimize(evaluations = oscillation.scan());
        state.counters["evaluations"] = evaluations;
    });
    benchmark::RegisterBenchmark("oscillation/sampler", [](benchmark::State& state) {
        int evaluations = 0;
        for (auto _ : state) benchmark::DoNotOptimize(evaluations = oscillation.sample());
        state.counters["evaluations"] = evaluations;
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
