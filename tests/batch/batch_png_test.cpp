// The pictures the batch tool writes: for the worked example (86lf) what
// the dialog's plot area shows, in the area's own pixels; for the cubic the
// convergence chart with all five methods.

#include <gtest/gtest.h>

#include <QImage>

#include "pixel.h"
#include "screen_modes.h"
#include "worked_example.h"

namespace kalmerostin {
namespace {

TEST(BatchPng, ShowsTheWorkedExamplesFirstChordAndMarker) {
    const QImage image(BATCH_PNG);
    ASSERT_FALSE(image.isNull()) << "cannot load " << BATCH_PNG;
    const PixelRect area = plotAreaInWindow(*findScreenMode("86lf"));
    ASSERT_EQ(image.width(), area.width);
    ASSERT_EQ(image.height(), area.height);

    for (const test::PixelProbe& p : test::workedExampleProbes) {
        const QRgb c = image.pixel(p.at.column - area.left, p.at.row - area.top);
        const Rgb got{static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                      static_cast<std::uint8_t>(qBlue(c))};
        EXPECT_EQ(got, p.colour) << p.what << " at (" << p.at.column << ", " << p.at.row << "): rgb(" << int(got.red)
                                 << ", " << int(got.green) << ", " << int(got.blue) << ")";
    }
}

// Each method's line in its own colour: the list's plain run in the
// chords' blue, the four compared in theirs.
TEST(BatchPng, ConvergenceChartShowsFiveMethods) {
    const QImage image(CONVERGENCE_PNG);
    ASSERT_FALSE(image.isNull()) << "cannot load " << CONVERGENCE_PNG;
    EXPECT_EQ(image.size(), QSize(800, 500));
    const QRgb colours[] = {qRgb(0, 0, 255), qRgb(230, 120, 0), qRgb(0, 150, 0), qRgb(170, 0, 170),
                            qRgb(100, 100, 100)};
    for (const QRgb colour : colours) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
        }
        EXPECT_GT(n, 50) << std::hex << colour;
    }
}

}  // namespace
}  // namespace kalmerostin
