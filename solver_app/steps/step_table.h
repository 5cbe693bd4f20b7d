#pragma once
// The numbers behind the rows of the iteration list, kept beside them so a
// run can be exported with more digits than a row shows.

#include <cstdint>
#include <vector>

#include "methods.h"

namespace kalmerostin {

struct StepRecord {
    std::int32_t step = 0;  // the row number, counted from 1
    float a = 0;            // the bracket the step started from
    float b = 0;
    float x = 0;    // the new point
    double fx = 0;  // the function there, unrounded
    bool converged = false;
    Method method = Method::RegulaFalsi;  // the method that made the step
};

using StepTable = std::vector<StepRecord>;

}  // namespace kalmerostin
