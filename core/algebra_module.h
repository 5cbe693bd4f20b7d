#pragma once
// What the algebra module (algebra_module.cpp) and the core hand each
// other: the function's text in, the derivative's text and the kinks'
// arguments out, in the grammar of own functions. Both sides are built by
// the same compiler with the same standard library.

#include <string>
#include <string_view>
#include <vector>

namespace kalmerostin {

struct AlgebraTexts {
    std::string formula;             // f', simplified
    std::vector<std::string> kinks;  // the arguments whose zeros are kinks of abs, sign, min and max
};

// The name the module exports its one function by.
inline constexpr const char* differentiateSymbol = "kalmerostinDifferentiate";
using Differentiate = bool (*)(std::string_view text, AlgebraTexts& out);

}  // namespace kalmerostin
