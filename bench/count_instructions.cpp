// Runs one measured thing a given number of times inside measuredRuns(), for
// callgrind to count its instructions (--toggle-collect=*measuredRuns*):
// an instruction count does not move with the load of a shared machine.
//
//   count_instructions apply|floor|scan NAME RUNS
//   count_instructions oscillation scan|sampler RUNS
//   count_instructions --inputs     the inputs: name, tab, the worked
//                                   interval it is compared with (if any),
//                                   tab, "own" for an own function

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "press_scenarios.h"

using namespace kalmerostin::bench;

namespace {

volatile double sink;

[[gnu::noinline]] void measuredRuns(const std::function<void()>& run, int runs) {
    for (int i = 0; i < runs; ++i) run();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--inputs") {
        for (const ApplyInput& input : applyInputs())
            std::printf("%s\t%s\t%s\n", input.name.c_str(), input.reference.c_str(),
                        input.expression.empty() ? "" : "own");
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "oscillation") {
        // The scan of sin(1/x) on 0.01 to 1, or the plain sampler of it.
        const OscillationScan oscillation;
        const bool scan = std::string(argv[2]) == "scan";
        const int runs = std::atoi(argv[3]);
        sink = scan ? oscillation.scan() : oscillation.sample();
        measuredRuns([&] { sink = scan ? oscillation.scan() : oscillation.sample(); }, runs);
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s apply|floor|scan NAME RUNS\n", argv[0]);
        return 2;
    }
    const std::string what = argv[1];
    const ApplyInput* input = findApplyInput(argv[2]);
    const int runs = std::atoi(argv[3]);
    if (input == nullptr || runs < 1 || (what != "apply" && what != "floor" && what != "scan")) {
        std::fprintf(stderr, "%s: unknown measure or input, or no runs\n", argv[0]);
        return 2;
    }
    if (what == "apply") {
        ApplyPress press(*input);
        press.press();  // warm, as in the timing loop
        measuredRuns([&] { press.press(); }, runs);
    } else if (what == "scan") {
        ScanPress press(*input);
        sink = press.press();  // warm, as in the timing loop
        measuredRuns([&] { sink = press.press(); }, runs);
    } else {
        const ApplyFloor floor(*input);
        sink = floor.evaluateAll();
        measuredRuns([&] { sink = floor.evaluateAll(); }, runs);
    }
    return 0;
}
