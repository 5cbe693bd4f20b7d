#include "plot/pixel.h"

#include <cmath>

namespace kalmerostin {

std::optional<std::int32_t> toPixel(double v) {
    // Written so that NaN fails the range test too.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

}  // namespace kalmerostin
