#include "show_scene.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "round_ticks.h"
#include "single.h"

namespace kalmerostin {

namespace {

// Room around the interval, so its ends stand off the frame; around the
// bracket, so the chord's ends and the curve beyond them show.
constexpr double wholeMargin = 0.03;
constexpr double bracketMargin = 0.25;
// Room above and below the curve's values.
constexpr double valuePad = 0.08;
// Run-offs closer than this on one edge are one.
constexpr double runOffSpacing = 6;

struct Sample {
    double x = 0;  // the float abscissa the function was evaluated at
    double y = 0;
};

// The function at columns + 1 abscissas across the span, each rounded to
// the float the function takes, as the dialog's plot and the method
// evaluate it: deep in a zoom the curve shows the steps of the floats.
std::vector<Sample> sampleCurve(const Function& function, const Span& span, int columns) {
    const int n = std::max(columns, 2);
    std::vector<Sample> samples;
    samples.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = i == n ? span.hi : span.lo + span.width() * (static_cast<double>(i) / n);
        const float x = single(t);
        samples.push_back({x, function(x)});
    }
    return samples;
}

int signOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

enum class End { A, B };

// The end of its bracket that step `step` handed to its point, if any. The
// next step's bracket says it where there is one. For the run's last step
// the point takes the place of the end whose sign it shares, but not where
// the step got nowhere, as every run without an answer ends: its point or
// the function there no finite number (a pole, an overflow, a point outside
// the domain), a value that rounds to zero short of the precision, a point
// on an end; nor when it met the precision.
std::optional<End> replacedEnd(const RunView& run, int step) {
    if (step < 1 || step > run.stepCount()) return std::nullopt;
    const StepRecord& s = run.steps[static_cast<std::size_t>(step - 1)];
    if (s.open || s.converged) return std::nullopt;
    if (step < run.stepCount()) {
        const StepRecord& next = run.steps[static_cast<std::size_t>(step)];
        if (next.a != s.a && next.b == s.b) return End::A;
        if (next.b != s.b && next.a == s.a) return End::B;
        if (next.a == s.a && next.b == s.b) return std::nullopt;
    }
    if (!std::isfinite(s.x) || !std::isfinite(s.fx) || single(s.fx) == 0 || s.x == s.a || s.x == s.b) {
        return std::nullopt;
    }
    const int fx = signOf(s.fx);
    if (fx == signOf(run.function(s.a))) return End::A;
    if (fx == signOf(run.function(s.b))) return End::B;
    return std::nullopt;
}

class SceneBuilder {
public:
    SceneBuilder(ShowScene& scene, const RunView& run) : scene_(scene), run_(run), t_(scene.transform) {}

    void curve(const std::vector<Sample>& samples) {
        std::vector<PointD>* line = nullptr;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            const std::optional<double> py = curveRow(samples[i - 1].y), qy = curveRow(samples[i].y);
            const SegmentD whole{{t_.toX(samples[i - 1].x), py.value_or(0)}, {t_.toX(samples[i].x), qy.value_or(0)}};
            // No value at an end (sqrt(x) for x < 0), or from beyond one edge
            // to beyond the other between two columns (a pole, where 1/x
            // jumps from -inf to +inf): the curve breaks.
            const std::optional<SegmentD> shown =
                py && qy && !acrossThePlot(*py, *qy) ? clipSegment(whole, t_.device) : std::nullopt;
            if (!shown) {
                line = nullptr;
                continue;
            }
            if (line == nullptr || line->back() != shown->from) {
                line = &scene_.curve.emplace_back();
                line->push_back(shown->from);
                if (shown->from != whole.from) runOff(shown->from, whole.from);
            }
            line->push_back(shown->to);
            if (shown->to != whole.to) runOff(shown->to, whole.to);
        }
    }

    void band(float a, float b) {
        const double left = t_.toX(std::fmin(a, b)), right = t_.toX(std::fmax(a, b));
        const DeviceRect& d = t_.device;
        if (!(right >= d.left && left <= d.right())) return;
        scene_.band = Span{std::max(left, d.left), std::min(right, d.right())};
    }

    // The interval ITP projects its point into, as far as it lies in the
    // bracket: early in a run it holds the whole bracket and pulls nothing,
    // later it narrows about the midpoint and pulls the point in.
    void projection(const StepRecord& s) {
        if (!s.itp) return;
        const DeviceRect& d = t_.device;
        const double mid = t_.toX(s.itp->midpoint);
        const double lo = std::fmax(s.itp->midpoint - s.itp->radius, std::fmin(s.a, s.b));
        const double hi = std::fmin(s.itp->midpoint + s.itp->radius, std::fmax(s.a, s.b));
        const double left = t_.toX(lo), right = t_.toX(hi);
        if (right >= d.left && left <= d.right()) {
            scene_.projection = Span{std::max(left, d.left), std::min(right, d.right())};
        }
        if (mid >= d.left && mid <= d.right()) scene_.midpoint = mid;
    }

    void step(const StepRecord& s, Emphasis emphasis) {
        if (s.open) {
            openLines(s, emphasis);
        } else if (s.method != Method::Bisection && std::isfinite(s.startValue) && std::isfinite(s.endValue)) {
            // A chord through an end without a finite value has no zero
            // and is no line: neither it nor its ends are drawn.
            const PointD from = t_.toDevice(s.a, s.startValue), to = t_.toDevice(s.b, s.endValue);
            line(scene_.chords, from, to, emphasis);
            if (emphasis == Emphasis::Current) {
                for (const PointD end : {from, to}) {
                    if (t_.device.contains(end)) scene_.chordEnds.push_back(end);
                }
            }
        }
        line(scene_.markers, t_.toDevice(s.x, 0), t_.toDevice(s.x, s.fx), emphasis);
    }

    // An open method's line down to the axis at the new point: from x_k
    // (the secant's from x_{k−1} as well, Steffensen's from the auxiliary
    // point as well), through points on the curve.
    void openLines(const StepRecord& s, Emphasis emphasis) {
        const OpenStep& o = *s.open;
        const PointD to = t_.toDevice(s.x, 0);
        std::vector<PointD> ends = {t_.toDevice(o.from, o.fromValue)};
        if (s.method == Method::Secant) ends.push_back(t_.toDevice(s.a, s.startValue));
        if (s.method == Method::Steffensen) ends.push_back(t_.toDevice(o.auxiliary, o.auxiliaryValue));
        for (const PointD from : ends) {
            line(scene_.chords, from, to, emphasis);
            if (emphasis == Emphasis::Current && t_.device.contains(from)) scene_.chordEnds.push_back(from);
        }
    }

    // The ends' signs, the end the new point replaces, and a repair's
    // scaled value: what the step did, and why, in the run's own values.
    void explain(const StepRecord& s, int step) {
        // An open method's points are no bracket: no signs, no end replaced.
        if (s.open) return;
        const DeviceRect& d = t_.device;
        const double fa = run_.function(s.a), fb = run_.function(s.b);
        for (const auto& [x, name, value] : {std::tuple{s.a, "a", fa}, std::tuple{s.b, "b", fb}}) {
            if (const double dx = t_.toX(x); dx >= d.left && dx <= d.right()) {
                scene_.ends.push_back({dx, name, signOf(value), value});
            }
        }
        if (const std::optional<End> end = replacedEnd(run_, step)) {
            const bool a = *end == End::A;
            scene_.moved = MovedEnd{a ? "a" : "b", t_.toX(a ? s.a : s.b), t_.toX(s.x)};
        }
        if (s.method == Method::Bisection || s.method == Method::Itp) return;
        for (const auto& [x, name, value, used] :
             {std::tuple{s.a, "a", fa, s.startValue}, std::tuple{s.b, "b", fb, s.endValue}}) {
            // A chord run through a value other than the function's: the
            // repair's, a share of f at the end it kept.
            if (!(std::isfinite(value) && std::isfinite(used)) || value == 0 || used == value) continue;
            const double share = used / value;
            const std::string f = std::string("f(") + name + ")";
            std::string label;
            // Illinois halves the kept value each time it keeps the same end.
            if (const double divisor = 1 / share; divisor >= 2 && divisor <= 1e6 && divisor == std::round(divisor)) {
                label = f + "/" + std::to_string(static_cast<long>(divisor));
            } else {
                label = shortestSingle(share) + "·" + f;
            }
            label += " = " + shortestSingle(used);
            if (const PointD at = t_.toDevice(x, used); d.contains(at)) scene_.scaled = ScaledValue{at, label};
        }
    }

    void newPoint(const StepRecord& s) {
        if (const PointD p = t_.toDevice(s.x, 0); t_.device.contains(p)) scene_.newPoint = p;
        if (const PointD p = t_.toDevice(s.x, s.fx); t_.device.contains(p)) scene_.newValue = p;
    }

    void axes() {
        const DeviceRect& d = t_.device;
        if (const double y = t_.toY(0); y >= d.top && y <= d.bottom()) scene_.xAxis = y;
        if (const double x = t_.toX(0); x >= d.left && x <= d.right()) scene_.yAxis = x;
    }

    void ticks(const SceneSize& size) {
        // The most ticks whose labels stand apart.
        std::vector<RoundTick> x;
        for (int count = size.xTickCount; count >= 1; --count) {
            x = roundTicks(t_.view.x, count);
            if (!size.xLabelWidth || labelsStandApart(x, size)) break;
        }
        for (RoundTick& tick : x) {
            scene_.xTicks.push_back({t_.toX(tick.value), std::move(tick.label)});
        }
        for (RoundTick& tick : roundTicks(t_.view.y, size.yTickCount)) {
            scene_.yTicks.push_back({t_.toY(tick.value), std::move(tick.label)});
        }
    }

    void marks() {
        const DeviceRect& d = t_.device;
        for (const ShowMark& mark : run_.marks) {
            SceneMark shown{mark, std::nullopt, std::nullopt};
            if (mark.kind == ShowMark::Kind::Point) {
                if (const PointD p = t_.toDevice(mark.x, mark.y); d.contains(p)) shown.point = p;
            } else if (const double x = t_.toX(mark.x); x >= d.left && x <= d.right()) {
                shown.across = SegmentD{{x, d.top}, {x, d.bottom()}};
            }
            if (shown.point || shown.across) scene_.marks.push_back(std::move(shown));
        }
    }

private:
    bool labelsStandApart(const std::vector<RoundTick>& ticks, const SceneSize& size) const {
        if (ticks.size() < 2) return true;
        const double spacing = std::fabs(t_.toX(ticks[1].value) - t_.toX(ticks[0].value));
        double widest = 0;
        for (const RoundTick& tick : ticks) widest = std::max(widest, size.xLabelWidth(tick.label));
        return widest + 2 * size.xLabelGap <= spacing;
    }

    // The device row of a value of the curve: far beyond the plot stays
    // a few heights beyond it, where the clipping is exact enough and the
    // direction of the way out is kept; none for a NaN.
    std::optional<double> curveRow(double y) const {
        if (std::isnan(y)) return std::nullopt;
        const DeviceRect& d = t_.device;
        const double row = t_.toY(y);
        if (std::isnan(row)) return std::nullopt;
        return std::clamp(row, d.top - 4 * d.height, d.bottom() + 4 * d.height);
    }

    bool acrossThePlot(double fromRow, double toRow) const {
        const DeviceRect& d = t_.device;
        return (fromRow < d.top && toRow > d.bottom()) || (fromRow > d.bottom() && toRow < d.top);
    }

    // `at` is where the curve meets the frame on its way to `beyond`.
    void runOff(PointD at, PointD beyond) {
        const DeviceRect& d = t_.device;
        if (beyond.y >= d.top && beyond.y <= d.bottom()) return;  // left or right: the view ends there
        const bool top = beyond.y < d.top;
        for (const RunOff& r : scene_.runOffs) {
            if (r.top == top && std::fabs(r.at.x - at.x) < runOffSpacing) return;
        }
        scene_.runOffs.push_back({at, top});
    }

    void line(std::vector<SceneLine>& lines, PointD from, PointD to, Emphasis emphasis) {
        if (const std::optional<SegmentD> shown = clipSegment({from, to}, t_.device)) {
            lines.push_back({*shown, emphasis});
        }
    }

    ShowScene& scene_;
    const RunView& run_;
    const ViewTransform& t_;
};

}  // namespace

namespace {

// An open method's view follows its points wherever they go, the interval
// kept in it: all the run's points for the whole view, the step's own for
// the following one. Points without a value, or beyond the floats, are
// left out.
Span openSpan(const RunView& run, int first, int last, double margin) {
    double lo = std::fmin(run.start, run.end), hi = std::fmax(run.start, run.end);
    auto take = [&](double x) {
        if (!std::isfinite(x)) return;
        lo = std::fmin(lo, x);
        hi = std::fmax(hi, x);
    };
    for (int k = first; k <= last; ++k) {
        const StepRecord& s = run.steps[static_cast<std::size_t>(k - 1)];
        take(s.a);
        take(s.b);
        take(s.x);
        if (s.open && s.method == Method::Steffensen) take(s.open->auxiliary);
    }
    return bracketSpan(lo, hi, margin);
}

}  // namespace

Span viewAbscissas(const RunView& run, int step, const ViewState& state) {
    if (state.mode == ViewMode::Free) return state.free.x;
    if (run.sharedAbscissas) return *run.sharedAbscissas;
    if (isOpen(run.method)) {
        const bool follow = (state.mode == ViewMode::FollowBracket || state.mode == ViewMode::FollowMoves) &&
                            step >= 1 && step <= run.stepCount();
        const Span span =
            follow ? openSpan(run, step, step, bracketMargin) : openSpan(run, 1, run.stepCount(), wholeMargin);
        if (isDrawable(span)) return span;
    }
    if (state.mode == ViewMode::FollowMoves && step >= 1 && step <= run.stepCount()) {
        const StepRecord& s = run.steps[static_cast<std::size_t>(step - 1)];
        // The end the point took the place of; where it took none, the point before it.
        double from = step >= 2 ? run.steps[static_cast<std::size_t>(step - 2)].x : s.a;
        if (const std::optional<End> end = replacedEnd(run, step)) from = *end == End::A ? s.a : s.b;
        const double last = run.steps.back().x;
        const double lo = std::fmin(from, std::fmin(s.x, last)), hi = std::fmax(from, std::fmax(s.x, last));
        const Span moves = bracketSpan(lo, hi, bracketMargin);
        if (isDrawable(moves) && hi > lo) return moves;
    }
    if ((state.mode == ViewMode::FollowBracket || state.mode == ViewMode::FollowMoves) && step >= 1 &&
        step <= run.stepCount()) {
        const StepRecord& s = run.steps[static_cast<std::size_t>(step - 1)];
        const Span bracket = bracketSpan(s.a, s.b, bracketMargin);
        if (isDrawable(bracket)) return bracket;
    }
    return bracketSpan(run.start, run.end, wholeMargin);
}

ShowScene buildScene(const RunView& run, int step, const ViewState& state, const SceneSize& size) {
    ShowScene scene;
    scene.transform = {{{0, 1}, {0, 1}}, size.plot};
    const Span x = viewAbscissas(run, step, state);
    if (!run.plotted || !isDrawable(x) || !(size.plot.width > 0) || !(size.plot.height > 0)) return scene;

    const std::vector<Sample> samples = sampleCurve(run.function, x, size.columns);
    Span y = state.free.y;
    if (state.mode != ViewMode::Free) {
        std::vector<double> values;
        values.reserve(samples.size());
        for (const Sample& s : samples) values.push_back(s.y);
        y = robustValueRange(values, valuePad);
    }
    scene.transform.view = {x, y};

    SceneBuilder build(scene, run);
    step = std::clamp(step, 0, run.stepCount());
    if (!run.bracketBand) {
        // The runs drawn over this plot show their own brackets.
    } else if (step == 0 || isOpen(run.method)) {
        // An open method keeps no bracket: the band marks the interval it
        // started from.
        build.band(run.start, run.end);
    } else {
        build.band(run.steps[static_cast<std::size_t>(step - 1)].a, run.steps[static_cast<std::size_t>(step - 1)].b);
    }
    build.axes();
    build.ticks(size);
    build.curve(samples);
    // A curve of one segment a device pixel is what a stroke costs most on:
    // 1920 of them take half the window's redraw goal of 8.3 ms, the
    // straight runs a few dozen.
    for (std::vector<PointD>& line : scene.curve) line = simplifyPolyline(line, size.flatness);
    for (int k = 1; k <= step; ++k) {
        build.step(run.steps[static_cast<std::size_t>(k - 1)], k == step ? Emphasis::Current : Emphasis::Earlier);
    }
    if (step >= 1) {
        build.projection(run.steps[static_cast<std::size_t>(step - 1)]);
        build.newPoint(run.steps[static_cast<std::size_t>(step - 1)]);
        build.explain(run.steps[static_cast<std::size_t>(step - 1)], step);
    }
    build.marks();
    return scene;
}

}  // namespace kalmerostin
