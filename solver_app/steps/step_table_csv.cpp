#include "step_table_csv.h"

#include <cmath>

#include "c_format.h"

namespace kalmerostin {

namespace {

// A step without a number leaves its field empty, as a spreadsheet leaves a
// cell without a value; an infinity is written "inf" or "-inf", which
// numeric tools read back.
std::string field(double v, int significantDigits) {
    if (std::isnan(v)) return {};
    return formatSignificant(v, significantDigits);
}

void appendOptional(std::string& csv, const std::optional<double>& v) {
    csv += ',';
    if (v) csv += field(*v, 17);
}

}  // namespace

std::string stepTableCsv(const StepTable& steps, const RunMetrics& metrics) {
    std::string csv = "step,a,b,x,fx,converged,method,width,dx,error,digits,order\n";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const StepRecord& s = steps[k];
        csv += std::to_string(s.step);
        for (const float v : {s.a, s.b, s.x}) {
            csv += ',';
            csv += field(v, 9);
        }
        csv += ',';
        csv += field(s.fx, 17);
        csv += s.converged ? ",1," : ",0,";
        csv += methodId(s.method);
        // Metrics that belong to another table (none at all) leave the
        // columns empty rather than misnumber them.
        const StepMetrics m = k < metrics.steps.size() ? metrics.steps[k] : StepMetrics{};
        appendOptional(csv, k < metrics.steps.size() ? std::optional<double>(m.width) : std::nullopt);
        for (const std::optional<double>* v : {&m.dx, &m.error, &m.digits, &m.order}) appendOptional(csv, *v);
        csv += '\n';
    }
    return csv;
}

}  // namespace kalmerostin
