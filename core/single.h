#pragma once

namespace kalmerostin {

// Rounds a double to the nearest float: the one rounding the method and the
// plot use wherever a value is stored or an intermediate is rounded.
// Out-of-range magnitudes become infinities, as IEEE conversion does; the
// conversion is defined for every double, including NaN and infinities.
constexpr float single(double v) { return static_cast<float>(v); }

}  // namespace kalmerostin
