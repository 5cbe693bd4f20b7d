#pragma once
// What the last scan of the dialog promises, on any function and interval:
// its evaluations bounded by the budget (a scan always ends), its findings
// in order of x with brackets that do not overlap, each inside the interval
// scanned and inside a bracket at most 5 % of it wide (or a float and its neighbour on an interval too
// narrow for that).

#include <cmath>

#include "fuzz_check.h"
#include "solver_session.h"

namespace kalmerostin {

inline void checkScan(const Session& session) {
    const auto& scan = session.lastScan();
    if (!scan) return;
    const double lo = std::fmin(scan->start, scan->end), hi = std::fmax(scan->start, scan->end);
    const ScanResult& r = scan->result;
    // The budget, and what it takes to finish telling apart the crossings
    // already found when it ran out (a pole test reads a few floats more
    // for each): within twice the budget, so a scan always ends.
    CHECK(r.evaluations <= 2 * scanEvaluationBudget);
    for (std::size_t i = 0; i < r.findings.size(); ++i) {
        const ScanFinding& f = r.findings[i];
        CHECK(f.start < f.end && f.start <= f.at && f.at <= f.end);
        CHECK(lo <= f.start && f.end <= hi);
        CHECK(static_cast<double>(f.end) - f.start <= 0.05 * (hi - lo) || f.end == std::nextafter(f.start, INFINITY));
        CHECK(i == 0 || r.findings[i - 1].at < f.at);
        CHECK(i == 0 || r.findings[i - 1].end <= f.start);
    }
}

}  // namespace kalmerostin
