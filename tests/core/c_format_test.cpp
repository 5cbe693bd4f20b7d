/*
 * Checks number-to-text functions against fixed strings, against snprintf, and by reading the text
 * back. The table tests run rows of value, digit count and expected text through one formatter,
 * tracing the row's name so that a failure names its case. The last test repeats a few of these
 * checks under a decimal-comma locale. It changes process-wide state, so a guard object puts the
 * numeric locale back when the test ends, and the snprintf comparison keeps its decimal points
 * whatever the test order.
 */
#include "c_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace kalmerostin {
namespace {

// `digits` counts significant digits in the formatGeneral table but decimals in the formatFixed
// one.
struct FormatCase {
    const char* name;
    double value;
    int digits;
    const char* expected;
};

// "%.*g" with six digits as the number edits show it: exponent form below
// 0.0001 and from 1000000 on, its digits padded to three.
TEST(FormatGeneral, SixDigitWriteBack) {
    // The choice between plain and exponent form follows rounding: 999999.5 is a tie at six
    // digits, goes to the even 1000000 and so prints as 1e+006, while 999999 stays plain. Float
    // inputs are widened to double first, and six digits hide the widening error.
    const FormatCase cases[] = {
        {"zero", 0.0, 6, "0"},
        {"negative_zero", -0.0, 6, "-0"},
        {"thousandth", 0.001, 6, "0.001"},
        {"float_thousandth", 0.001f, 6, "0.001"},
        {"smallest_plain", 0.0001, 6, "0.0001"},
        {"float_hundred_thousandth", 0.00001f, 6, "1e-005"},
        {"hundred_thousandth", 1e-5, 6, "1e-005"},
        {"two_million", 2e6, 6, "2e+006"},
        {"minus_two_million", -2e6, 6, "-2e+006"},
        {"largest_plain", 999999.0, 6, "999999"},
        {"rounds_up_into_exponent_form", 999999.5, 6, "1e+006"},
        {"float_pi", 3.14159265f, 6, "3.14159"},
        {"trailing_zeros_dropped", 2.5, 6, "2.5"},
        {"many_digits_exponent", 1234567.0, 6, "1.23457e+006"},
        {"three_digit_exponent_kept", 1e100, 6, "1e+100"},
        {"three_digit_negative_exponent", 1.5e-300, 6, "1.5e-300"},
        {"largest_float", std::numeric_limits<float>::max(), 6, "3.40282e+038"},
        {"smallest_float", std::numeric_limits<float>::denorm_min(), 6, "1.4013e-045"},
        {"one_digit", 0.25, 1, "0.2"},
        {"infinity", std::numeric_limits<double>::infinity(), 6, "inf"},
        {"minus_infinity", -std::numeric_limits<double>::infinity(), 6, "-inf"},
        {"not_a_number", std::numeric_limits<double>::quiet_NaN(), 6, "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatGeneral(c.value, c.digits), c.expected);
    }
}

TEST(FormatFixed, AsPrintf) {
    // Rounding works on the stored binary value. 0.25 is an exact tie and goes to the even digit,
    // 0.2; 0.35 is stored slightly below its decimal value, so it gives 0.3. The sign survives
    // even when all digits round to zero, as with -0.04.
    const FormatCase cases[] = {
        {"zero", 0.0, 1, "0.0"},
        {"negative_zero", -0.0, 1, "-0.0"},
        {"small_negative_keeps_its_sign", -0.04, 1, "-0.0"},
        {"label_max", 21.0, 1, "21.0"},
        {"label_min", -4.0, 1, "-4.0"},
        {"ties_on_binary_value", 0.25, 1, "0.2"},
        {"just_below_half", 0.35, 1, "0.3"},
        {"float_point_eight", 0.8f, 5, "0.80000"},
        {"row_value", -3.3599999845027924, 6, "-3.360000"},
        {"no_decimals", 2.5, 0, "2"},
        {"huge_float", 1e30f, 1, "1000000015047466219876688855040.0"},
        {"infinity", std::numeric_limits<double>::infinity(), 1, "inf"},
        {"not_a_number", std::numeric_limits<double>::quiet_NaN(), 5, "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatFixed(c.value, c.digits), c.expected);
    }
}

// Against the C library itself (this process runs in the "C" locale), over
// values whose rounding is delicate and whose texts are long.
TEST(FormatFixed, SameAsSnprintfInTheCLocale) {
    const double values[] = {0.05,
                             0.15,
                             1.005,
                             -2.675,
                             123456.789,
                             1e-7,
                             0.1f,
                             1.99984646f,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (double v : values) {
        for (int decimals : {0, 1, 5, 6}) {
            // The longest text is the negative double maximum with six decimals: a sign, 309
            // digits, the point and 6 decimals, 317 characters plus the terminator.
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
            SCOPED_TRACE(expected);
            EXPECT_EQ(formatFixed(v, decimals), expected);
        }
    }
}

// The shortest text reads back to the very value, float or double, and
// three points that print alike with five decimals print apart.
TEST(FormatShortest, ReadsBackToTheSameValue) {
    // The float must be handled as a float: widened to double, 0.8f would need more digits, about
    // 0.800000011920929.
    EXPECT_EQ(formatShortest(0.8f), "0.8");
    EXPECT_EQ(formatShortest(0.1), "0.1");
    EXPECT_EQ(formatShortest(-4.0f), "-4");
    // The neighbours are one float step away, about 2.4e-7, too little to show in five decimals.
    const float close[] = {2.0945506f, std::nextafter(2.0945506f, 3.0f), std::nextafter(2.0945506f, 2.0f)};
    for (const float v : close) {
        const std::string text = formatShortest(v);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
        EXPECT_EQ(formatFixed(v, 5), "2.09455");
    }
    EXPECT_NE(formatShortest(close[0]), formatShortest(close[1]));
    // Includes 5e-324, the smallest positive double, and 1/3, which has no short decimal form.
    for (const double v : {1.0 / 3.0, -6.1e-4, 1e300, 5e-324}) {
        EXPECT_EQ(std::strtod(formatShortest(v).c_str(), nullptr), v);
    }
}

// Restores the numeric locale the test found.
class NumericLocale {
public:
    // A null name only queries the locale. The result is copied because a later setlocale call may
    // overwrite the string it points to.
    NumericLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {}
    // Runs on the early returns of GTEST_SKIP and a failed ASSERT too.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;

    // Switches to the first installed locale that writes a decimal comma.
    bool useCommaLocale() {
        for (const char* name :
             {"pl_PL.UTF-8", "pl_PL.utf8", "pl_PL", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            // The name must be set before localeconv can report its decimal point. A locale that
            // installs but has no comma stays set while the next name is tried; the destructor
            // undoes it in the end.
            if (std::setlocale(LC_NUMERIC, name) != nullptr && std::string(std::localeconv()->decimal_point) == ",") {
                return true;
            }
        }
        return false;
    }

private:
    std::string saved_;
};

// A desktop under a Polish locale must still see decimal points.
TEST(Format, IgnoresTheLocale) {
    NumericLocale locale;
    if (!locale.useCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma is installed";

    char printed[32];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    // Proves that printf itself now writes a comma; otherwise the checks below would pass without
    // testing anything.
    ASSERT_STREQ(printed, "0,5") << "the locale did not take effect";

    EXPECT_EQ(formatFixed(0.5, 1), "0.5");
    EXPECT_EQ(formatFixed(-4.0, 1), "-4.0");
    EXPECT_EQ(formatFixed(1.99984646f, 5), "1.99985");
    EXPECT_EQ(formatGeneral(0.001, 6), "0.001");
    EXPECT_EQ(formatGeneral(2e6, 6), "2e+006");
    // Four integer digits, so a thousands separator would show up here as well.
    EXPECT_EQ(formatGeneral(1234.5, 6), "1234.5");
}

}  // namespace
}  // namespace kalmerostin
