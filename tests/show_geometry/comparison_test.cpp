// The presentation's comparison without Qt: each compared run is the run
// the dialog itself makes with that method, made again only when what it
// is made from changes; the panels' step, the mark of a run that ended,
// the shared view and the line that says where the runs stand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "comparison.h"
#include "session.h"
#include "translation.h"

namespace kalmerostin {
namespace {

using test::Session;

// x^10-1 on 0 to 1.3 at 1e-6, "Auto", applied by `method` and computed:
// the plain method creeps with one end fixed, the repairs free it.
void slowStart(Session& s, Method method, const std::string& precision = "1e-6") {
    ASSERT_TRUE(s.typeOwn("x^10-1", "0", "1.3", precision, true));
    s.dialog.commands.chooseMethod(method);
    s.apply();
    s.compute();
}

TEST(Comparison, EachRunIsTheOneTheDialogMakesWithItsMethod) {
    Session plain;
    slowStart(plain, Method::RegulaFalsi);
    ComparisonRuns runs;
    const std::vector<RunView> views = comparedRunViews(plain.dialog.session, runs, allMethods);
    // The dialog's own first, and its method not again.
    ASSERT_EQ(views.size(), allMethods.size());
    EXPECT_EQ(views.front().steps.data(), plain.steps().data());
    for (std::size_t i = 1; i < views.size(); ++i) {
        const RunView& compared = views[i];
        SCOPED_TRACE(std::string(methodLabel(compared.method)));
        EXPECT_NE(compared.method, Method::RegulaFalsi);
        Session own;
        slowStart(own, compared.method);
        ASSERT_EQ(compared.stepCount(), static_cast<int>(own.steps().size()));
        for (std::size_t k = 0; k < own.steps().size(); ++k) {
            const StepRecord &a = compared.steps[k], &b = own.steps()[k];
            EXPECT_EQ(a.step, b.step);
            EXPECT_EQ(a.a, b.a);
            EXPECT_EQ(a.b, b.b);
            // An open method's step without a value has none in both.
            EXPECT_TRUE(a.x == b.x || (std::isnan(a.x) && std::isnan(b.x))) << k;
            EXPECT_TRUE(a.fx == b.fx || (std::isnan(a.fx) && std::isnan(b.fx))) << k;
        }
        // The same interval, function and marks; ended, having run to its end.
        EXPECT_EQ(compared.functionLabel, views.front().functionLabel);
        EXPECT_EQ(compared.start, views.front().start);
        EXPECT_TRUE(compared.ended);
        ASSERT_NE(compared.metrics, nullptr);
        EXPECT_EQ(compared.metrics->size(), own.dialog.session.steps().size());
        EXPECT_EQ(compared.note, runView(own.dialog.session).note);
    }
    // The plain method stops at the limit of single precision: it says why.
    EXPECT_TRUE(views.front().ended);
    EXPECT_NE(views.front().note.find("Brak wyniku"), std::string::npos);
}

TEST(Comparison, RunsAreMadeAgainOnlyWhenWhatTheyAreMadeFromChanges) {
    Session s;
    slowStart(s, Method::RegulaFalsi);
    ComparisonRuns runs;
    const std::vector<Method> illinois{Method::Illinois};
    const StepRecord* first = comparedRunViews(s.dialog.session, runs, illinois)[1].steps.data();
    EXPECT_EQ(comparedRunViews(s.dialog.session, runs, illinois)[1].steps.data(), first);
    const int steps = comparedRunViews(s.dialog.session, runs, illinois)[1].stepCount();

    // Another precision applied: another run.
    s.dialog.window.typeInto(EditId::Precision, "0.01");
    s.apply();
    const std::vector<RunView> coarse = comparedRunViews(s.dialog.session, runs, illinois);
    ASSERT_EQ(coarse.size(), 2u);
    EXPECT_LT(coarse[1].stepCount(), steps);

    // Nothing applied: the dialog's run alone.
    s.startOver();
    EXPECT_EQ(comparedRunViews(s.dialog.session, runs, illinois).size(), 1u);
}

TEST(Comparison, PanelsStayAtTheirLastStepAndSaySo) {
    Session s;
    slowStart(s, Method::RegulaFalsi);
    ComparisonRuns runs;
    const std::vector<Method> illinois{Method::Illinois};
    const std::vector<RunView> views = comparedRunViews(s.dialog.session, runs, illinois);
    const RunView &plain = views[0], &repaired = views[1];
    ASSERT_EQ(repaired.stepCount(), 13);
    ASSERT_GT(plain.stepCount(), 13);
    EXPECT_EQ(longestRun(views), plain.stepCount());

    struct Case {
        int k;
        int plainStep, repairedStep;
        const char* repairedCaption;
    };
    for (const Case& c : {Case{0, 0, 0, ""}, Case{8, 8, 8, ""}, Case{12, 12, 12, ""},
                          Case{13, 13, 13, "zakończono w kroku 13"}, Case{40, 40, 13, "zakończono w kroku 13"}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(panelStep(plain, c.k), c.plainStep);
        EXPECT_EQ(panelStep(repaired, c.k), c.repairedStep);
        EXPECT_EQ(finishedCaption(repaired, c.k), c.repairedCaption);
        EXPECT_EQ(finishedCaption(plain, c.k), "");
    }
    EXPECT_EQ(panelStep(plain, 1000), plain.stepCount());

    // The line under the panels, the errors as the panels show them
    // (0.411855 and 0.0171989 at step 8).
    EXPECT_EQ(comparisonStatus(views, 8), "krok 8: Regula falsi |x−x*| = 4.1e-1, Illinois 1.7e-2");
    EXPECT_EQ(comparisonStatus(views, 0), "przed krokami: Regula falsi, Illinois");
    const std::string late = comparisonStatus(views, 40);
    EXPECT_EQ(late.rfind("krok 40: Regula falsi |x−x*| = ", 0), 0u) << late;
    EXPECT_NE(late.find(", Illinois "), std::string::npos) << late;
    EXPECT_TRUE(late.ends_with(" (zakończono w kroku 13)")) << late;

    // A run stopped by hand is not over: no mark past its last step.
    Session byHand;
    byHand.type(1, "0", "5", "0.001", false);
    byHand.apply();
    byHand.compute();
    const RunView one = runView(byHand.dialog.session);
    ASSERT_EQ(one.stepCount(), 1);
    EXPECT_FALSE(one.ended);
    EXPECT_EQ(finishedCaption(one, 5), "");
}

std::string marked(const char*, const char* source) { return "[" + std::string(source) + "]"; }

// Every word the comparison writes goes through the translation: with a
// translator that marks what it is given, nothing Polish is left unmarked.
TEST(Comparison, ItsWordsAreInTheInterfaceLanguage) {
    Session s;
    slowStart(s, Method::Illinois);
    ComparisonRuns runs;
    const std::vector<Method> plain{Method::RegulaFalsi};
    setTextTranslator(&marked);
    const std::vector<RunView> views = comparedRunViews(s.dialog.session, runs, plain);
    const std::string before = comparisonStatus(views, 0), at8 = comparisonStatus(views, 8);
    const std::string late = comparisonStatus(views, 40), finished = finishedCaption(views[0], 40);
    setTextTranslator(nullptr);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(before, "[przed krokami:] [Illinois], [Regula falsi]");
    EXPECT_EQ(at8, "[krok 8:] [Illinois] |x−x*| = 1.7e-2, [Regula falsi] 4.1e-1");
    EXPECT_NE(late.find(" ([zakończono w kroku 13]), [Regula falsi] "), std::string::npos) << late;
    EXPECT_EQ(finished, "[zakończono w kroku 13]");
    // The plain method's panel says why it has no answer.
    EXPECT_EQ(views[1].note.rfind("[Brak wyniku. ][", 0), 0u) << views[1].note;
}

// Each panel shows the derivative of its own method: Newton's its formula,
// the others none, whichever method the dialog has.
TEST(Comparison, EachPanelShowsItsOwnDerivative) {
    const auto hasDerivativeRow = [](const RunView& run) {
        const std::vector<PanelRow> rows = stepPanelRows(run, 1);
        return std::any_of(rows.begin(), rows.end(), [](const PanelRow& r) { return r.name == "pochodna"; });
    };
    for (const Method dialogMethod : {Method::Newton, Method::RegulaFalsi}) {
        SCOPED_TRACE(std::string(methodId(dialogMethod)));
        Session s;
        ASSERT_TRUE(s.typeOwn("x^3-2*x-5", "2", "3", "0.0001", true));
        s.dialog.commands.chooseMethod(dialogMethod);
        s.apply();
        s.compute();
        ComparisonRuns runs;
        const std::vector<RunView> views = comparedRunViews(s.dialog.session, runs, allMethods);
        ASSERT_EQ(views.size(), allMethods.size());
        for (const RunView& v : views) {
            SCOPED_TRACE(std::string(methodId(v.method)));
            ASSERT_GE(v.stepCount(), 1);
            const bool newton = v.method == Method::Newton;
            EXPECT_EQ(v.derivative, newton ? "f'(x) = 3*x^2-2" : "");
            EXPECT_EQ(hasDerivativeRow(v), newton);
        }
    }
}

TEST(Comparison, TheSharedViewHoldsEveryRunsBracket) {
    Session s;
    slowStart(s, Method::RegulaFalsi);
    ComparisonRuns runs;
    const std::vector<Method> illinois{Method::Illinois};
    const std::vector<RunView> views = comparedRunViews(s.dialog.session, runs, illinois);
    const ViewState follow{ViewMode::FollowBracket, {}};
    for (const int k : {1, 8, 13, 30}) {
        SCOPED_TRACE(k);
        const Span shared = sharedAbscissas(views, k, follow);
        for (const RunView& v : views) {
            const Span own = viewAbscissas(v, panelStep(v, k), follow);
            EXPECT_LE(shared.lo, own.lo);
            EXPECT_GE(shared.hi, own.hi);
        }
        // And a panel given it shows it, in place of its own bracket.
        RunView panel = views[1];
        panel.sharedAbscissas = shared;
        EXPECT_EQ(viewAbscissas(panel, panelStep(panel, k), follow), shared);
    }
    // The whole interval is the same for both; a free view stays the user's.
    const ViewState whole{ViewMode::Whole, {}};
    EXPECT_EQ(sharedAbscissas(views, 8, whole), viewAbscissas(views[0], 8, whole));
    RunView panel = views[1];
    panel.sharedAbscissas = Span{0, 1};
    const ViewState free{ViewMode::Free, {{0.9, 1.1}, {-1, 1}}};
    EXPECT_EQ(viewAbscissas(panel, 8, free), (Span{0.9, 1.1}));
}

TEST(Comparison, ShortScientificKeepsTwoDigits) {
    struct Case {
        double v;
        const char* text;
    };
    for (const Case& c :
         {Case{0.031, "3.1e-2"}, Case{4e-6, "4.0e-6"}, Case{1234, "1.2e+3"}, Case{1, "1.0e+0"}, Case{0, "0"},
          Case{-0.5, "-5.0e-1"}, Case{1e-100, "1.0e-100"}, Case{0.0999, "1.0e-1"},
          Case{std::numeric_limits<double>::quiet_NaN(), "brak"}, Case{std::numeric_limits<double>::infinity(), "+∞"},
          Case{-std::numeric_limits<double>::infinity(), "-∞"}}) {
        EXPECT_EQ(shortScientific(c.v), c.text) << c.v;
    }
}

}  // namespace
}  // namespace kalmerostin
