#pragma once
// How a number of a step reads where it may be no number at all: an own
// function has no value outside its domain, an infinite one at a pole, and
// a chord through such a value has no zero. Every view of the steps (the
// list, the step table, the presentation's panel and slides, the report,
// the chart's lines, the CSV and the clipboard) words it with these, and
// never shows "nan", "inf" or "-0".

#include <cstddef>
#include <optional>
#include <string>

namespace kalmerostin {

// With `decimals` decimals; "brak" for no number, "+∞" and "-∞" for the
// infinities.
std::string readableFixed(double v, int decimals);

// The shortest text that reads back to `v` (formatShortest), or the words
// above.
std::string readableShortest(float v);
std::string readableShortest(double v);

// With `digits` significant digits ("-0.224784976"), or the words above:
// f(x) in a line or a cell.
std::string readableSignificant(double v, int digits);

// "+∞", "-∞", or nothing for a finite value or no number: the field of a
// CSV or a line of the clipboard, where no number is an empty field.
std::optional<std::string> infinityWord(double v);

// "po 1 kroku", "po 201 krokach": the locative takes one plural form.
std::string afterSteps(std::size_t n);

}  // namespace kalmerostin
