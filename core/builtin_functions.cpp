#include "builtin_functions.h"

#include <array>
#include <cmath>

namespace kalmerostin {

namespace {

constexpr std::array<std::string_view, functionCount> labels = {
    "f(x) = x*x-4",
    "f(x) = x*x*x+5*x*x-2*x-4",
    "f(x) = sin(x)",
    "f(x) = 3*sin(x*x)+2*cos(x)",
    "f(x) = 2*sin(x*x*x)-cos(x*x)+5*cos(x)",
};

}  // namespace

// Each formula keeps the operation order of the catalogue: a different but
// algebraically equal order changes the last bits of the results.
double evaluateInDouble(double x, int index) {
    switch (index) {
        case 1: return x * x - 4.0;
        case 2: return ((x + 5.0) * x) * x - (x + x) - 4.0;
        case 3: return std::sin(x);
        case 4: return std::sin(x * x) * 3.0 + (std::cos(x) + std::cos(x));
        case 5: {
            const double t = x * x;
            return (std::sin(t * x) + std::sin(t * x)) - std::cos(t) + std::cos(x) * 5.0;
        }
        default: return 1.0;
    }
}

// A float widens to double exactly, so the float argument goes through the
// very same operations as before.
double evaluate(float x, int index) { return evaluateInDouble(x, index); }

std::string_view functionLabel(int index) {
    if (index < 1 || index > functionCount) return {};
    return labels[static_cast<std::size_t>(index - 1)];
}

}  // namespace kalmerostin
