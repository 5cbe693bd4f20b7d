// Text as the user sees it: well-formed UTF-8 characters, and each stray
// byte one character of its own.

#include "utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kalmerostin {
namespace {

TEST(Utf8Text, CountsWhatAUserSees) {
    const struct {
        const char* name;
        std::string text;
        std::size_t characters;
    } cases[] = {
        {"ascii", "x^2", 3},
        {"two-byte letters", "żółw", 4},
        {"three and four bytes", "„€”😀", 4},
        {"stray continuation bytes", std::string(5, '\x80'), 5},
        {"a lead byte cut short", "\xC5x", 2},
        {"overlong form", "\xC0\xAF", 2},
        {"surrogate", "\xED\xA0\x80", 3},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(characterCount(c.text), c.characters);
        EXPECT_EQ(byteOfCharacter(c.text, c.characters), c.text.size());
    }
    EXPECT_EQ(byteOfCharacter("żółw", 2), 4u);
    EXPECT_EQ(characterCount("żółw", 4), 2u);
}

TEST(Utf8Text, ExcerptIsShortAndPrintable) {
    EXPECT_EQ(excerpt("x^3-2*x-5"), "x^3-2*x-5");
    EXPECT_EQ(excerpt("żółw", 2), "żó…");
    EXPECT_EQ(excerpt(std::string(1 << 20, 'a'), 3), "aaa…");
    // Control characters (a terminal's escape sequences) and stray bytes.
    EXPECT_EQ(excerpt("a\x1b[31m\x80"), "a\uFFFD[31m\uFFFD");
}

}  // namespace
}  // namespace kalmerostin
