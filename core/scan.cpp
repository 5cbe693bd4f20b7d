// Where are the zeros: the scan's two passes (scan.h). The first pass is
// the grid refined where the function turns or bends; the second splits its
// cells to the resolution of a dense sampler and on where the function
// changes faster, and finds everything again over those samples, each
// float evaluated once for both. Where both found the same thing alone in
// a bracket, the first pass's wider bracket stays.

#include "scan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "float_order.h"
#include "scan_engine.h"

namespace kalmerostin {

namespace scan_engine {

// Stretches in order of x, those that overlap or lie less than `slack`
// apart joined.
std::vector<ScanGap> joined(std::vector<ScanGap> stretches, double slack) {
    std::sort(stretches.begin(), stretches.end(), [](const ScanGap& p, const ScanGap& q) { return p.from < q.from; });
    std::vector<ScanGap> out;
    for (const ScanGap& g : stretches) {
        if (!out.empty() && g.from <= out.back().to + slack) {
            out.back().to = std::max(out.back().to, g.to);
        } else {
            out.push_back(g);
        }
    }
    return out;
}

void Scanner::undersampled(float from, float to) {
    result_.undersampled.push_back({std::min(from, to), std::max(from, to)});
    result_.complete = false;
}

void Scanner::stopped(float from, float to) {
    result_.unexamined.push_back({std::min(from, to), std::max(from, to)});
    result_.complete = false;
}

ScanResult Scanner::findAll(Samples samples) {
    Edged edged = withEdges(samples);
    edged.samples = withTurns(std::move(edged.samples));
    findEvents(edged);
    return finished();
}

// The findings in order, each once, each bracket fitting; the stretches of
// the notes joined.
ScanResult Scanner::finished() {
    // The minimiser's touching zeros beside a flat stretch are its edge.
    std::erase_if(result_.findings, [&](const ScanFinding& g) {
        return g.kind == ScanKind::Touch &&
               std::any_of(flatReach_.begin(), flatReach_.end(),
                           [&](const ScanGap& reach) { return reach.from <= g.at && g.at <= reach.to; });
    });
    std::sort(result_.findings.begin(), result_.findings.end(),
              [](const ScanFinding& p, const ScanFinding& q) { return p.at < q.at; });
    result_.findings.erase(
        std::unique(result_.findings.begin(), result_.findings.end(),
                    [](const ScanFinding& p, const ScanFinding& q) { return p.at == q.at && p.kind == q.kind; }),
        result_.findings.end());
    // On an interval of fewer than 20 floats no bracket fits 5 % of it:
    // the point and a neighbouring float is the least there is.
    for (ScanFinding& f : result_.findings) {
        if (static_cast<double>(f.end) - f.start <= maxBracket_) continue;
        if (f.at < f.end) {
            f.start = f.at;
            f.end = std::nextafter(f.at, f.end);
        } else {
            f.start = std::nextafter(f.at, f.start);
        }
    }
    std::sort(result_.jumps.begin(), result_.jumps.end());
    std::sort(result_.gaps.begin(), result_.gaps.end(),
              [](const ScanGap& p, const ScanGap& q) { return p.from < q.from; });
    for (auto* stretches :
         {&result_.unresolved, &result_.unexamined, &result_.undersampled, &result_.crowded, &result_.flats}) {
        *stretches = joined(std::move(*stretches));
    }
    result_.evaluations = function_.count();
    return std::move(result_);
}

}  // namespace scan_engine

namespace {

using namespace scan_engine;

// The second pass's findings, but where the first pass found the same
// thing alone in its bracket, the first pass's bracket: the wider cells it
// bisected give the method the wider start. Poles, gaps and notes are the
// second pass's, which saw everything the first did and more.
ScanResult merged(ScanResult coarse, ScanResult fine) {
    auto inside = [](float x, const ScanFinding& f) { return f.start <= x && x <= f.end; };
    std::vector<ScanFinding> out;
    for (const ScanFinding& f : fine.findings) {
        const ScanFinding* same = nullptr;
        for (const ScanFinding& c : coarse.findings) {
            if (c.kind == f.kind && inside(f.at, c) && inside(c.at, f)) same = &c;
        }
        const bool alone = same && std::count_if(fine.findings.begin(), fine.findings.end(),
                                                 [&](const ScanFinding& g) { return inside(g.at, *same); }) == 1;
        out.push_back(alone ? *same : f);
    }
    // A wider bracket of the first pass may reach into the next finding's:
    // both then take the second pass's, until none does.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i + 1 < out.size(); ++i) {
            if (out[i].end <= out[i + 1].start) continue;
            for (const std::size_t k : {i, i + 1}) {
                if (out[k] == fine.findings[k]) continue;
                out[k] = fine.findings[k];
                changed = true;
            }
        }
    }
    fine.findings = std::move(out);
    return fine;
}

// Findings in order of x, each once, their brackets apart: where two
// reach into each other (a pole beside a zero in a cell of a few floats)
// they meet between the two points; a finding with no room left beside
// its neighbour is that neighbour found again.
std::vector<ScanFinding> tidied(std::vector<ScanFinding> findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const ScanFinding& p, const ScanFinding& q) { return p.at < q.at; });
    std::vector<ScanFinding> out;
    for (ScanFinding g : findings) {
        if (!out.empty()) {
            ScanFinding& p = out.back();
            if (g.at == p.at) continue;
            if (p.end > g.start) {
                const float meet = between(p.at, g.at).value_or(g.at);
                p.end = std::min(p.end, meet);
                g.start = std::max(g.start, meet);
                if (!(g.start < g.end)) continue;
            }
        }
        out.push_back(g);
    }
    return out;
}

}  // namespace

ScanResult scanInterval(const Function& function, float start, float end, float precision) {
    if (!(start != end) || !std::isfinite(start) || !std::isfinite(end)) return {};
    Evaluations evaluations(function);
    Scanner first(evaluations, firstPassBudget, start, end, precision);
    const Samples firstSamples = first.firstSamples();
    ScanResult coarse = first.findAll(firstSamples);
    Scanner second(evaluations, scanEvaluationBudget, start, end, precision);
    Samples samples = second.deepened(firstSamples);
    if (samples.size() == firstSamples.size()) {
        coarse.findings = tidied(std::move(coarse.findings));
        return coarse;
    }
    std::vector<ScanGap> tooFast = second.takeTooFast();
    ScanResult fine = second.findAll(std::move(samples));
    fine.tooFast = std::move(tooFast);
    if (!fine.tooFast.empty()) fine.complete = false;
    ScanResult result = merged(std::move(coarse), std::move(fine));
    result.findings = tidied(std::move(result.findings));
    return result;
}

}  // namespace kalmerostin
