// Fuzzes the plot area's picture, which takes the commands' drawing in
// whole-window pixels: lines and filled rectangles with any coordinates at
// all, on the plot area of any build or on a small area anywhere. Nothing
// may be written outside the image (the sanitizers watch), and a fill must
// paint exactly the part of its rectangle that lies on the picture.
//
// Lines drawn in batches, as bands of ticks or as a curve, must paint what
// the same lines drawn one at a time paint.
//
// Input: byte 0 picks the area; then operations of 17 bytes each: a kind,
// four 32-bit integers and a colour index. Kind % 4: 0 a line from (a, b)
// to (c, d); 1 a fill of left a, top b, width c and height d; 2 the line
// (a, b) to (c, d) and up to 15 copies of it a column or a row apart, for
// the batch of lines; 3 a point (a, b) of the curve, missing when c is odd,
// or when c & 2 a row b in a column next to the point before. A batch or a
// curve is drawn when an operation of another kind comes, or the input ends.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "solver_app/canvas/plot_image.h"
#include "solver_app/screen_modes.h"

namespace {

using namespace kalmerostin;

std::int32_t int32At(const std::uint8_t* p) {
    std::int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

PixelRect areaFor(std::uint8_t choice) {
    const auto modes = screenModes();
    if (choice < 128) return plotAreaInWindow(modes[choice % modes.size()]);
    // A small picture near the origin, possibly with no rows or columns.
    return {static_cast<std::int32_t>(choice % 7) - 3, static_cast<std::int32_t>(choice % 5) - 2, choice % 23,
            (choice / 23) % 6};
}

std::vector<Rgb> pixels(const PlotImage& image) {
    std::vector<Rgb> out;
    const PixelRect& a = image.area();
    for (std::int32_t row = a.top; row < a.top + a.height; ++row) {
        for (std::int32_t column = a.left; column < a.left + a.width; ++column) out.push_back(image.pixel(column, row));
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const PixelRect area = areaFor(data[0]);
    PlotImage image(area);
    constexpr Rgb colours[] = {black, red, blue, grey, white};
    const bool small = static_cast<std::int64_t>(std::max(area.width, 0)) * std::max(area.height, 0) <= 2000;

    std::vector<LineSegment> batch;
    std::vector<std::optional<PixelPoint>> curve;
    Rgb batchColour = black;
    // Draws the pending batch or curve, and on a small picture checks it
    // against its lines drawn one at a time.
    auto drawPending = [&] {
        PlotImage oneByOne = image;
        if (!batch.empty()) {
            image.drawLines(batch, batchColour);
            for (const LineSegment& line : batch) oneByOne.drawLine(line.from, line.to, batchColour);
        }
        if (!curve.empty()) {
            image.drawPolyline(curve, batchColour);
            for (std::size_t i = 1; i < curve.size(); ++i) {
                if (curve[i - 1] && curve[i]) oneByOne.drawLine(*curve[i - 1], *curve[i], batchColour);
            }
        }
        if (small) CHECK(pixels(image) == pixels(oneByOne));
        batch.clear();
        curve.clear();
    };

    for (std::size_t at = 1; at + 17 <= size; at += 17) {
        const std::uint8_t kind = data[at];
        const std::int32_t a = int32At(data + at + 1), b = int32At(data + at + 5);
        const std::int32_t c = int32At(data + at + 9), d = int32At(data + at + 13);
        const Rgb colour = colours[data[at + 16] % std::size(colours)];
        if ((kind % 4 != 2 && !batch.empty()) || (kind % 4 != 3 && !curve.empty())) drawPending();
        if (kind % 4 == 2) {
            batchColour = colour;
            const bool acrossColumns = (kind / 64) % 2 == 0;
            const std::int64_t step = kind >= 128 ? -1 : 1;
            for (std::int64_t k = 0; k <= (kind / 4) % 16; ++k) {
                const std::int64_t move = k * step;
                const std::int64_t fromX = a + (acrossColumns ? move : 0), toX = c + (acrossColumns ? move : 0);
                const std::int64_t fromY = b + (acrossColumns ? 0 : move), toY = d + (acrossColumns ? 0 : move);
                if (std::max({fromX, toX, fromY, toY}) > INT32_MAX || std::min({fromX, toX, fromY, toY}) < INT32_MIN)
                    break;
                batch.push_back({{static_cast<std::int32_t>(fromX), static_cast<std::int32_t>(fromY)},
                                 {static_cast<std::int32_t>(toX), static_cast<std::int32_t>(toY)}});
            }
            continue;
        }
        if (kind % 4 == 3) {
            batchColour = colour;
            if (c % 2 != 0) {
                curve.push_back(std::nullopt);
            } else if ((c & 2) != 0 && !curve.empty() && curve.back()) {
                const std::int64_t column =
                    std::int64_t{curve.back()->column} + (static_cast<std::uint32_t>(d) % 3) - 1;
                curve.push_back(
                    PixelPoint{static_cast<std::int32_t>(std::clamp<std::int64_t>(column, INT32_MIN, INT32_MAX)), b});
            } else {
                curve.push_back(PixelPoint{a, b});
            }
            continue;
        }
        if (kind % 4 == 0) {
            image.drawLine({a, b}, {c, d}, colour);
            continue;
        }
        // On a small picture, every pixel against the rule: inside the
        // rectangle [a, a + c) x [b, b + d) and on the picture.
        std::vector<Rgb> expected;
        if (small) {
            expected = pixels(image);
            std::size_t i = 0;
            for (std::int64_t row = area.top; row < area.top + area.height; ++row) {
                for (std::int64_t column = area.left; column < area.left + area.width; ++column, ++i) {
                    if (column >= a && column < std::int64_t{a} + c && row >= b && row < std::int64_t{b} + d) {
                        expected[i] = colour;
                    }
                }
            }
        }
        image.fillRect(a, b, c, d, colour);
        if (small) CHECK(pixels(image) == expected);
    }
    drawPending();
    return 0;
}
