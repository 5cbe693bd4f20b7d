// The figure's size and scale as the batch tool's --figure-size and
// --figure-scale and the window's "Zapisz rysunek..." read them: one
// reading, one set of bounds, so the two never disagree on what is allowed.

#include <gtest/gtest.h>

#include <optional>

#include "show_figure.h"

namespace kalmerostin {
namespace {

TEST(ShowFigure, ReadsASizeWithinTheBounds) {
    struct Case {
        const char* text;
        std::optional<QSize> size;
    };
    const Case cases[] = {
        {"1920x1080", QSize(1920, 1080)},  {"16X16", QSize(16, 16)},
        {"7680x7680", QSize(7680, 7680)},  {" 800 x 600 ", QSize(800, 600)},
        {"1280×720", QSize(1280, 720)},    {"15x16", std::nullopt},
        {"16x15", std::nullopt},           {"7681x100", std::nullopt},
        {"100x7681", std::nullopt},        {"1920", std::nullopt},
        {"x1080", std::nullopt},           {"1920x", std::nullopt},
        {"1920x1080x", std::nullopt},      {"1920x1080 px", std::nullopt},
        {"-16x16", std::nullopt},          {"+16x16", std::nullopt},
        {"1e3x100", std::nullopt},         {"1920.5x1080", std::nullopt},
        {"99999999999x100", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseFigureSize(c.text), c.size) << '"' << c.text << '"';
        if (c.size) {
            EXPECT_TRUE(isFigureSize(*c.size)) << c.text;
        }
    }
    EXPECT_FALSE(isFigureSize({0, 100}));
    // What cannot be read cannot be drawn either.
    FigureRequest request;
    request.size = QSize(15, 100);
    EXPECT_EQ(showFigure(FigureFormat::Png, RunView{}, request), std::nullopt);
}

TEST(ShowFigure, ReadsAScaleOfOneToFour) {
    for (const char* good : {"1", "4", "2.5", "1.25"}) EXPECT_TRUE(parseFigureScale(good)) << good;
    EXPECT_EQ(parseFigureScale("2.5"), 2.5);
    for (const char* bad : {"0.99", "4.01", "1,5", "nan", "inf", "", "2 ", "150%"}) {
        EXPECT_FALSE(parseFigureScale(bad)) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace kalmerostin
