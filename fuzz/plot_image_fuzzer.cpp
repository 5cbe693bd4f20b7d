// Fuzzes the plot area's picture, which takes the commands' drawing in
// whole-window pixels: lines and filled rectangles with any coordinates at
// all, on the plot area of any build or on a small area anywhere. Nothing
// may be written outside the image (the sanitizers watch), and on a small
// picture every operation must paint exactly what its rule says: a line
// the pixels of the line rule computed one by one, a fill the part of its
// rectangle that lies on the picture.
//
// Input: byte 0 picks the area; then operations of 17 bytes each: a kind,
// four 32-bit integers and a colour index. An even kind draws a line from
// (a, b) to (c, d), an odd one fills the rectangle of left a, top b, width
// c and height d.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "line_rule.h"
#include "plot_image.h"
#include "screen_modes.h"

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

    for (std::size_t at = 1; at + 17 <= size; at += 17) {
        const std::uint8_t kind = data[at];
        const std::int32_t a = int32At(data + at + 1), b = int32At(data + at + 5);
        const std::int32_t c = int32At(data + at + 9), d = int32At(data + at + 13);
        const Rgb colour = colours[data[at + 16] % std::size(colours)];

        // What the operation must leave, on a small picture.
        std::vector<Rgb> expected;
        if (small) {
            expected = pixels(image);
            const auto paint = [&](std::int64_t column, std::int64_t row) {
                if (column >= area.left && column < area.left + area.width && row >= area.top &&
                    row < area.top + area.height) {
                    expected[static_cast<std::size_t>((row - area.top) * area.width + (column - area.left))] = colour;
                }
            };
            if (kind % 2 == 0) {
                for (const PixelPoint p : linePixelsByRule(area, {a, b}, {c, d})) paint(p.column, p.row);
            } else {
                for (std::int64_t row = area.top; row < area.top + area.height; ++row) {
                    for (std::int64_t column = area.left; column < area.left + area.width; ++column) {
                        if (column >= a && column < std::int64_t{a} + c && row >= b && row < std::int64_t{b} + d) {
                            paint(column, row);
                        }
                    }
                }
            }
        }

        if (kind % 2 == 0) {
            image.drawLine({a, b}, {c, d}, colour);
        } else {
            image.fillRect({a, b, c, d}, colour);
        }
        if (small) CHECK(pixels(image) == expected);
    }
    return 0;
}
