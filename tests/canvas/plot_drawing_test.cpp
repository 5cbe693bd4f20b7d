// The drawing kept beside the picture: repainting its marks on an empty
// picture must give the picture pixel for pixel, whatever was drawn and
// however often, while the marks stay as few as what shows.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "plot_image.h"

namespace kalmerostin {
namespace {

constexpr PixelRect area{100, 50, 64, 48};
constexpr PixelRect plotArea{102, 52, 58, 44};

PlotMark line(PixelPoint from, PixelPoint to, Rgb colour) { return {false, {}, {from, to}, colour}; }
PlotMark fill(const PixelRect& rect, Rgb colour) { return {true, rect, {}, colour}; }

// The marks painted again on a picture with nothing drawn on it.
PlotImage repaint(const PlotImage& picture) {
    PlotImage again(picture.area(), PixelRect{});
    for (const PlotMark& m : picture.drawing().marks()) {
        if (m.filled) {
            again.fillRect(m.rect, m.colour);
        } else {
            again.drawLine(m.line.from, m.line.to, m.colour);
        }
    }
    return again;
}

void expectSamePixels(const PlotImage& a, const PlotImage& b) {
    ASSERT_EQ(a.pixels().size(), b.pixels().size());
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        ASSERT_EQ(a.pixels()[i], b.pixels()[i]) << "pixel " << i % area.width << ", " << i / area.width;
    }
}

TEST(PlotDrawing, ARepeatKeepsOnlyItsLatestPlace) {
    PlotImage picture(area, plotArea);
    picture.drawLine({110, 60}, {150, 80}, red);
    picture.drawLine({110, 80}, {150, 60}, blue);
    picture.drawLine({110, 60}, {150, 80}, red);
    // The same ends in another colour is another line.
    picture.drawLine({110, 80}, {150, 60}, grey);
    EXPECT_EQ(picture.drawing().marks(),
              (std::vector<PlotMark>{fill(plotArea, white), line({110, 80}, {150, 60}, blue),
                                     line({110, 60}, {150, 80}, red), line({110, 80}, {150, 60}, grey)}));
    expectSamePixels(repaint(picture), picture);
}

TEST(PlotDrawing, AFillForgetsWhatItCoversAndNothingElse) {
    PlotImage picture(area, plotArea);
    picture.drawLine({110, 60}, {120, 60}, red);  // inside the fill below
    picture.drawLine({110, 60}, {130, 60}, red);  // its end pixel beyond it
    picture.drawLine({140, 70}, {150, 90}, blue);
    picture.fillRect({105, 55, 21, 10}, white);
    EXPECT_EQ(picture.drawing().marks(),
              (std::vector<PlotMark>{fill(plotArea, white), line({110, 60}, {130, 60}, red),
                                     line({140, 70}, {150, 90}, blue), fill({105, 55, 21, 10}, white)}));
    expectSamePixels(repaint(picture), picture);

    // A wipe of the whole picture, reaching beyond it, leaves itself alone.
    picture.fillRect({90, 40, 100, 100}, white);
    EXPECT_EQ(picture.drawing().marks(), (std::vector<PlotMark>{fill({90, 40, 100, 100}, white)}));
}

TEST(PlotDrawing, WhatPaintsNothingOnThePictureIsNotKept) {
    PlotImage picture(area, plotArea);
    picture.drawLine({0, 0}, {90, 40}, red);           // wholly outside
    picture.drawLine({120, 60}, {120, 60}, red);       // no length
    picture.fillRect({110, 60, 0, 5}, blue);           // no width
    picture.fillRect({300, 60, 5, 5}, blue);           // outside
    picture.drawLine({0, 60}, {2000000000, 60}, red);  // across it, from far away: kept
    EXPECT_EQ(picture.drawing().marks(),
              (std::vector<PlotMark>{fill(plotArea, white), line({0, 60}, {2000000000, 60}, red)}));
}

// Thousands of calls, most of them repeats of a few, and fills now and
// then: the marks stay as many as the distinct calls since the last full
// fill, and paint the picture again exactly.
TEST(PlotDrawing, RepaintsThePictureAndStaysBounded) {
    std::mt19937 random(16);
    std::uniform_int_distribution<int> column(area.left - 10, area.left + area.width + 10);
    std::uniform_int_distribution<int> row(area.top - 10, area.top + area.height + 10);
    const Rgb colours[] = {red, blue, grey, black, white};
    std::vector<PlotMark> few;
    for (int i = 0; i < 40; ++i) {
        few.push_back(line({column(random), row(random)}, {column(random), row(random)}, colours[i % 5]));
    }
    for (int i = 0; i < 6; ++i) {
        few.push_back(fill({column(random), row(random), column(random) % 20, row(random) % 20}, colours[i % 5]));
    }

    PlotImage picture(area, plotArea);
    for (int i = 0; i < 20000; ++i) {
        const PlotMark& m = few[random() % few.size()];
        if (m.filled) {
            picture.fillRect(m.rect, m.colour);
        } else {
            picture.drawLine(m.line.from, m.line.to, m.colour);
        }
        ASSERT_LE(picture.drawing().size(), few.size() + 1);
        if (i % 997 == 0) expectSamePixels(repaint(picture), picture);
    }
    expectSamePixels(repaint(picture), picture);
    EXPECT_EQ(picture.drawing().marks().size(), picture.drawing().size());
}

}  // namespace
}  // namespace kalmerostin
