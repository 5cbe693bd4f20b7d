#pragma once

#include <string>

#include "step_metrics.h"
#include "step_table.h"

namespace kalmerostin {

// The steps as CSV, the machine's format (a person's spreadsheet takes
// the step sheet, step_sheet.h): a header
// `step,a,b,x,fx,converged,method,width,dx,error,digits,order`, then one
// line per step, the method by its id ("regula-falsi"), then the step's
// metrics, each empty where it is
// undefined. The float values carry nine significant digits and the double
// values seventeen, enough to give back every bit; the decimal separator
// is a point whatever the locale. A step without a number has an empty
// field, an infinity reads "+∞" or "-∞".
std::string stepTableCsv(const RunMetrics& run);

}  // namespace kalmerostin
