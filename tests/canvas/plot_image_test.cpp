// The line routine against the rule it implements, computed the slow way:
// for every column (or row) of the picture, the step of the line that
// lands there and its minor coordinate i * minor / major rounded half up.
// The routine carries that quotient from pixel to pixel, so a carry that
// slips shows as a pixel off by one somewhere along a line.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "line_rule.h"
#include "plot_image.h"

namespace kalmerostin {
namespace {

// Whole-window pixels of a small picture that does not start at 0.
constexpr PixelRect area{100, 50, 64, 48};

// Both pictures, pixel for pixel; the first difference names the pixel.
void expectLine(PixelPoint from, PixelPoint to) {
    PlotImage image(area);
    image.drawLine(from, to, red);
    PlotImage expected(area);
    for (const PixelPoint p : linePixelsByRule(area, from, to)) expected.fillRect({p.column, p.row, 1, 1}, red);
    for (int row = area.top; row < area.top + area.height; ++row) {
        for (int column = area.left; column < area.left + area.width; ++column) {
            if (image.pixel(column, row) != expected.pixel(column, row)) {
                ADD_FAILURE() << "line (" << from.column << ", " << from.row << ") to (" << to.column << ", " << to.row
                              << "): pixel (" << column << ", " << row << ") differs";
                return;
            }
        }
    }
}

TEST(PlotImageLine, FirstPixelPaintedLastNot) {
    PlotImage image(area);
    image.drawLine({110, 60}, {120, 64}, blue);
    EXPECT_EQ(image.pixel(110, 60), blue);
    EXPECT_EQ(image.pixel(120, 64), white);
    EXPECT_EQ(image.pixel(119, 64), blue);
}

// A picture with no rows (or no columns) has no pixels to paint; lines
// along its one dimension must not reach for them.
TEST(PlotImageLine, EmptyPictureTakesNothing) {
    for (const PixelRect empty : {PixelRect{100, 50, 64, 0}, PixelRect{100, 50, 0, 48}, PixelRect{100, 50, 64, -5}}) {
        PlotImage image(empty);
        image.drawLine({90, 50}, {200, 50}, red);
        image.drawLine({100, 40}, {100, 120}, red);
        image.fillRect({90, 40, 200, 100}, red);
        EXPECT_TRUE(image.pixels().empty());
    }
}

TEST(PlotImageLine, ShapesAgainstTheRule) {
    struct Case {
        std::string name;
        PixelPoint from, to;
    };
    const std::vector<Case> cases = {
        {"single point", {110, 60}, {110, 60}},
        {"one step", {110, 60}, {111, 61}},
        {"horizontal", {100, 70}, {163, 70}},
        {"vertical upward", {130, 97}, {130, 50}},
        {"leftward from beyond the picture", {400, 60}, {120, 60}},
        {"downward through the picture", {150, -7}, {150, 300}},
        {"along the row under the picture", {100, 98}, {160, 98}},
        {"along the column left of it", {99, 50}, {99, 90}},
        {"diagonal", {100, 50}, {147, 97}},
        {"exact halves round up", {100, 60}, {104, 62}},
        {"exact halves, leftward", {104, 62}, {100, 60}},
        {"steep, every direction", {120, 52}, {125, 95}},
        {"steep, reversed", {125, 95}, {120, 52}},
        {"shallow falling", {101, 90}, {160, 55}},
        {"starting outside, ending inside", {20, 10}, {140, 80}},
        {"crossing the whole picture", {0, 0}, {400, 150}},
        {"minor coordinate outside all along", {90, 200}, {180, 260}},
        {"from far away", {-2000000000, -1000000000}, {130, 70}},
        {"to the far ends of the int range", {130, 70}, {2147483647, -2147483647 - 1}},
        {"between the far ends", {-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647}},
        {"steep from far away", {140, -2147483647 - 1}, {120, 2147483647}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectLine(c.from, c.to);
    }
}

// A curve is mostly lines of a pixel or two: every such line, in every
// direction, inside the picture and across its edges.
TEST(PlotImageLine, ShortLinesAgainstTheRule) {
    for (const PixelPoint from :
         {PixelPoint{120, 70}, PixelPoint{100, 50}, PixelPoint{163, 97}, PixelPoint{99, 49}, PixelPoint{164, 70}}) {
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                expectLine(from, {from.column + dx, from.row + dy});
                if (HasFailure()) return;
            }
        }
    }
}

TEST(PlotImageLine, RandomLinesAgainstTheRule) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::int32_t> nearby(0, 260);
    std::uniform_int_distribution<std::int32_t> anywhere(-2147483647 - 1, 2147483647);
    for (int n = 0; n < 3000; ++n) {
        // Mostly around the picture, some with an end anywhere at all.
        // Every third line runs along a row or a column, as axes and ticks do.
        const PixelPoint from{nearby(random), nearby(random)};
        PixelPoint to =
            n % 4 == 0 ? PixelPoint{anywhere(random), anywhere(random)} : PixelPoint{nearby(random), nearby(random)};
        if (n % 3 == 1) to.row = from.row;
        if (n % 3 == 2 && n % 2 == 0) to.column = from.column;
        expectLine(from, to);
        if (HasFailure()) return;
    }
}

// A curve swinging across the plot from one column to the next: lines many
// times longer than they are wide, in all four directions, each end
// inside, on the edge of or beyond the picture.
TEST(PlotImageLine, SteepAndFlatLinesAgainstTheRule) {
    std::mt19937 random(151226);
    std::uniform_int_distribution<std::int32_t> inside(90, 175);
    std::uniform_int_distribution<std::int32_t> width(-5, 5);
    std::uniform_int_distribution<std::int32_t> length(-400, 400);
    for (int n = 0; n < 2000; ++n) {
        const PixelPoint from{inside(random), inside(random) - 40};
        const std::int32_t across = width(random), along = length(random);
        const PixelPoint to = n % 2 == 0 ? PixelPoint{from.column + across, from.row + along}
                                         : PixelPoint{from.column + along, from.row + across};
        expectLine(from, to);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace kalmerostin
