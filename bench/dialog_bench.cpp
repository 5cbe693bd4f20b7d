// "&Licz" in the real dialog, offscreen: an automatic run of 201 steps
// (precision -1 never converges, so the step budget ends it) with its rows,
// their selection and the drawing, timed from the click until the event
// loop has laid out and painted what the press changed. Once from an empty
// list, once with 100,000 rows already in it: a list that does work per row
// on every append or selection makes the second press grow with the list.
// And one step a press ("Auto" cleared) on a fresh run and on a run of
// 100,000 real steps, made by the same presses: a session that works over
// every step it holds makes the second grow with the run.
//
//   dialog_bench --count-press RUNS   the automatic run RUNS times, each
//                                     inside measuredPress(), for callgrind
//                                     (--toggle-collect=*measuredPress*)

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "iteration_list.h"
#include "solver_app.h"
#include "solver_dialog.h"

using namespace kalmerostin;

namespace {

constexpr int stepsPerPress = 201;
constexpr int heldRows = 100000;
constexpr int heldSteps = 100000;

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The dialog as a student leaves it before pressing "&Licz": function 1 on
// 0 to 5, precision -1, "Auto" ticked, applied.
class ComputePress {
public:
    ComputePress() : dialog_(defaultScreenMode()), c_(dialog_.controls()) {
        dialog_.show();
        settle();
        c_.function->setCurrentIndex(0);
        c_.precision->setText(QStringLiteral("-1"));
        c_.autoRun->setChecked(true);
        restart();
    }

    // A wiped list and the bracket back at 0 to 5: an apply on another
    // interval wipes, the apply on the interval itself accepts it afresh.
    void restart() {
        c_.start->setText(QStringLiteral("0"));
        c_.end->setText(QStringLiteral("6"));
        c_.apply->click();
        c_.end->setText(QStringLiteral("5"));
        c_.apply->click();
        settle();
    }

    // Rows as the steps write them, put straight into the list: through
    // the button, a list this long makes one step a press.
    void fill(int rows) {
        QStringList texts;
        texts.reserve(rows);
        for (int i = 0; i < rows; ++i) texts.append(QStringLiteral("x=1.99985      |      f(x)=-0.000614"));
        c_.iterationList->appendRows(texts);
        settle();
    }

    [[gnu::noinline]] void press() {
        c_.compute->click();
        settle();
    }

    int rows() const { return c_.iterationList->count(); }

    // "Auto" cleared and `steps` one-step presses, shown as they come.
    void holdSteps(int steps) {
        c_.autoRun->setChecked(false);
        for (int i = 0; i < steps; ++i) dialog_.onCompute();
        settle();
    }

private:
    CSolverDialog dialog_;
    const SolverControls& c_;
};

void computeOn(benchmark::State& state, int held) {
    ComputePress dialog;
    for (auto _ : state) {
        state.PauseTiming();
        dialog.restart();
        if (held > 0) dialog.fill(held);
        state.ResumeTiming();
        dialog.press();
        state.PauseTiming();
        if (dialog.rows() != held + stepsPerPress) state.SkipWithError("the press did not add 201 rows");
        state.ResumeTiming();
    }
}

// The dialogs of the one-step presses, made once and kept, each press
// adding its step; gone before the application object.
std::map<int, std::unique_ptr<ComputePress>> heldDialogs;

void oneStepOn(benchmark::State& state, int held) {
    auto& dialog = heldDialogs[held];
    if (!dialog) {
        dialog = std::make_unique<ComputePress>();
        dialog->holdSteps(held);
    }
    for (auto _ : state) dialog->press();
}

[[gnu::noinline]] void measuredPress(ComputePress& dialog) { dialog.press(); }

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--count-press") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        CSolverApp app(qtArgc, argv);
        ComputePress dialog;
        dialog.press();  // warm, as in the timing loop
        for (int i = std::atoi(argv[2]); i > 0; --i) {
            dialog.restart();
            measuredPress(dialog);
        }
        return dialog.rows() == stepsPerPress ? 0 : 1;
    }
    // The dialog is measured without a display, as the tests run it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    CSolverApp app(argc, argv);
    benchmark::RegisterBenchmark("compute/201 steps, empty list", computeOn, 0)->Unit(benchmark::kMicrosecond);
    // Each press on the long list needs the list filled afresh, outside the
    // timing but not outside the run: a fixed, small number of presses.
    benchmark::RegisterBenchmark("compute/201 steps, 100000 rows", computeOn, heldRows)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(qEnvironmentVariableIsSet("KALMEROSTIN_BENCH_SMOKE") ? 1 : 20);
    const bool smoke = qEnvironmentVariableIsSet("KALMEROSTIN_BENCH_SMOKE");
    for (const int held : {1, heldSteps}) {
        const int count = smoke && held > 1 ? held / 100 : held;
        const std::string name = held == 1 ? "fresh run" : std::to_string(held) + " steps";
        benchmark::RegisterBenchmark(("one step/" + name).c_str(), oneStepOn, count)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(smoke ? 1 : 200);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    heldDialogs.clear();
    benchmark::Shutdown();
    return 0;
}
