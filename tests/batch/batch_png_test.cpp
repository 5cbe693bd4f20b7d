// The picture the batch tool writes for the worked example (86lf): what the
// dialog's plot area shows, in the area's own pixels.

#include <gtest/gtest.h>

#include <QImage>

#include "pixel.h"
#include "screen_modes.h"

namespace kalmerostin {
namespace {

struct Probe {
    const char* what;
    std::int32_t column, row;  // whole-window pixels
    Rgb colour;
};

// The first chord runs from (751, 60) to (261, 504), the first marker from
// (339, 432) to (339, 492); the curve runs from (261, 504) to (751, 60).
constexpr Probe probes[] = {
    {"first pixel of the first chord", 751, 60, blue},
    {"middle of the first chord, away from every other line", 506, 282, blue},
    {"first pixel of the first marker, over the x axis", 339, 432, grey},
    {"inside the first marker", 339, 460, grey},
    {"last painted pixel of the first marker", 339, 491, grey},
    {"the marker's unpainted end, on the curve", 339, 492, red},
    {"the first chord's unpainted end, the curve's first point", 261, 504, red},
    {"below the x axis, right of the curve", 700, 480, white},
};

TEST(BatchPng, ShowsTheWorkedExamplesFirstChordAndMarker) {
    const QImage image(BATCH_PNG);
    ASSERT_FALSE(image.isNull()) << "cannot load " << BATCH_PNG;
    const PixelRect area = plotAreaInWindow(*findScreenMode("86lf"));
    ASSERT_EQ(image.width(), area.width);
    ASSERT_EQ(image.height(), area.height);

    for (const Probe& p : probes) {
        const QRgb c = image.pixel(p.column - area.left, p.row - area.top);
        const Rgb got{static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                      static_cast<std::uint8_t>(qBlue(c))};
        EXPECT_EQ(got, p.colour) << p.what << " at (" << p.column << ", " << p.row << "): rgb(" << int(got.red) << ", "
                                 << int(got.green) << ", " << int(got.blue) << ")";
    }
}

}  // namespace
}  // namespace kalmerostin
