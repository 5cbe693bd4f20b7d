#pragma once
// The catalogue of the five functions the user can choose, and the
// no-function entry 0 that stands for "nothing chosen yet".

#include <string_view>

namespace kalmerostin {

// Indexes 1..functionCount name the functions in combo-box order.
inline constexpr int functionCount = 5;

// Evaluates function `index` (0..5) at the single-precision argument `x`,
// in double precision on the exact value of x, returned unrounded.
// Index 0 gives 1.0 and raises *noFunction when a flag is given: the
// catalogue owns no state, so whoever wants to know hands in its flag.
// Any other index is treated like 0.
double evaluate(float x, int index, bool* noFunction = nullptr);

// Label of function `index` (1..5) as the combo box shows it;
// empty for any other index.
std::string_view functionLabel(int index);

}  // namespace kalmerostin
