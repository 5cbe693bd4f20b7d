#pragma once

#include <string>

#include "step_metrics.h"
#include "step_table.h"

namespace kalmerostin {

// The steps as CSV: a header
// `step,a,b,x,fx,converged,method,width,dx,error,digits,order`, then one
// line per step, the method by its id ("regula-falsi"), then the step's
// metrics, each empty where it is
// undefined. The float values carry nine significant digits and the double
// values seventeen, enough to give back every bit; the decimal separator
// is a point whatever the locale. A step without a number has an empty
// field, an infinity reads "+∞" or "-∞".
std::string stepTableCsv(const RunMetrics& run);

// The steps as a spreadsheet takes them from the clipboard: a header
// `k a b x f(x) metoda`, then one line per step, fields separated by tabs,
// the method by its label ("Regula falsi"). Each number with the fewest
// digits that give back its value (x as the float it is, f(x) as the
// double), a point as the decimal separator; no number, no field.
std::string stepTableTabs(const StepTable& steps);

}  // namespace kalmerostin
