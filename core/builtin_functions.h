#pragma once
// The catalogue of the five functions the user can choose, and the
// no-function entry 0 that stands for "nothing chosen yet".

#include <string_view>

namespace kalmerostin {

// Indexes 1..functionCount name the functions in combo-box order.
inline constexpr int functionCount = 5;

// Evaluates function `index` (0..5) at the single-precision argument `x`,
// in double precision on the exact value of x, returned unrounded.
// Index 0, and any index outside 1..5, is the constant 1.
double evaluate(float x, int index);

// The same formula at a double argument: for the reference zero, found to
// the full precision of a double. evaluate(x, index) is exactly
// evaluateInDouble(x, index) for every float x.
double evaluateInDouble(double x, int index);

// Label of function `index` (1..5) as the combo box shows it;
// empty for any other index.
std::string_view functionLabel(int index);

}  // namespace kalmerostin
