// The presentation window at 1920x1080 over a run of 201 steps (function 1
// on 0 to 5, precision -1, "Auto": every chord of the budget drawn),
// offscreen: a redraw of the whole window, and a step of playback as the
// player makes it (the next step shown, the dialog's list selecting its
// row, both painted), each timed until the event loop has painted it; the
// same at a text scale of 200 %, every mark labelled, the legend shown.
// The same redraw with the run beside Illinois (two panels) and beside
// every other method (six): the comparison runs are made once, then only
// painted.
//
//   show_bench --count SCALE RUNS            the redraw at SCALE, RUNS times
//   show_bench --count-compared PANELS RUNS  the redraw of 2 or 6 panels
//     inside measuredRuns(), for callgrind (--toggle-collect=*measuredRuns*)

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>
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
    // At text scale `scale`: 1, or 2 (Ctrl+= four times), where every mark
    // is labelled larger and the legend lists them.
    explicit Presentation(ViewMode mode, double scale = 1, std::vector<Method> compared = {})
        : dialog_(defaultScreenMode()) {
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
        // From 100 %: the window remembers the scale an earlier benchmark left.
        window_->zoomText(0);
        while (window_->scale() < scale) window_->zoomText(1);
        window_->compareWith(std::move(compared));
        window_->showStep(stepsInRun);
        settle();
        redraw();
    }

    bool ready(double scale = 1, std::size_t panels = 1) const {
        return window_->size() == QSize(1920, 1080) && window_->scale() == scale &&
               window_->shownStep() == stepsInRun && window_->lastScene().chords.size() == stepsInRun &&
               window_->lastScenes().size() == panels;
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

void redrawScaled(benchmark::State& state) {
    Presentation show(ViewMode::Whole, 2);
    if (!show.ready(2)) state.SkipWithError("the window does not show 201 chords at 1920x1080 at 200 %");
    for (auto _ : state) show.redraw();
}

std::vector<Method> othersThanThePlain() { return {allMethods.begin() + 1, allMethods.end()}; }

// Beside Illinois (two panels) or every other method (six).
std::vector<Method> comparedIn(int panels) {
    // The first of the others, so that a row measures the same panels
    // however many methods there are.
    std::vector<Method> others = othersThanThePlain();
    others.resize(std::min(others.size(), static_cast<std::size_t>(panels - 1)));
    return others;
}

void redrawCompared(benchmark::State& state, int panels) {
    Presentation show(ViewMode::Whole, 1, comparedIn(panels));
    if (!show.ready(1, static_cast<std::size_t>(panels)))
        state.SkipWithError("the window does not show its panels at 1920x1080");
    for (auto _ : state) show.redraw();
}

// The redraws callgrind counts: `runs` of them, alone in this function.
[[gnu::noinline]] void measuredRuns(Presentation& show, int runs) {
    for (int i = 0; i < runs; ++i) show.redraw();
}

void playbackStep(benchmark::State& state, double scale) {
    Presentation show(ViewMode::Whole, scale);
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
    // The window remembers its place and its scale: not in the user's
    // settings, whose scale would change what is measured.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    CSolverApp app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // show_bench --count SCALE RUNS: the redraws alone, for callgrind.
    if (argc == 4 && std::string_view(argv[1]) == "--count") {
        Presentation show(ViewMode::Whole, std::atof(argv[2]));
        if (!show.ready(std::atof(argv[2]))) return 2;
        measuredRuns(show, std::atoi(argv[3]));
        return 0;
    }
    if (argc == 4 && std::string_view(argv[1]) == "--count-compared") {
        const int panels = std::atoi(argv[2]) == 2 ? 2 : 6;
        Presentation show(ViewMode::Whole, 1, comparedIn(panels));
        if (!show.ready(1, static_cast<std::size_t>(panels))) return 2;
        measuredRuns(show, std::atoi(argv[3]));
        return 0;
    }
    benchmark::RegisterBenchmark("show/redraw 1920x1080, 201 chords", redrawIn, ViewMode::Whole)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("show/redraw 1920x1080, 201 chords, following the bracket", redrawIn,
                                 ViewMode::FollowBracket)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("show/redraw 1920x1080 at 200 %, 201 chords, every mark labelled", redrawScaled)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("show/playback step", playbackStep, 1.0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("show/playback step at 200 %", playbackStep, 2.0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("show/redraw 1920x1080, two panels", redrawCompared, 2)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("show/redraw 1920x1080, six panels", redrawCompared, 6)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
