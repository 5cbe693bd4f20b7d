// The picture the batch tool writes for the worked example (86lf): what the
// dialog's plot area shows, in the area's own pixels.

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

}  // namespace
}  // namespace kalmerostin
