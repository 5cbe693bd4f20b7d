#include "step_table_csv.h"

#include "c_format.h"

namespace kalmerostin {

std::string stepTableCsv(const StepTable& steps) {
    std::string csv = "step,a,b,x,fx,converged,method\n";
    for (const StepRecord& s : steps) {
        csv += std::to_string(s.step);
        for (const float v : {s.a, s.b, s.x}) {
            csv += ',';
            csv += formatSignificant(v, 9);
        }
        csv += ',';
        csv += formatSignificant(s.fx, 17);
        csv += s.converged ? ",1," : ",0,";
        csv += methodId(s.method);
        csv += '\n';
    }
    return csv;
}

}  // namespace kalmerostin
