#pragma once
// How a number of a step reads where it may be no number at all: an own
// function has no value outside its domain, an infinite one at a pole, and
// a chord through such a value has no zero. Every view of the steps words
// it alike, and never shows "nan".

#include <string>

namespace kalmerostin {

// With `decimals` decimals; "brak" for no number, "+∞" and "-∞" for the
// infinities.
std::string readableFixed(double v, int decimals);

// The shortest text that reads back to `v` (formatShortest), or the words
// above.
std::string readableShortest(float v);
std::string readableShortest(double v);

}  // namespace kalmerostin
