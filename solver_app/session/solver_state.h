#pragma once
// What the two commands hand each other from one press to the next. One
// record per dialog, living as long as the dialog; the commands reset
// single fields, never the whole, but "Od nowa", which starts afresh.

#include <cstdint>

#include "false_position.h"
#include "plot_rect.h"

namespace kalmerostin {

enum class PlotState : std::int32_t {
    None = 0,          // nothing accepted since the start or the last wipe
    Accepted = 1,      // the interval and precision are the bracket and tolerance
    EndpointRoot = 2,  // an end of the interval was found to be a zero
};

enum class FunctionChange : std::int32_t {
    NoChoice = 0,      // no label matched since the start or the last wipe
    NewFunction = 1,   // the latest matched function differs from the one before
    SameFunction = 2,  // it is the same again
};

struct SolverState {
    std::int32_t nextRow = 1;  // one more than the rows of the iteration list
    PlotRect rect;             // the build's plot rectangle; never changes
    float appliedStart = 0;
    float appliedEnd = 0;
    float appliedPrecision = 0;  // also the tolerance of the stop test
    float bracketStart = 0;
    float bracketEnd = 0;
    float estimate = 0;
    PlotState plotState = PlotState::None;
    std::int32_t currentFunction = 0;  // the index evaluated: 0 until a function is chosen
    FunctionChange functionChange = FunctionChange::NoChoice;
    // The window menu's choice, and the method the compute command runs:
    // the choice as the latest apply found it, like the precision.
    Method chosenMethod = Method::RegulaFalsi;
    Method method = Method::RegulaFalsi;
    // What the method in force keeps from one press to the next (a repair's
    // scaled value, ITP's step index and figures); every apply starts it
    // afresh.
    MethodState methodState;

    // Nothing chosen yet: the catalogue's entry 0, a constant 1, is
    // evaluated, and neither the y axis nor the curve is drawn.
    bool noFunction() const { return currentFunction == 0; }

    friend bool operator==(const SolverState&, const SolverState&) = default;
};

}  // namespace kalmerostin
