#pragma once
// Reading and writing the numbers of the three edits. Neither depends on the
// user's locale: the point is the decimal separator everywhere.

#include <optional>
#include <string>
#include <string_view>

namespace kalmerostin {

// Reads an edit's text as a float, or nothing when the text is unreadable.
// Only the first 31 characters count. Blanks and tabs may surround a decimal
// number (optional sign, digits with an optional point, optional exponent);
// anything else makes the text unreadable, and so does a number that is zero
// unless it starts with the digit 0 (so "", "-0", "+0" and ".0" are refused
// while "0", "00" and "0.0" read as zero). The value is rounded to float;
// one that rounds to an infinity is refused, one that rounds to zero reads
// as zero without a sign, so every value read shows as a text that reads
// again.
std::optional<float> readEditNumber(std::string_view text);

// The text an edit shows for a value: six significant digits, exponent form
// below 0.0001 and from 1000000 on, with a three-digit exponent.
std::string formatEditNumber(float value);

// The text of the nearest value an edit can show that lies at or below
// `value` (`below`) or at or above it: the end of a bracket written so that
// rounding to six digits cannot pull it past a zero inside.
std::string formatEditBound(float value, bool below);

}  // namespace kalmerostin
