#pragma once
// The inputs on which the presses of "&Zatwierdź" and "&Licz" are measured,
// and what is measured on each: the presses themselves, on the dialog kept
// in memory, whose drawing goes into the same picture the Qt canvas shows,
// and the floor of "&Zatwierdź", the function evaluations that no way of
// drawing that plot can avoid. Shared by the timing benchmarks and the
// instruction counter, so both measure the same work.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "function_catalogue.h"
#include "memory_window.h"

namespace kalmerostin::bench {

struct ApplyInput {
    std::string name;   // "f1 0..5": the function and the interval as typed
    int function;       // 1..5; 0 for an own function
    std::string start;  // the edits' texts
    std::string end;
    std::string reference;        // the worked interval of the same function; empty for a worked interval itself
    std::string expression = {};  // an own function: typed into "Własna funkcja..." instead of choosing `function`
};

// Chooses the input's function in a freshly opened dialog, as a user would.
void chooseFunction(MemoryDialog& dialog, const ApplyInput& input);

// Every function on its worked interval first, then the worst cases.
std::span<const ApplyInput> applyInputs();
const ApplyInput* findApplyInput(const std::string& name);

// The 86lf dialog, opened, with the function chosen and the interval and a
// precision of 0.001 typed, pressed once so that the interval is accepted.
// Every further press() redraws everything on the same interval, as a
// second press does: frame, axes, labels, curve and the end tests.
class ApplyPress {
public:
    explicit ApplyPress(const ApplyInput& input);
    ApplyPress(const ApplyPress&) = delete;
    ApplyPress& operator=(const ApplyPress&) = delete;

    void press() { dialog_.commands.onApply(); }
    bool scan() { return dialog_.commands.onScan(); }
    const SolverState& state() const { return dialog_.session.state(); }

private:
    MemoryDialog dialog_;
};

// "&Licz" on the same dialog with a precision of -1, which no step meets,
// and "Auto" ticked: a press is a whole run of the step budget, 201 steps
// with their rows, chords and markers, from the bracket the apply accepted
// (none where the function has the same sign at both ends). restart()
// opens the dialog afresh and applies, for the next press.
class ComputePress {
public:
    explicit ComputePress(const ApplyInput& input) : input_(input) { restart(); }

    void restart();
    void press() { dialog_->commands.onCompute(); }
    std::size_t rows() const { return dialog_->window.rows().size(); }

private:
    const ApplyInput& input_;
    std::unique_ptr<MemoryDialog> dialog_;
};

// One press of "&Licz" with "Auto" cleared, one step, on a run that holds
// `held` steps made by the same presses: x*x-4 on 0 to 5 at a precision of
// -1, which no step meets, so the plain method steps on for ever. Each
// press adds a step, as a session of one-step presses does.
class HeldPress {
public:
    explicit HeldPress(int held);
    HeldPress(const HeldPress&) = delete;
    HeldPress& operator=(const HeldPress&) = delete;

    void press() { dialog_.commands.onCompute(); }
    std::size_t steps() const { return dialog_.session.steps().size(); }

private:
    MemoryDialog dialog_;
};

// "Znajdź zera..." on the dialog of ApplyPress, whose plot shows the
// interval: the scan for zeros, poles and touching zeros, with the marks it
// draws on the plot.
class ScanPress {
public:
    explicit ScanPress(const ApplyInput& input) : apply_(input) {}
    ScanPress(const ScanPress&) = delete;
    ScanPress& operator=(const ScanPress&) = delete;

    // Whether the scan ran, so that no press can be left out.
    bool press() { return apply_.scan(); }

private:
    ApplyPress apply_;
};

// The scan of sin(1/x) on 0.01 to 1, 31 zeros ever closer towards 0.01,
// beside the plain sampler that finds them too: 4096 cells, a change of
// sign between neighbours counted. Each run returns its evaluations.
class OscillationScan {
public:
    OscillationScan();
    int scan() const;
    int sample() const;
    static constexpr float start = 0.01f, end = 1, precision = 0.001f;
    static constexpr int samplerCells = 4096;

private:
    Expression expression_;
};

// What a press must evaluate, and only that: each of the plotWidth + 1
// sample abscissas once (the scale and the curve share the values) and the
// two ends. The abscissas are computed once, beforehand.
class ApplyFloor {
public:
    explicit ApplyFloor(const ApplyInput& input);

    // The sum of the values, so that no evaluation can be left out.
    double evaluateAll() const;

private:
    FunctionCatalogue catalogue_;
    int function_;
    float start_, end_;
    std::vector<float> abscissas_;
};

}  // namespace kalmerostin::bench
