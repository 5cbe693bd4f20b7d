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

#include "solver_app/canvas/plot_image.h"

namespace kalmerostin {
namespace {

using Wide = __int128;

// Whole-window pixels of a small picture that does not start at 0.
constexpr PixelRect area{100, 50, 64, 48};

Wide floorDiv(Wide n, Wide d) {
    const Wide q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

std::vector<PixelPoint> expectedPixels(PixelPoint from, PixelPoint to) {
    const Wide dx = Wide{to.column} - from.column, dy = Wide{to.row} - from.row;
    const Wide adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const Wide major = xMajor ? adx : ady, minor = xMajor ? dy : dx;
    const Wide direction = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const Wide majorOrigin = xMajor ? from.column : from.row, minorOrigin = xMajor ? from.row : from.column;
    std::vector<PixelPoint> pixels;
    if (major == 0) return pixels;
    const int lo = xMajor ? area.left : area.top, count = xMajor ? area.width : area.height;
    for (int m = lo; m < lo + count; ++m) {
        const Wide i = (m - majorOrigin) * direction;
        if (i < 0 || i >= major) continue;
        const Wide n = minorOrigin + floorDiv(2 * i * minor + major, 2 * major);
        const Wide x = xMajor ? m : n, y = xMajor ? n : m;
        if (x >= area.left && x < area.left + area.width && y >= area.top && y < area.top + area.height) {
            pixels.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
        }
    }
    return pixels;
}

// Both pictures, pixel for pixel; the first difference names the pixel.
void expectLine(PixelPoint from, PixelPoint to) {
    PlotImage image(area);
    image.drawLine(from, to, red);
    PlotImage expected(area);
    for (const PixelPoint p : expectedPixels(from, to)) expected.fillRect(p.column, p.row, 1, 1, red);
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
        image.fillRect(90, 40, 200, 100, red);
        EXPECT_TRUE(image.image().isNull());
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
// times longer than they are wide, which are painted as runs, in all four
// directions, each end inside, on the edge of or beyond the picture.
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

// A polyline is drawLine from each point to the next, skipping the pairs
// with a missing point; drawLines is drawLine on each.
TEST(PlotImageLine, PolylineAndLinesAreTheirLines) {
    std::mt19937 random(1512);
    std::uniform_int_distribution<std::int32_t> row(20, 130);
    std::bernoulli_distribution missing(0.1);
    for (int curve = 0; curve < 50; ++curve) {
        std::vector<std::optional<PixelPoint>> points;
        // Left to right as a curve is drawn, right to left, and with a
        // column now and then given twice.
        const bool backwards = curve % 3 == 1;
        for (std::int32_t n = 0; n < 75; ++n) {
            const std::int32_t column = backwards ? 169 - n : 95 + n - (curve % 3 == 2 ? n / 7 : 0);
            // Neighbours a pixel apart as often as swings across the picture.
            const std::int32_t r = curve % 2 == 0 && !points.empty() && points.back()
                                       ? points.back()->row + static_cast<std::int32_t>(random() % 3) - 1
                                       : row(random);
            points.push_back(missing(random) ? std::nullopt : std::optional<PixelPoint>(PixelPoint{column, r}));
        }
        PlotImage polyline(area), segments(area), lines(area);
        polyline.drawPolyline(points, blue);
        std::vector<LineSegment> pairs;
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (points[i - 1] && points[i]) {
                lines.drawLine(*points[i - 1], *points[i], blue);
                pairs.push_back({*points[i - 1], *points[i]});
            }
        }
        segments.drawLines(pairs, blue);
        ASSERT_EQ(polyline.image(), lines.image()) << "curve " << curve;
        ASSERT_EQ(segments.image(), lines.image()) << "curve " << curve;
    }
    // Swings from one end of the int range to the other, across the picture.
    const std::int32_t most = 2147483647, least = -most - 1;
    const std::vector<std::optional<PixelPoint>> swings = {
        PixelPoint{120, most},  PixelPoint{121, least}, PixelPoint{122, 70},   PixelPoint{121, most},
        PixelPoint{121, least}, PixelPoint{120, 60},    PixelPoint{least, 60}, PixelPoint{least + 1, most}};
    PlotImage polyline(area), lines(area);
    polyline.drawPolyline(swings, blue);
    for (std::size_t i = 1; i < swings.size(); ++i) lines.drawLine(*swings[i - 1], *swings[i], blue);
    EXPECT_EQ(polyline.image(), lines.image());
}

// Ticks closer than a pixel come as bands of equal lines a column or a row
// apart, which are filled as rectangles: the same pixels as line by line,
// for bands either way, across the picture's edges, mixed with lines that
// break a band.
TEST(PlotImageLine, TickBandsAreTheirLines) {
    std::mt19937 random(2026);
    std::uniform_int_distribution<std::int32_t> place(80, 180);
    std::uniform_int_distribution<std::int32_t> reach(-8, 8);
    std::uniform_int_distribution<int> count(1, 40);
    for (int picture = 0; picture < 200; ++picture) {
        std::vector<LineSegment> lines;
        for (int band = 0; band < 4; ++band) {
            const bool vertical = random() % 2 == 0;
            const std::int32_t step = random() % 2 == 0 ? 1 : -1;
            PixelPoint from{place(random), place(random) - 40};
            PixelPoint to = from;
            (vertical ? to.row : to.column) += reach(random);
            for (int n = count(random); n > 0; --n) {
                lines.push_back({from, to});
                (vertical ? from.column : from.row) += step;
                (vertical ? to.column : to.row) += step;
                // Now and then a line out of step, or of another length.
                if (random() % 16 == 0) (vertical ? to.row : to.column) += 1;
            }
        }
        PlotImage batch(area), oneByOne(area);
        batch.drawLines(lines, black);
        for (const LineSegment& line : lines) oneByOne.drawLine(line.from, line.to, black);
        ASSERT_EQ(batch.image(), oneByOne.image()) << "picture " << picture;
    }
    // Bands at the ends of the int range neither wrap nor reach back.
    const std::int32_t most = 2147483647, least = -most - 1;
    for (const std::vector<LineSegment>& lines :
         {std::vector<LineSegment>{{{most, 60}, {most, 70}}, {{least, 60}, {least, 70}}},
          std::vector<LineSegment>{{{120, 60}, {120, 70}}, {{121, 60}, {121, 70}}, {{least, 60}, {least, 70}}},
          std::vector<LineSegment>{{{110, least}, {140, least}}, {{110, least + 1}, {140, least + 1}}}}) {
        PlotImage batch(area), oneByOne(area);
        batch.drawLines(lines, black);
        for (const LineSegment& line : lines) oneByOne.drawLine(line.from, line.to, black);
        EXPECT_EQ(batch.image(), oneByOne.image());
    }
}

}  // namespace
}  // namespace kalmerostin
