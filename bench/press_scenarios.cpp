/*
 * Prepares the work that the benchmarks time, from one constant table of inputs. Constructors and
 * restart() do the costly set-up: they open a dialog in memory, choose a function, type into the
 * edits and apply, so that a later press() is the press alone. ApplyFloor uses no dialog; it
 * builds its own catalogue and plot frame and keeps just the abscissas to evaluate. Set-up that
 * cannot read a number or an expression throws, since a benchmark on the wrong input would still
 * give a plausible time.
 */
#include "press_scenarios.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "builtin_functions.h"
#include "edit_number.h"
#include "plot_frame.h"
#include "scan.h"
#include "screen_modes.h"

namespace kalmerostin::bench {

namespace {

// Worst cases: the widest intervals the edits take (values near 10^18 and
// a curve that swings across the whole height from one column to the
// next), ends far beyond any pixel, and a frame whose samples all round to
// the same float.
// Last, the worked example as an own function: typed with blanks, so that
// its label is not the built-in's and muparser evaluates it.
const std::array<ApplyInput, 13> inputs = {{
    {"f1 0..5", 1, "0", "5", ""},
    {"f2 0..5", 2, "0", "5", ""},
    {"f3 -5..5", 3, "-5", "5", ""},
    {"f4 0..3", 4, "0", "3", ""},
    {"f5 0..3", 5, "0", "3", ""},
    {"f2 -1e6..1e6", 2, "-1000000", "1000000", "f2 0..5"},
    {"f5 0..1e7", 5, "0", "10000000", "f5 0..3"},
    {"f1 -1e30..1e30", 1, "-1e30", "1e30", "f1 0..5"},
    {"f3 -1e30..1e30", 3, "-1e30", "1e30", "f3 -5..5"},
    {"f4 -1e30..1e30", 4, "-1e30", "1e30", "f4 0..3"},
    {"f5 -1e30..1e30", 5, "-1e30", "1e30", "f5 0..3"},
    {"f1 flat -1e-4..1e-4", 1, "-0.0001", "0.0001", "f1 0..5"},
    {"own x * x - 4 0..5", 0, "0", "5", "f1 0..5", "x * x - 4"},
}};

float typed(const std::string& text) {
    const auto v = readEditNumber(text);
    if (!v) throw std::invalid_argument("unreadable benchmark input " + text);
    return *v;
}

// The catalogue index of the input's function, added to `catalogue` when
// it is an own one.
int addFunction(FunctionCatalogue& catalogue, const ApplyInput& input) {
    // The built-ins' numbers 1 to 5 serve as catalogue indices unchanged; only an own function
    // gets its index from add().
    if (input.expression.empty()) return input.function;
    ExpressionError error;
    std::optional<Expression> own = Expression::parse(input.expression, error);
    if (!own) throw std::invalid_argument("benchmark expression " + input.expression + " does not parse");
    bool added = false;
    return catalogue.add(std::move(*own), added);
}

}  // namespace

std::span<const ApplyInput> applyInputs() { return inputs; }

// The pointer leads into the constant table, so it stays valid while the program runs; an unknown
// name gives null.
const ApplyInput* findApplyInput(const std::string& name) {
    for (const ApplyInput& input : inputs) {
        if (input.name == name) return &input;
    }
    return nullptr;
}

void chooseFunction(MemoryDialog& dialog, const ApplyInput& input) {
    if (input.expression.empty()) {
        // The table counts functions from 1 and the window's list from 0: f3 is entry 2.
        dialog.window.chooseFunction(input.function - 1);
    } else if (dialog.commands.addOwnFunction(input.expression)) {
        throw std::invalid_argument("benchmark expression " + input.expression + " does not parse");
    }
}

namespace {

Expression reciprocalSine() {
    ExpressionError error;
    auto e = Expression::parse("sin(1/x)", error);
    if (!e) throw std::invalid_argument("sin(1/x) does not parse");
    return std::move(*e);
}

}  // namespace

OscillationScan::OscillationScan() : expression_(reciprocalSine()) {}

int OscillationScan::scan() const {
    const ScanResult r = scanInterval(Function(expression_), start, end, precision);
    // 1/x runs from 100 down to 1, so the zeros lie at x = 1/(k*pi) for k = 1 to 31: 31*pi is
    // about 97.4, while 32*pi is already above 100.
    if (std::count_if(r.findings.begin(), r.findings.end(),
                      [](const ScanFinding& f) { return f.kind == ScanKind::Zero; }) != 31) {
        throw std::logic_error("the scan of sin(1/x) missed zeros");
    }
    return r.evaluations;
}

int OscillationScan::sample() const {
    const Function f(expression_);
    int changes = 0;
    double last = f(start);
    for (int k = 1; k <= samplerCells; ++k) {
        // A cell is 0.99/4096, about 0.00024 wide, and the two closest zeros, near 0.01027 and
        // 0.01061, are about 0.00034 apart, so no cell hides a pair of sign changes.
        const double y = f(static_cast<float>(start + (static_cast<double>(end) - start) * k / samplerCells));
        changes += (last < 0 && y > 0) || (last > 0 && y < 0);
        last = y;
    }
    if (changes != 31) throw std::logic_error("the sampler of sin(1/x) missed zeros");
    return samplerCells + 1;
}

ApplyPress::ApplyPress(const ApplyInput& input) : dialog_(defaultScreenMode()) {
    chooseFunction(dialog_, input);
    dialog_.window.typeInto(EditId::Start, input.start);
    dialog_.window.typeInto(EditId::End, input.end);
    dialog_.window.typeInto(EditId::Precision, "0.001");
    dialog_.commands.onApply();
}

void ComputePress::restart() {
    dialog_ = std::make_unique<MemoryDialog>(defaultScreenMode());
    // Taken only after the dialog is replaced; a reference into the earlier one would dangle.
    MemoryWindow& w = dialog_->window;
    chooseFunction(*dialog_, input_);
    w.typeInto(EditId::Start, input_.start);
    w.typeInto(EditId::End, input_.end);
    w.typeInto(EditId::Precision, "-1");
    w.tickAuto(true);
    dialog_->commands.onApply();
}

HeldPress::HeldPress(int held) {
    MemoryWindow& w = dialog_.window;
    w.chooseFunction(0);
    w.typeInto(EditId::Start, "0");
    w.typeInto(EditId::End, "5");
    w.typeInto(EditId::Precision, "-1");
    dialog_.commands.onApply();
    // Goes through press() so that the held steps arise as the timed ones do; the set-up therefore
    // grows with `held`.
    for (int i = 0; i < held; ++i) press();
}

// function_ is initialised from catalogue_, which must stay declared before it in the class.
ApplyFloor::ApplyFloor(const ApplyInput& input)
    : function_(addFunction(catalogue_, input)), start_(typed(input.start)), end_(typed(input.end)) {
    const PlotRect rect = plotRect(defaultScreenMode());
    const PlotFrame frame = computePlotFrame(start_, end_, catalogue_.function(function_), rect);
    for (std::int32_t i = 0; i <= rect.plotWidth; ++i) abscissas_.push_back(sampleAbscissa(frame, start_, i));
}

double ApplyFloor::evaluateAll() const {
    const Function f = catalogue_.function(function_);
    double sum = 0;
    for (const float x : abscissas_) sum += f(x);
    // With the two ends this makes plotWidth + 3 evaluations in all.
    return sum + f(start_) + f(end_);
}

}  // namespace kalmerostin::bench
