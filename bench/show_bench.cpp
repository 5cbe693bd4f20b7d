// The presentation window at 1920x1080 over a run of 201 steps (function 1
// on 0 to 5, precision -1, "Auto": every chord of the budget drawn),
// offscreen: a redraw of the whole window, and a step of playback as the
// player makes it (the next step shown, the dialog's list selecting its
// row, both painted), each timed until the event loop has painted it. The
// same redraw with the run beside Illinois (two panels) and beside every
// other method (six): the comparison runs are made once, then only painted.
//
//   show_bench [benchmark options]   the timings
//   show_bench --count CASE RUNS     CASE's redraw RUNS times inside
//                                    measuredRedraws(), for callgrind
//                                    (--toggle-collect=*measuredRedraws*)

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "show_window.h"
#include "solver_app.h"
#include "solver_dialog.h"

using namespace kalmerostin;

namespace {

constexpr int stepsInRun = 201;

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class Presentation {
public:
    explicit Presentation(ViewMode mode, std::vector<Method> compared = {}) : dialog_(defaultScreenMode()) {
        dialog_.show();
        const SolverControls& c = dialog_.controls();
        c.function->setCurrentIndex(0);
        c.start->setText(QStringLiteral("0"));
        c.end->setText(QStringLiteral("5"));
        c.precision->setText(QStringLiteral("-1"));
        c.autoRun->setChecked(true);
        c.apply->click();
        c.compute->click();
        dialog_.openShow();
        window_ = dialog_.showWindow();
        window_->resize(1920, 1080);
        if (mode == ViewMode::FollowBracket) window_->toggleFollowBracket();
        window_->compareWith(std::move(compared));
        window_->showStep(stepsInRun);
        settle();
        redraw();
    }

    bool ready(std::size_t panels) const {
        return window_->size() == QSize(1920, 1080) && window_->shownStep() == stepsInRun &&
               window_->lastScene().chords.size() == stepsInRun && window_->lastScenes().size() == panels;
    }

    [[gnu::noinline]] void redraw() { window_->repaint(); }

    // The next step, from the first to the last and round again; the way
    // back to the first is not timed.
    [[gnu::noinline]] void nextStep() {
        window_->nextStep();
        settle();
    }
    bool atEnd() const { return window_->shownStep() == stepsInRun; }
    void rewind() {
        window_->showStep(1);
        settle();
    }

private:
    CSolverDialog dialog_;
    ShowWindow* window_ = nullptr;
};

void redrawIn(benchmark::State& state, ViewMode mode) {
    Presentation show(mode);
    if (!show.ready(1)) state.SkipWithError("the window does not show 201 chords at 1920x1080");
    for (auto _ : state) show.redraw();
}

std::vector<Method> othersThanThePlain() { return {allMethods.begin() + 1, allMethods.end()}; }

void redrawCompared(benchmark::State& state, std::vector<Method> compared) {
    const std::size_t panels = compared.size() + 1;
    Presentation show(ViewMode::Whole, std::move(compared));
    if (!show.ready(panels)) state.SkipWithError("the window does not show its panels at 1920x1080");
    for (auto _ : state) show.redraw();
}

[[gnu::noinline]] void measuredRedraws(Presentation& show, int runs) {
    for (int i = 0; i < runs; ++i) show.redraw();
}

// The cases callgrind counts, by the names of their rows.
int countRedraws(const std::string& name, int runs) {
    std::vector<Method> compared;
    if (name == "two panels") {
        compared = {Method::Illinois};
    } else if (name == "six panels") {
        compared = othersThanThePlain();
    } else if (name != "one run") {
        std::fprintf(stderr, "unknown case %s (one run, two panels, six panels)\n", name.c_str());
        return 2;
    }
    const std::size_t panels = compared.size() + 1;
    Presentation show(ViewMode::Whole, std::move(compared));
    if (!show.ready(panels)) return 1;
    measuredRedraws(show, runs);
    return 0;
}

void playbackStep(benchmark::State& state) {
    Presentation show(ViewMode::Whole);
    show.rewind();
    for (auto _ : state) {
        if (show.atEnd()) {
            state.PauseTiming();
            show.rewind();
            state.ResumeTiming();
        }
        show.nextStep();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    CSolverApp app(argc, argv);
    // The window remembers its place on closing: not in the user's settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    if (argc == 4 && std::strcmp(argv[1], "--count") == 0) return countRedraws(argv[2], std::atoi(argv[3]));
    benchmark::RegisterBenchmark("show/redraw 1920x1080, 201 chords", redrawIn, ViewMode::Whole)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("show/redraw 1920x1080, 201 chords, following the bracket", redrawIn,
                                 ViewMode::FollowBracket)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("show/playback step", playbackStep)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("show/redraw 1920x1080, two panels", redrawCompared,
                                 std::vector<Method>{Method::Illinois})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("show/redraw 1920x1080, six panels", redrawCompared, othersThanThePlain())
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
