#include "reference_zero.h"

#include <boost/math/tools/toms748_solve.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

namespace kalmerostin {

std::optional<double> referenceZero(const Function& function, float a, float b) {
    double lo = std::min(a, b), hi = std::max(a, b);
    const auto f = [&](double x) { return function.inDouble(x); };
    const double flo = f(lo), fhi = f(hi);
    if (!std::isfinite(flo) || !std::isfinite(fhi)) return std::nullopt;
    if (flo == 0) return lo;
    if (fhi == 0) return hi;
    if ((flo < 0) == (fhi < 0)) return std::nullopt;

    // Tight to a few units in the last place of a double; a zero at 0
    // itself ends when the function's value there is exactly 0, else at
    // the iteration budget with the bracket as narrow as doubles allow.
    boost::math::tools::eps_tolerance<double> tolerance(std::numeric_limits<double>::digits);
    std::uintmax_t iterations = 200;
    double x = 0, fx = 0;
    try {
        const auto [left, right] = boost::math::tools::toms748_solve(f, lo, hi, flo, fhi, tolerance, iterations);
        const double fl = f(left), fr = f(right);
        // An end of the last bracket without a value: the root finder
        // closed in on a hole in the domain, not on a zero.
        if (!std::isfinite(fl) || !std::isfinite(fr)) return std::nullopt;
        const bool takeLeft = std::fabs(fl) <= std::fabs(fr);
        x = takeLeft ? left : right;
        fx = takeLeft ? fl : fr;
    } catch (const std::exception&) {
        // A value that is not a number inside the bracket: no zero to refer to.
        return std::nullopt;
    }
    // Across a pole or a jump the sign changes too, and the root finder
    // closes in on it: there |f| does not shrink below its value on the
    // bracket's ends (1/x grows, x/|x| stays 1), so the point is no zero.
    if (!std::isfinite(x) || (fx != 0 && !(std::fabs(fx) < std::min(std::fabs(flo), std::fabs(fhi)))))
        return std::nullopt;
    return x;
}

}  // namespace kalmerostin
