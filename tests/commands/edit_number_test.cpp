#include "edit_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kalmerostin {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();

struct ReadCase {
    const char* name;
    std::string text;
    std::optional<float> expected;  // nullopt: unreadable
};

const ReadCase readCases[] = {
    {"zero", "0", 0.0f},
    {"double zero", "00", 0.0f},
    {"zero with point", "0.0", 0.0f},
    {"empty", "", std::nullopt},
    {"blanks only", " \t ", std::nullopt},
    {"minus zero", "-0", std::nullopt},
    {"plus zero", "+0", std::nullopt},
    {"zero without leading digit", ".0", std::nullopt},
    {"surrounding blanks and tabs", " \t2\t ", 2.0f},
    {"decimal comma", "0,001", std::nullopt},
    {"trailing letter", "5x", std::nullopt},
    {"blank inside", "1 2", std::nullopt},
    {"exponent without digits", "1e", std::nullopt},
    {"exponent", "1e5", 100000.0f},
    {"signed exponent", "1E+2", 100.0f},
    {"no integer digits", ".5", 0.5f},
    {"no fraction digits", "5.", 5.0f},
    {"negative fraction", "-.5", -0.5f},
    {"plus sign", "+5", 5.0f},
    {"double sign", "--5", std::nullopt},
    {"lone point", ".", std::nullopt},
    {"hexadecimal", "0x10", std::nullopt},
    {"infinity word", "inf", std::nullopt},
    {"nan word", "nan", std::nullopt},
    // Beyond the float range: an infinity would show as "inf", which no
    // read takes back, so the number itself is refused.
    {"float overflow", "1e39", std::nullopt},
    {"negative float overflow", "-1e39", std::nullopt},
    {"double overflow", "1e400", std::nullopt},
    {"largest float", "3.40282347e38", std::numeric_limits<float>::max()},
    {"just past the largest float, rounding up", "3.4028236e38", std::nullopt},
    {"smallest denormal", "1e-45", std::numeric_limits<float>::denorm_min()},
    {"below float range rounds to zero", "1e-60", 0.0f},
    // A negative zero would show as "-0", which no read takes back.
    {"negative, rounds to zero without a sign", "-1e-50", 0.0f},
    {"below double range is zero, refused", "1e-400", std::nullopt},
    {"zero with huge exponent", "0e400", 0.0f},
    {"rounded to float", "3.14159265", 3.14159265f},
    {"31st character counts", "1" + std::string(29, ' ') + "x", std::nullopt},
    {"32nd character ignored", "1" + std::string(30, ' ') + "x", 1.0f},
};

TEST(ReadEditNumber, FollowsTheEditGrammar) {
    for (const ReadCase& c : readCases) {
        SCOPED_TRACE(c.name);
        const auto got = readEditNumber(c.text);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.expected);
            EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected));
        }
    }
}

TEST(FormatEditNumber, SixDigitsAndThreeDigitExponent) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},
        {0.001f, "0.001"},
        {1e-5f, "1e-005"},
        {2e6f, "2e+006"},
        {3.14159265f, "3.14159"},
        {0.1f, "0.1"},
        {100000.0f, "100000"},
        {999999.0f, "999999"},
        {1e6f, "1e+006"},
        {0.0001f, "0.0001"},
        {-4.0f, "-4"},
        {inf, "inf"},
        {-inf, "-inf"},
        {std::numeric_limits<float>::denorm_min(), "1.4013e-045"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatEditNumber(value), text) << value;
}

// A bracket's end rounded outwards: its text reads back at or beyond the
// value, by less than one unit of the sixth digit, and is the nearest text
// where that is already on the right side.
TEST(FormatEditBound, RoundsOutwardsToSixDigits) {
    const struct {
        float value;
        const char* below;
        const char* above;
    } cases[] = {
        {3.09765625f, "3.09765", "3.09766"},
        {3.171875f, "3.17187", "3.17188"},
        {3.203125f, "3.20312", "3.20313"},  // a tie, which six digits round to even
        {-1.52149558f, "-1.5215", "-1.52149"},
        {2.0f, "2", "2"},
        {0.0f, "0", "0"},
        {9.999996f, "9.99999", "10"},
        {1.23456789e-7f, "1.23456e-007", "1.23457e-007"},
        {1.56250002e28f, "1.5625e+028", "1.5625e+028"},  // the float that "1.5625e+028" reads as
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatEditBound(c.value, true), c.below) << c.value;
        EXPECT_EQ(formatEditBound(c.value, false), c.above) << c.value;
    }
    std::mt19937 random(20261216);
    std::uniform_real_distribution<float> exponent(-30, 30), mantissa(1, 10);
    for (int i = 0; i < 20000; ++i) {
        const float v = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0f, std::round(exponent(random)));
        const float unit = std::pow(10.0f, std::floor(std::log10(std::fabs(v))) - 5);
        const float below = *readEditNumber(formatEditBound(v, true)),
                    above = *readEditNumber(formatEditBound(v, false));
        ASSERT_LE(below, v);
        ASSERT_GE(above, v);
        ASSERT_LE(v - below, unit) << v;
        ASSERT_LE(above - v, unit) << v;
    }
}

// Every value a read stores shows as a text that the next read takes, and
// gives back the same text: the write-back never makes an edit unreadable.
// Values of every size as a user might type them, with all their digits
// and as the edit shows them, denormals and both zeros among them.
TEST(EditNumber, EveryValueReadShowsAsATextThatReadsAgain) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 std::numeric_limits<float>::denorm_min(),
                                 -std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::min()};
    while (values.size() < 20000) {
        const std::uint32_t b = bits(random);
        float v;
        std::memcpy(&v, &b, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    for (const float v : values) {
        char typed[32];
        std::snprintf(typed, sizeof typed, "%.9g", static_cast<double>(v));
        for (const std::string& text : {std::string(typed), formatEditNumber(v)}) {
            const auto stored = readEditNumber(text);
            if (!stored) continue;  // "-0": a zero written with a sign is no number
            ASSERT_TRUE(std::isfinite(*stored)) << text;
            ASSERT_FALSE(*stored == 0 && std::signbit(*stored)) << text;
            const std::string shown = formatEditNumber(*stored);
            const auto again = readEditNumber(shown);
            ASSERT_TRUE(again) << text << " shows as " << shown;
            ASSERT_EQ(formatEditNumber(*again), shown) << text;
        }
    }
}

TEST(EditNumber, IgnoresTheLocale) {
    const char* polish = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
    ASSERT_NE(polish, nullptr) << "the Polish locale of the build tree is missing";
    EXPECT_EQ(readEditNumber("0.001"), 0.001f);
    EXPECT_EQ(readEditNumber("0,001"), std::nullopt);
    EXPECT_EQ(formatEditNumber(0.001f), "0.001");
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace kalmerostin
