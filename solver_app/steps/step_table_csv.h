#pragma once

#include <string>

#include "step_table.h"

namespace kalmerostin {

// The steps as CSV: a header `step,a,b,x,fx,converged,method`, then one
// line per step, the method by its id ("regula-falsi"). The float values
// carry nine significant digits and the double value seventeen, enough to
// give back every bit; the decimal separator is a point whatever the locale.
std::string stepTableCsv(const StepTable& steps);

}  // namespace kalmerostin
