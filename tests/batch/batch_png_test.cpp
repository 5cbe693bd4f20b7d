// The pictures the batch tool writes: for the worked example (86lf) what
// the dialog's plot area shows, in the area's own pixels, and the plot
// framed as the "Wykres" box shows it; for the cubic the convergence chart
// with all five methods.

#include <gtest/gtest.h>

#include <QImage>

#include "pixel.h"
#include "range_label_layout.h"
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
// chords' blue, the five compared in theirs.
TEST(BatchPng, ConvergenceChartShowsSixMethods) {
    const QImage image(CONVERGENCE_PNG);
    ASSERT_FALSE(image.isNull()) << "cannot load " << CONVERGENCE_PNG;
    EXPECT_EQ(image.size(), QSize(1920, 1080));
    const QRgb colours[] = {qRgb(0, 0, 255),   qRgb(200, 100, 0),   qRgb(0, 150, 0),
                            qRgb(170, 0, 170), qRgb(100, 100, 100), qRgb(0, 160, 170)};
    for (const QRgb colour : colours) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
        }
        EXPECT_GT(n, 50) << std::hex << colour;
    }
}

// Dark pixels of text: far from both white and the box's light grey.
int darkPixels(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 128;
    }
    return n;
}

// The framed picture spans the "Wykres" box and a caption line below it;
// the plot area inside is the bare picture, pixel for pixel; each range
// label and the caption show text where the dialog puts them.
TEST(BatchPng, FramedPictureShowsThePlotWithItsLabels) {
    const QImage bare(BATCH_PNG), framed(BATCH_FRAMED_PNG);
    ASSERT_FALSE(framed.isNull()) << "cannot load " << BATCH_FRAMED_PNG;
    const ScreenMode& mode = *findScreenMode("86lf");
    const PixelRect box = plotGroupBox(mode);
    ASSERT_EQ(framed.width(), box.width);
    ASSERT_GT(framed.height(), box.height + 8);
    ASSERT_LT(framed.height(), box.height + 60);

    const PixelRect area = plotAreaInWindow(mode);
    const QPoint plotAt(area.left - mode.frameLeft - box.left, area.top - mode.frameTop - box.top);
    EXPECT_EQ(framed.copy(QRect(plotAt, bare.size())).convertToFormat(QImage::Format_RGB32),
              bare.convertToFormat(QImage::Format_RGB32));

    for (const LabelId id : {LabelId::XMin, LabelId::XMax, LabelId::YMax, LabelId::YMin}) {
        const PixelRect a = rangeLabelAnchor(mode, id);
        EXPECT_GT(darkPixels(framed, QRect(a.left - box.left, a.top - box.top, a.width, a.height)), 10)
            << "label " << static_cast<int>(id);
    }
    const QRect caption(plotAt.x(), box.height, box.width - plotAt.x(), framed.height() - box.height);
    EXPECT_GT(darkPixels(framed, caption), 20);
    // Between the labels, around the plot: the box's background.
    EXPECT_EQ(framed.pixel(2, 2), qRgb(0xef, 0xef, 0xef));
}

}  // namespace
}  // namespace kalmerostin
