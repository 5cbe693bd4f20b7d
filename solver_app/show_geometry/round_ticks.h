#pragma once
// Ticks for an axis of any span: round values (1, 2 or 5 times a power of
// ten) with labels that carry as many decimals as the spacing needs and no
// more, so neighbouring labels always differ.

#include <string>
#include <vector>

#include "view_range.h"

namespace kalmerostin {

struct RoundTick {
    double value = 0;
    std::string label;
    friend bool operator==(const RoundTick&, const RoundTick&) = default;
};

// The round values within `span` (ends included), at the finest spacing
// that gives at most `most` of them; none for a span that cannot be drawn
// or for `most` below 1.
std::vector<RoundTick> roundTicks(const Span& span, int most);

// `value`, a multiple of `spacing`, written with the decimals the spacing
// needs: "2.5" for spacing 0.5, "2.0945" for 0.0005, "-3e-09" and "1e+12"
// where a fixed number would be unreadably long.
std::string roundTickLabel(double value, double spacing);

}  // namespace kalmerostin
