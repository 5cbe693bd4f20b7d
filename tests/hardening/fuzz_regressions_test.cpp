// Inputs the fuzzers of fuzz/ found faults with, kept as ordinary tests.

#include <gtest/gtest.h>

#include "plot_image.h"

namespace kalmerostin {
namespace {

constexpr PixelRect area{100, 50, 64, 48};

bool allWhite(const PlotImage& image) {
    for (int row = area.top; row < area.top + area.height; ++row) {
        for (int column = area.left; column < area.left + area.width; ++column) {
            if (image.pixel(column, row) != white) return false;
        }
    }
    return true;
}

// plot_image_fuzzer: a fill whose columns miss the picture while its rows
// cross it wrote past the ends of those rows.
TEST(FuzzRegressions, FillBesideThePictureOrOfNegativeWidthPaintsNothing) {
    const struct {
        const char* name;
        int left, top, width, height;
    } cases[] = {
        {"left of the picture", 0, 60, 10, 10},
        {"right of the picture", 400, 60, 10, 10},
        {"negative width", 110, 60, -5, 10},
        {"negative width reaching back over the picture", 170, 60, -100, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotImage image(area);
        image.fillRect({c.left, c.top, c.width, c.height}, red);
        EXPECT_TRUE(allWhite(image));
    }
}

}  // namespace
}  // namespace kalmerostin
