#include "step_table_csv.h"

#include <cmath>

#include "c_format.h"
#include "readable_number.h"

namespace kalmerostin {

namespace {

// A step without a number leaves its field empty, as a spreadsheet leaves a
// cell without a value; an infinity is "+∞" or "-∞", as every view words it.
std::string field(double v, int significantDigits) {
    if (std::isnan(v)) return {};
    if (auto word = infinityWord(v)) return *word;
    return formatSignificant(v, significantDigits);
}

void appendOptional(std::string& csv, const std::optional<double>& v) {
    csv += ',';
    if (v) csv += field(*v, 17);
}

}  // namespace

std::string stepTableCsv(const RunMetrics& run) {
    std::string csv = "step,a,b,x,fx,converged,method,width,dx,error,digits,order\n";
    for (std::size_t k = 0; k < run.size(); ++k) {
        const StepRecord& s = run.records()[k];
        csv += std::to_string(s.step);
        for (const float v : {s.a, s.b, s.x}) {
            csv += ',';
            csv += field(v, 9);
        }
        csv += ',';
        csv += field(s.fx, 17);
        csv += s.converged ? ",1," : ",0,";
        csv += methodId(s.method);
        const StepMetrics m = run.at(k);
        appendOptional(csv, m.width);
        for (const std::optional<double>* v : {&m.dx, &m.error, &m.digits, &m.order}) appendOptional(csv, *v);
        csv += '\n';
    }
    return csv;
}

}  // namespace kalmerostin
