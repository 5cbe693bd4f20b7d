// What the presentation draws of a run, from the steps the commands keep:
// the chords' values (a repair's off the curve), the step's numbers in
// full, and the scene of a step: its bracket, its chord set apart, the
// earlier ones, the view that follows the bracket, a pole clipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "no_answer.h"
#include "session.h"
#include "show_run.h"
#include "show_scene.h"

namespace kalmerostin {

inline void PrintTo(const PanelRow& r, std::ostream* out) { *out << r.name << '=' << r.value; }

namespace {

using test::Session;

// The window's plot at 1920x1080, more or less.
SceneSize fullScreen() {
    SceneSize size;
    size.plot = {20, 70, 1500, 920};
    size.columns = 1500;
    size.xTickCount = 12;
    size.yTickCount = 10;
    return size;
}

// Function `function` on start..end with precision 0.001, "Auto", applied
// and computed by `method`.
void run(Session& s, int function, const std::string& start, const std::string& end, Method method) {
    s.type(function, start, end, "0.001", true);
    s.dialog.commands.chooseMethod(method);
    s.apply();
    s.compute();
}

void runOwn(Session& s, const std::string& expression, const std::string& start, const std::string& end) {
    ASSERT_FALSE(s.dialog.commands.addOwnFunction(expression));
    s.dialog.window.typeInto(EditId::Start, start);
    s.dialog.window.typeInto(EditId::End, end);
    s.dialog.window.typeInto(EditId::Precision, "0.001");
    s.dialog.window.tickAuto(true);
    s.apply();
}

int count(const std::vector<SceneLine>& lines, Emphasis emphasis) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const SceneLine& l) { return l.emphasis == emphasis; }));
}

// Each chord runs through the function's values over the bracket, or for
// a repair through a value scaled down from it at the end it keeps.
TEST(ShowRun, StepsKeepTheValuesTheirChordsRanThrough) {
    for (const Method method : {Method::RegulaFalsi, Method::Illinois, Method::Pegasus, Method::AndersonBjorck}) {
        SCOPED_TRACE(std::string(methodLabel(method)));
        Session s;
        run(s, 2, "0", "5", method);
        const RunView view = runView(s.dialog.session);
        ASSERT_GE(view.stepCount(), 5);
        int scaled = 0;
        for (const StepRecord& step : view.steps) {
            for (const auto& [at, value] : {std::pair(step.a, step.startValue), std::pair(step.b, step.endValue)}) {
                const double f = view.function(at);
                if (value == f) continue;
                ++scaled;
                EXPECT_TRUE(isRepair(method)) << "step " << step.step;
                EXPECT_GT(value / f, 0) << "step " << step.step;
                EXPECT_LT(value / f, 1) << "step " << step.step;
            }
        }
        EXPECT_EQ(scaled > 0, isRepair(method));
    }
}

TEST(ShowRun, PanelGivesTheStepsNumbersInFull) {
    Session s;
    run(s, 1, "0", "5", Method::RegulaFalsi);
    const RunView view = runView(s.dialog.session);
    ASSERT_TRUE(view.plotted);
    ASSERT_EQ(view.stepCount(), 12);
    EXPECT_EQ(showCaption(view), "f(x) = x*x-4 — Regula falsi");
    EXPECT_EQ(stepCaption(view, 3), "krok 3 z 12");
    EXPECT_EQ(stepCaption(view, 0), "przed krokami");
    const std::vector<PanelRow> before = {{"k", "0"}, {"a", "0"},    {"b", "5"},
                                          {"x", "—"}, {"f(x)", "—"}, {"|b − a|", "5"}};
    EXPECT_EQ(stepPanelRows(view, 0), before);
    // Beside the step's own numbers, how good it is, against x* = 2.
    const std::vector<PanelRow> first = {{"k", "1"},           {"a", "0"},        {"b", "5"},
                                         {"x", "0.8"},         {"f(x)", "-3.36"}, {"|b − a|", "5"},
                                         {"|xₖ − x*|", "1.2"}, {"cyfry", "0.22"}, {"x*", "2"}};
    EXPECT_EQ(stepPanelRows(view, 1), first);
    // The list shows x=1.99985 and f(x)=-0.000614: here every digit the
    // float holds, the order of the plain method, and the stop test met.
    const std::vector<PanelRow> last = {{"k", "12"},
                                        {"a", "1.9996418"},
                                        {"b", "5"},
                                        {"x", "1.9998465"},
                                        {"f(x)", "-0.0006141427"},
                                        {"|b − a|", "3.000358"},
                                        {"|xₖ − xₖ₋₁|", "0.000204682"},
                                        {"|xₖ − x*|", "0.000153542"},
                                        {"cyfry", "4.11"},
                                        {"qₖ", "1.000"},
                                        {"spełnia po raz pierwszy", "|f(x)| ≤ ε"},
                                        {"x*", "2"}};
    EXPECT_EQ(stepPanelRows(view, 12), last);
}

TEST(ShowRun, SingleDigitsKeepWhatAFloatCannotHold) {
    EXPECT_EQ(shortestSingle(-1.0823664224539584), "-1.0823665");
    EXPECT_EQ(shortestSingle(1e-300), "1e-300");
    EXPECT_EQ(shortestSingle(3e300), "3e+300");
    // The width of ±3e38, from the two floats in double: a float's digits.
    EXPECT_EQ(shortestSingle(std::fabs(static_cast<double>(3e38f) - static_cast<double>(-3e38f))), "6e+38");
    EXPECT_EQ(shortestSingle(-1.0823664224539584e300), "-1.0823664e+300");
    EXPECT_EQ(shortestSingle(1.0823664224539584e-39), "1.0823664e-39");
    EXPECT_EQ(shortestSingle(0), "0");
    EXPECT_EQ(shortestSingle(std::nan("")), "brak");
    EXPECT_EQ(shortestSingle(HUGE_VAL), "+∞");
    EXPECT_EQ(shortestSingle(-HUGE_VAL), "-∞");
}

TEST(ShowRun, NothingPlottedBeforeAnApplyAndAfterStartingOver) {
    Session s;
    EXPECT_FALSE(runView(s.dialog.session).plotted);
    EXPECT_TRUE(buildScene(runView(s.dialog.session), 0, {}, fullScreen()).curve.empty());
    run(s, 1, "0", "5", Method::RegulaFalsi);
    EXPECT_TRUE(runView(s.dialog.session).plotted);
    s.startOver();
    EXPECT_FALSE(runView(s.dialog.session).plotted);
    EXPECT_EQ(runView(s.dialog.session).stepCount(), 0);
}

// The run as it stood after step k: k chords, the k-th set apart, its
// bracket as the band and its new point marked, all where the values put
// them.
TEST(ShowScene, StepSetsItsChordAndBracketApart) {
    Session s;
    run(s, 1, "0", "5", Method::RegulaFalsi);
    const RunView view = runView(s.dialog.session);
    for (const int k : {1, 3, 8, 12}) {
        SCOPED_TRACE(k);
        const ShowScene scene = buildScene(view, k, {}, fullScreen());
        const ViewTransform& t = scene.transform;
        EXPECT_EQ(t.view.x, bracketSpan(0, 5, 0.03));
        const StepRecord& step = view.steps[k - 1];
        ASSERT_EQ(scene.chords.size(), static_cast<std::size_t>(k));
        EXPECT_EQ(count(scene.chords, Emphasis::Current), 1);
        EXPECT_EQ(count(scene.markers, Emphasis::Current), 1);
        EXPECT_EQ(count(scene.markers, Emphasis::Earlier), k - 1);
        const SceneLine& current = scene.chords.back();
        EXPECT_EQ(current.emphasis, Emphasis::Current);
        EXPECT_EQ(current.line.from, t.toDevice(step.a, step.startValue));
        EXPECT_EQ(current.line.to, t.toDevice(step.b, step.endValue));
        ASSERT_TRUE(scene.band);
        EXPECT_EQ(*scene.band, (Span{t.toX(step.a), t.toX(step.b)}));
        ASSERT_TRUE(scene.newPoint && scene.newValue);
        EXPECT_EQ(*scene.newPoint, t.toDevice(step.x, 0));
        EXPECT_EQ(*scene.newValue, t.toDevice(step.x, step.fx));
        ASSERT_TRUE(scene.xAxis && scene.yAxis);
        EXPECT_DOUBLE_EQ(*scene.xAxis, t.toY(0));
        EXPECT_FALSE(scene.xTicks.empty());
        EXPECT_FALSE(scene.yTicks.empty());
    }
    // Before the first step: the interval as the bracket, no chord.
    const ShowScene before = buildScene(view, 0, {}, fullScreen());
    EXPECT_TRUE(before.chords.empty());
    EXPECT_FALSE(before.newPoint);
    EXPECT_EQ(*before.band, (Span{before.transform.toX(0), before.transform.toX(5)}));
}

// What other views found is drawn here too: ITP's projection interval as
// a band inside the bracket's, the last scan's findings where they lie on
// the plotted interval, and as a note a stop by |f| far from the zero or
// why a run has no answer.
TEST(ShowScene, ShowsTheProjectionTheScanAndTheWarning) {
    // x^10 - 1 on 0..1.3: the chord first lands far from the zero, and
    // ITP's projection pulls its point towards the midpoint.
    Session s;
    s.dialog.commands.chooseMethod(Method::Itp);
    runOwn(s, "x^10-1", "0", "1.3");
    s.compute();
    RunView view = runView(s.dialog.session);
    ASSERT_GE(view.stepCount(), 2);
    int narrower = 0;  // steps whose point the projection may pull in
    for (int k = 1; k <= view.stepCount(); ++k) {
        SCOPED_TRACE(k);
        const ShowScene scene = buildScene(view, k, {}, fullScreen());
        const StepRecord& step = view.steps[k - 1];
        ASSERT_TRUE(step.itp && scene.projection && scene.midpoint && scene.band);
        const ViewTransform& t = scene.transform;
        EXPECT_DOUBLE_EQ(*scene.midpoint, t.toX(step.itp->midpoint));
        EXPECT_GE(scene.projection->lo, scene.band->lo - 1e-9);
        EXPECT_LE(scene.projection->hi, scene.band->hi + 1e-9);
        if (scene.projection->width() < scene.band->width() - 1) ++narrower;
    }
    EXPECT_GT(narrower, 0);
    EXPECT_FALSE(buildScene(runView(s.dialog.session), 0, {}, fullScreen()).projection);
    EXPECT_TRUE(view.marks.empty());

    // Scanned on the plotted interval: the zero at 1, marked where the scan
    // found it.
    ASSERT_TRUE(s.dialog.commands.onScan());
    view = runView(s.dialog.session);
    ASSERT_EQ(view.marks.size(), s.dialog.session.lastScan()->result.findings.size());
    ASSERT_FALSE(view.marks.empty());
    EXPECT_EQ(view.marks[0].kind, ShowMark::Kind::Point);
    EXPECT_NEAR(view.marks[0].x, 1, 1e-6);
    EXPECT_EQ(buildScene(view, 0, {}, fullScreen()).marks.size(), view.marks.size());

    // Another interval applied: the scan's marks do not belong to it.
    s.dialog.window.typeInto(EditId::End, "1.2");
    s.apply();
    EXPECT_TRUE(runView(s.dialog.session).marks.empty());
    EXPECT_TRUE(runView(s.dialog.session).note.empty());

    Session flat;
    runOwn(flat, "-40*x*exp(-1*x)", "-9", "31");
    flat.dialog.window.typeInto(EditId::Precision, "0.00001");
    flat.apply();
    flat.compute();
    EXPECT_NE(runView(flat.dialog.session).note.find("Uwaga"), std::string::npos);

    // A run without an answer: the reason its message box gave.
    Session pole;
    runOwn(pole, "1/x", "-1", "1");
    pole.compute();
    ASSERT_TRUE(pole.dialog.session.noAnswer());
    EXPECT_EQ(runView(pole.dialog.session).note, "Brak wyniku. " + noAnswerText(*pole.dialog.session.noAnswer()));
}

// One sample a device column, every one of them kept when asked to.
TEST(ShowScene, CurveIsSampledAtTheDevicesResolution) {
    Session s;
    run(s, 1, "0", "5", Method::RegulaFalsi);
    SceneSize size = fullScreen();
    for (const int columns : {300, 1500, 3000}) {
        size.columns = columns;
        const ShowScene scene = buildScene(runView(s.dialog.session), 0, {}, size);
        ASSERT_EQ(scene.curve.size(), 1u);
        EXPECT_EQ(scene.curve[0].size(), static_cast<std::size_t>(columns) + 1);
        for (const PointD& p : scene.curve[0]) EXPECT_TRUE(size.plot.contains(p));
    }
    size.flatness = 0.1;
    EXPECT_LT(buildScene(runView(s.dialog.session), 0, {}, size).curve[0].size(), 200u);
}

// Following the bracket, the view is the step's bracket with a margin; a
// repair's chord ends off the curve at the end it keeps, which is what
// the zoom is for.
TEST(ShowScene, FollowingTheBracketShowsTheRepair) {
    Session s;
    run(s, 2, "0", "5", Method::Illinois);
    const RunView view = runView(s.dialog.session);
    ASSERT_GE(view.stepCount(), 8);
    const ViewState follow{ViewMode::FollowBracket, {}};
    for (const int k : {3, 8}) {
        SCOPED_TRACE(k);
        const StepRecord& step = view.steps[k - 1];
        const ShowScene scene = buildScene(view, k, follow, fullScreen());
        EXPECT_EQ(scene.transform.view.x, bracketSpan(step.a, step.b, 0.25));
        EXPECT_EQ(viewAbscissas(view, k, follow), scene.transform.view.x);
        ASSERT_EQ(scene.chordEnds.size(), 2u);
        const bool keptEndScaled = step.startValue != view.function(step.a) || step.endValue != view.function(step.b);
        EXPECT_TRUE(keptEndScaled);
        // The band fills the view but for its margins.
        EXPECT_NEAR(scene.band->width(), fullScreen().plot.width / 1.5, 1e-6);
    }
    // Step 0 follows nothing but the interval.
    EXPECT_EQ(viewAbscissas(view, 0, follow), bracketSpan(0, 5, 0.03));
}

TEST(ShowScene, FreeViewIsTheUsers) {
    Session s;
    run(s, 1, "0", "5", Method::RegulaFalsi);
    const ViewState free{ViewMode::Free, {{1.9, 2.1}, {-0.5, 0.5}}};
    const ShowScene scene = buildScene(runView(s.dialog.session), 5, free, fullScreen());
    EXPECT_EQ(scene.transform.view, free.free);
    for (const SceneLine& l : scene.chords) {
        EXPECT_TRUE(fullScreen().plot.contains(l.line.from));
        EXPECT_TRUE(fullScreen().plot.contains(l.line.to));
    }
}

TEST(ShowScene, BisectionDrawsMarkersAlone) {
    Session s;
    run(s, 1, "0", "5", Method::Bisection);
    const RunView view = runView(s.dialog.session);
    const ShowScene scene = buildScene(view, view.stepCount(), {}, fullScreen());
    EXPECT_TRUE(scene.chords.empty());
    EXPECT_TRUE(scene.chordEnds.empty());
    EXPECT_EQ(scene.markers.size(), static_cast<std::size_t>(view.stepCount()));
}

// 1/x on -1..1: the frame is the bulk's, the curve runs off at the top and
// the bottom beside the pole, and every point drawn lies on the plot.
TEST(ShowScene, PoleIsClippedAndMarked) {
    Session s;
    runOwn(s, "1/x", "-1", "1");
    const ShowScene scene = buildScene(runView(s.dialog.session), 0, {}, fullScreen());
    EXPECT_LT(scene.transform.view.y.width(), 100);
    const auto runsOff = [&](bool top) {
        return std::any_of(scene.runOffs.begin(), scene.runOffs.end(), [&](const RunOff& r) { return r.top == top; });
    };
    EXPECT_TRUE(runsOff(true));
    EXPECT_TRUE(runsOff(false));
    EXPECT_GE(scene.curve.size(), 2u);
    const DeviceRect plot = fullScreen().plot;
    for (const std::vector<PointD>& line : scene.curve) {
        for (const PointD& p : line) EXPECT_TRUE(plot.contains(p));
        // Nothing joins -inf beside the pole to +inf across it.
        for (std::size_t i = 1; i < line.size(); ++i) {
            EXPECT_LT(std::fabs(line[i].y - line[i - 1].y), plot.height * 0.99) << line[i].x;
        }
    }
}

// sqrt(x) on -1..1 has no value left of 0: no curve there.
TEST(ShowScene, CurveBreaksWhereTheFunctionHasNoValue) {
    Session s;
    runOwn(s, "sqrt(x)", "-1", "1");
    const ShowScene scene = buildScene(runView(s.dialog.session), 0, {}, fullScreen());
    ASSERT_EQ(scene.curve.size(), 1u);
    const double zero = scene.transform.toX(0);
    for (const PointD& p : scene.curve[0]) EXPECT_GE(p.x, zero - 1);
}

TEST(ShowScene, FewerTicksWhereTheirLabelsWouldTouch) {
    Session s;
    run(s, 1, "0", "5", Method::RegulaFalsi);
    SceneSize size = fullScreen();
    size.xLabelWidth = [](const std::string& label) { return 60.0 * static_cast<double>(label.size()); };
    size.xLabelGap = 10;
    const ShowScene scene = buildScene(runView(s.dialog.session), 0, {}, size);
    ASSERT_GE(scene.xTicks.size(), 2u);
    const double spacing = scene.xTicks[1].position - scene.xTicks[0].position;
    for (const SceneTick& t : scene.xTicks) EXPECT_LE(60.0 * static_cast<double>(t.label.size()) + 20, spacing);
}

TEST(ShowScene, MarksOfOtherViewsShowWhereInView) {
    Session s;
    run(s, 1, "0", "5", Method::RegulaFalsi);
    RunView view = runView(s.dialog.session);
    view.marks = {{ShowMark::Kind::Point, 2, 0, "zero"},
                  {ShowMark::Kind::Vertical, 4, 0, "pole"},
                  {ShowMark::Kind::Point, 20, 0, "beyond the view"}};
    const ShowScene scene = buildScene(view, 0, {}, fullScreen());
    ASSERT_EQ(scene.marks.size(), 2u);
    EXPECT_EQ(*scene.marks[0].point, scene.transform.toDevice(2, 0));
    EXPECT_DOUBLE_EQ(scene.marks[1].across->from.x, scene.transform.toX(4));
}

// What a step did, as the scene says it: the signs at the bracket's ends
// (opposite), the end the new point replaced (the one of its sign), and a
// repair's scaled value over the end it kept, named with its value.
TEST(ShowScene, SaysWhatTheStepDid) {
    Session plain;
    run(plain, 1, "0", "5", Method::RegulaFalsi);
    const RunView view = runView(plain.dialog.session);
    for (int k = 1; k < view.stepCount(); ++k) {
        const ShowScene scene = buildScene(view, k, {}, fullScreen());
        ASSERT_EQ(scene.ends.size(), 2u) << k;
        EXPECT_EQ(scene.ends[0].name, "a");
        EXPECT_EQ(scene.ends[0].sign, -1);
        EXPECT_EQ(scene.ends[1].sign, 1);
        // x*x-4 from 0 to 5: b never moves, a moves right to x_k.
        ASSERT_TRUE(scene.moved) << k;
        EXPECT_EQ(scene.moved->name, "a");
        EXPECT_DOUBLE_EQ(scene.moved->from, scene.transform.toX(view.steps[k - 1].a));
        EXPECT_DOUBLE_EQ(scene.moved->to, scene.transform.toX(view.steps[k - 1].x));
        EXPECT_FALSE(scene.scaled) << k << ": the plain method scales nothing";
    }
    // The last step found the zero: nothing moves.
    EXPECT_FALSE(buildScene(view, view.stepCount(), {}, fullScreen()).moved);

    Session illinois;
    run(illinois, 2, "0", "5", Method::Illinois);
    const RunView repaired = runView(illinois.dialog.session);
    int scaled = 0;
    for (int k = 1; k <= repaired.stepCount(); ++k) {
        const ShowScene scene = buildScene(repaired, k, {ViewMode::FollowBracket, {}}, fullScreen());
        if (!scene.scaled) continue;
        ++scaled;
        const StepRecord& s = repaired.steps[k - 1];
        const bool keptB = s.endValue != repaired.function(s.b);
        const double value = keptB ? s.endValue : s.startValue;
        // Halved once or more: "f(b)/4 = 29.5".
        const double divisor = (keptB ? repaired.function(s.b) : repaired.function(s.a)) / value;
        EXPECT_EQ(divisor, std::round(divisor)) << k;
        EXPECT_EQ(scene.scaled->label, std::string(keptB ? "f(b)/" : "f(a)/") + std::to_string(std::lround(divisor)) +
                                           " = " + shortestSingle(value))
            << k;
        const PointD at = scene.transform.toDevice(keptB ? s.b : s.a, value);
        EXPECT_DOUBLE_EQ(scene.scaled->at.x, at.x);
        EXPECT_DOUBLE_EQ(scene.scaled->at.y, at.y);
    }
    EXPECT_GT(scaled, 0);
}

// A step that got nowhere replaced no end, whatever the sign of its value:
// a pole at its point (1/x on -1..1: f(x) = -inf), an end whose value
// overflowed (the chord has no zero), a point outside the domain (NaN).
// No arrow of a moved end, in the window's views and the slides' zoom, and
// an end without a finite value keeps its value, not a sign, for its label.
TEST(ShowScene, AStepThatGotNowhereMovesNoEnd) {
    struct Case {
        const char* expression;
        const char* start;
        const char* end;
        bool endWithoutValue;
    };
    for (const Case& c : {Case{"1/x", "-1", "1", false}, Case{"exp(1000*x)-2", "-1", "1", true},
                          Case{"sqrt(abs(x)-0.5)*sign(x)", "-1", "1", false}, Case{"1/x", "-1", "0", true}}) {
        SCOPED_TRACE(std::string(c.expression) + " on " + c.start + ".." + c.end);
        Session s;
        runOwn(s, c.expression, c.start, c.end);
        s.compute();
        const RunView view = runView(s.dialog.session);
        ASSERT_TRUE(s.dialog.session.noAnswer());
        ASSERT_EQ(view.stepCount(), 1);
        for (const ViewMode mode : {ViewMode::Whole, ViewMode::FollowBracket, ViewMode::FollowMoves}) {
            const ShowScene scene = buildScene(view, 1, {mode, {}}, fullScreen());
            EXPECT_FALSE(scene.moved) << "an arrow of \"" << scene.moved->name << "\" moved";
            ASSERT_FALSE(scene.ends.empty());
            const bool anyInfinite = std::any_of(scene.ends.begin(), scene.ends.end(),
                                                 [](const SceneEnd& e) { return std::isinf(e.value); });
            EXPECT_EQ(anyInfinite, c.endWithoutValue);
            // Through an end without a value the chord is no line: no chord, no dots at its ends.
            if (c.endWithoutValue) {
                EXPECT_EQ(count(scene.chords, Emphasis::Current), 0);
                EXPECT_TRUE(scene.chordEnds.empty());
            }
        }
    }
    // Steps before a run's last: the end the next step's bracket left behind.
    Session plain;
    runOwn(plain, "x^10-1", "0", "1.3");
    plain.compute();
    const RunView view = runView(plain.dialog.session);
    for (int k = 1; k < view.stepCount(); ++k) {
        const ShowScene scene = buildScene(view, k, {}, fullScreen());
        const StepRecord &step = view.steps[k - 1], &next = view.steps[k];
        ASSERT_TRUE(scene.moved) << k;
        EXPECT_EQ(scene.moved->name, next.a != step.a ? "a" : "b") << k;
    }
}

}  // namespace
}  // namespace kalmerostin

namespace kalmerostin {
namespace {

// An open method in the presentation: its lines run from its points on the
// curve down to the axis at the new point, the band marks the interval it
// started from, and the view follows its points outside the interval.
TEST(ShowScene, OpenMethodsDrawTheirLinesAndFollowTheirPoints) {
    test::Session s;
    ASSERT_TRUE(s.typeOwn("x^3-2*x+2", "0", "-2", "0.001", true));
    s.dialog.commands.chooseMethod(Method::Newton);
    s.apply();
    s.compute();
    const RunView view = runView(s.dialog.session);
    ASSERT_EQ(view.stepCount(), 2);  // 0 → 1 → 0, the cycle
    EXPECT_EQ(view.derivative, "f'(x) = 3*x^2-2");
    EXPECT_EQ(showCaption(view), "f(x) = x^3-2*x+2 — Newton (metoda otwarta: bez przedziału)");
    EXPECT_NE(view.note.find("Cykl"), std::string::npos) << view.note;

    // The whole view holds the interval [−2, 0] and the point 1 outside it.
    const Span whole = viewAbscissas(view, 1, {});
    EXPECT_LE(whole.lo, -2);
    EXPECT_GE(whole.hi, 1);
    const ShowScene scene = buildScene(view, 1, {}, fullScreen());
    const ViewTransform& t = scene.transform;
    ASSERT_TRUE(scene.band);
    EXPECT_NEAR(scene.band->lo, t.toX(-2), 1e-9);
    EXPECT_NEAR(scene.band->hi, t.toX(0), 1e-9);
    // The tangent at (0, 2) down to (1, 0).
    ASSERT_EQ(scene.chords.size(), 1u);
    const SegmentD& tangent = scene.chords[0].line;
    EXPECT_NEAR(tangent.from.x, t.toX(0), 1e-6);
    EXPECT_NEAR(tangent.from.y, t.toY(2), 1e-6);
    EXPECT_NEAR(tangent.to.x, t.toX(1), 1e-6);
    EXPECT_NEAR(tangent.to.y, t.toY(0), 1e-6);

    const std::vector<PanelRow> rows = stepPanelRows(view, 1);
    EXPECT_NE(std::find(rows.begin(), rows.end(), PanelRow{"f'(xₖ)", "-2"}), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), PanelRow{"pochodna", "f'(x) = 3*x^2-2"}), rows.end());

    // The secant method draws its line from both its points, Steffensen's
    // from its point and the auxiliary point.
    for (const Method m : {Method::Secant, Method::Steffensen}) {
        s.dialog.commands.chooseMethod(m);
        s.dialog.window.typeInto(EditId::Start, "-1");
        s.apply();
        s.compute();
        const RunView v = runView(s.dialog.session);
        ASSERT_GE(v.stepCount(), 1) << methodId(m);
        EXPECT_EQ(buildScene(v, 1, {}, fullScreen()).chordEnds.size(), 2u) << methodId(m);
    }
}

}  // namespace
}  // namespace kalmerostin
