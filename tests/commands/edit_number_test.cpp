#include "edit_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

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
    {"float overflow", "1e39", inf},
    {"negative float overflow", "-1e39", -inf},
    {"double overflow", "1e400", inf},
    {"smallest denormal", "1e-45", std::numeric_limits<float>::denorm_min()},
    {"below float range rounds to zero", "1e-60", 0.0f},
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
