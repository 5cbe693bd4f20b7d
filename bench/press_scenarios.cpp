#include "press_scenarios.h"

#include <array>
#include <stdexcept>

#include "edit_number.h"
#include "functions.h"
#include "plot_frame.h"
#include "screen_modes.h"

namespace kalmerostin::bench {

namespace {

// Worst cases: the widest intervals the edits take (values near 10^18 and
// a curve that swings across the whole height from one column to the
// next), ends far beyond any pixel, and a frame whose samples all round to
// the same float.
const std::array<ApplyInput, 12> inputs = {{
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
}};

float typed(const std::string& text) {
    const auto v = readEditNumber(text);
    if (!v) throw std::invalid_argument("unreadable benchmark input " + text);
    return *v;
}

}  // namespace

std::span<const ApplyInput> applyInputs() { return inputs; }

const ApplyInput* findApplyInput(const std::string& name) {
    for (const ApplyInput& input : inputs) {
        if (input.name == name) return &input;
    }
    return nullptr;
}

ApplyPress::ApplyPress(const ApplyInput& input) : dialog_(defaultScreenMode()) {
    dialog_.window.chooseFunction(input.function - 1);
    dialog_.window.typeInto(EditId::Start, input.start);
    dialog_.window.typeInto(EditId::End, input.end);
    dialog_.window.typeInto(EditId::Precision, "0.001");
    dialog_.commands.onApply();
}

void ComputePress::restart() {
    dialog_ = std::make_unique<MemoryDialog>(defaultScreenMode());
    MemoryWindow& w = dialog_->window;
    w.chooseFunction(input_.function - 1);
    w.typeInto(EditId::Start, input_.start);
    w.typeInto(EditId::End, input_.end);
    w.typeInto(EditId::Precision, "-1");
    w.tickAuto(true);
    dialog_->commands.onApply();
}

ApplyFloor::ApplyFloor(const ApplyInput& input)
    : function_(input.function), start_(typed(input.start)), end_(typed(input.end)) {
    const PlotRect rect = plotRect(defaultScreenMode());
    const PlotFrame frame = computePlotFrame(start_, end_, function_, rect);
    for (std::int32_t i = 0; i <= rect.plotWidth; ++i) abscissas_.push_back(sampleAbscissa(frame, start_, i));
}

double ApplyFloor::evaluateAll() const {
    double sum = 0;
    for (const float x : abscissas_) sum += evaluate(x, function_);
    return sum + evaluate(start_, function_) + evaluate(end_, function_);
}

}  // namespace kalmerostin::bench
