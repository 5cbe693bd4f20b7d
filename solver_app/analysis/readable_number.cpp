/*
 * Turns a number into display text by looking for a word first and formatting digits only when
 * there is none, so NaN and the infinities read alike whichever format a caller picks.
 */
#include "readable_number.h"

#include <cmath>
#include <optional>

#include "c_format.h"
#include "translation.h"

namespace kalmerostin {

namespace {

std::optional<std::string> words(double v) {
    if (std::isnan(v)) return trText("Number", "brak");
    if (std::isinf(v)) return v > 0 ? "+∞" : "-∞";
    return std::nullopt;
}

}  // namespace

std::string readableFixed(double v, int decimals) { return words(v).value_or(formatFixed(v, decimals)); }

std::string readableShortest(float v) { return words(v).value_or(formatShortest(v)); }

std::string readableShortest(double v) { return words(v).value_or(formatShortest(v)); }

std::string readableSignificant(double v, int digits) { return words(v).value_or(formatSignificant(v, digits)); }

std::optional<std::string> infinityWord(double v) {
    // NaN leaves here too, so the translated word for a missing number never reaches the caller.
    if (!std::isinf(v)) return std::nullopt;
    return words(v);
}

std::string afterSteps(std::size_t n) {
    return fillIn(n == 1 ? trText("NoAnswer", "po %1 kroku") : trText("NoAnswer", "po %1 krokach"),
                  {std::to_string(n)});
}

}  // namespace kalmerostin
