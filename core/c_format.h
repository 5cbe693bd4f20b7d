#pragma once
// printf-style number formatting that ignores the user's locale: a Polish
// desktop writes "0,5" with printf, but every text of the program shows a
// decimal point.

#include <string>

namespace kalmerostin {

// As "%.*f" in the C locale.
std::string formatFixed(double v, int decimals);

// As "%.*g" in the C locale.
std::string formatSignificant(double v, int significantDigits);

// As "%.*g" in the C locale, with the exponent padded to three digits
// (1e-005, 2e+006): the form in which the number edits show a value.
std::string formatGeneral(double v, int significantDigits);

// The shortest text that reads back to exactly `v` ("2.0945506",
// "-0.00061416626"): as many digits as tell two neighbouring values apart
// and no more. The float overload reads back to the float, so a point of
// the method shows the digits it really has.
std::string formatShortest(float v);
std::string formatShortest(double v);

}  // namespace kalmerostin
