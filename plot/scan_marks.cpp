#include "scan_marks.h"

#include <algorithm>

namespace kalmerostin {

namespace {

// Half the width of a cross or a diamond: big enough to tell from the
// ticks of the axis it sits on.
constexpr std::int32_t markReach = 4;
// The dashes of a pole's upright, and the gaps between them.
constexpr std::int32_t dash = 3;

}  // namespace

std::vector<MarkLine> scanMarks(const PlotFrame& frame, const PlotRect& rect,
                                const std::vector<ScanFinding>& findings) {
    std::vector<MarkLine> marks;
    const std::optional<std::int32_t> axis = axisRow(frame);
    for (const ScanFinding& f : findings) {
        const std::optional<std::int32_t> column = valueColumn(frame, f.at);
        if (!column) continue;
        // Kept in from the plot's edges so that every mark stays in the
        // drawing area, which reaches three pixels left of and above the
        // plot, two right of and below its last column and row.
        const std::int32_t c = std::clamp(*column, rect.plotLeft + 1, rect.plotRight - 2);
        if (f.kind == ScanKind::Pole) {
            for (std::int32_t row = rect.plotTop; row <= rect.plotBottom; row += 2 * dash) {
                marks.push_back({{{c, row}, {c, std::min(row + dash, rect.plotBottom + 1)}}, magenta});
            }
            continue;
        }
        if (!axis) continue;
        const std::int32_t r = std::clamp(*axis, rect.plotTop + 1, rect.plotBottom - 2), d = markReach;
        if (f.kind == ScanKind::Zero) {
            marks.push_back({{{c - d, r - d}, {c + d + 1, r + d + 1}}, green});
            marks.push_back({{{c - d, r + d}, {c + d + 1, r - d - 1}}, green});
        } else {
            marks.push_back({{{c, r - d}, {c + d, r}}, orange});
            marks.push_back({{{c + d, r}, {c, r + d}}, orange});
            marks.push_back({{{c, r + d}, {c - d, r}}, orange});
            marks.push_back({{{c - d, r}, {c, r - d}}, orange});
        }
    }
    return marks;
}

}  // namespace kalmerostin
