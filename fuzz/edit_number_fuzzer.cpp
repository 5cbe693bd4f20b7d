// Fuzzes the reading of the three number edits against a second reading of
// the same grammar built another way: a small automaton finds the longest
// decimal prefix and the C library's strtod, in the "C" locale, converts
// it. The two must agree on every text, bit for bit, including which texts
// are refused. Every value that reads also has to survive the write-back:
// the text an edit shows for it must read again and show the same.

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "edit_number.h"

namespace {

using kalmerostin::formatEditNumber;
using kalmerostin::readEditNumber;

// The edit hands over at most this many characters.
constexpr std::size_t window = 31;

// Length of the longest prefix of s that is
//   [+-]? ( D+ ( '.' D* )? | '.' D+ ) ( [eE] [+-]? D+ )?
// or 0 when there is none. The states: 0 start, 1 sign, 2 integer digits*,
// 3 lone point, 4 fraction digits*, 5 'e', 6 exponent sign, 7 exponent
// digits* (* accepting).
std::size_t decimalPrefix(std::string_view s) {
    int state = 0;
    std::size_t accepted = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool digit = c >= '0' && c <= '9';
        const bool sign = c == '+' || c == '-';
        const bool e = c == 'e' || c == 'E';
        int next = -1;
        switch (state) {
            case 0: next = sign ? 1 : digit ? 2 : c == '.' ? 3 : -1; break;
            case 1: next = digit ? 2 : c == '.' ? 3 : -1; break;
            case 2: next = digit ? 2 : c == '.' ? 4 : e ? 5 : -1; break;
            case 3: next = digit ? 4 : -1; break;
            case 4: next = digit ? 4 : e ? 5 : -1; break;
            case 5: next = sign ? 6 : digit ? 7 : -1; break;
            case 6: next = digit ? 7 : -1; break;
            case 7: next = digit ? 7 : -1; break;
        }
        if (next < 0) break;
        state = next;
        if (state == 2 || state == 4 || state == 7) accepted = i + 1;
    }
    return accepted;
}

std::optional<float> referenceRead(std::string_view text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    text = text.substr(0, window);
    std::size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string_view::npos) return std::nullopt;  // nothing but blanks: zero, not written "0"
    const std::string_view rest = text.substr(pos);
    const std::size_t length = decimalPrefix(rest);

    double value = 0;
    if (length > 0) {
        const std::string number(rest.substr(0, length));
        char* endPtr = nullptr;
        value = strtod_l(number.c_str(), &endPtr, cLocale);
        if (endPtr != number.c_str() + number.size()) {
            std::fprintf(stderr, "strtod stopped early on \"%s\"\n", number.c_str());
            std::abort();
        }
    }
    if (value == 0 && rest.front() != '0') return std::nullopt;
    if (rest.substr(length).find_first_not_of(" \t") != std::string_view::npos) return std::nullopt;
    const float stored = static_cast<float>(value);
    if (std::isinf(stored)) return std::nullopt;
    return stored == 0 ? 0.0f : stored;
}

std::uint32_t bits(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

[[noreturn]] void fail(const char* what, std::string_view text, std::optional<float> got, std::optional<float> want) {
    std::fprintf(stderr, "%s on \"%.*s\": got %s%.9g (0x%08x), want %s%.9g (0x%08x)\n", what,
                 static_cast<int>(text.size()), text.data(), got ? "" : "unreadable ", got ? *got : 0.0,
                 got ? bits(*got) : 0, want ? "" : "unreadable ", want ? *want : 0.0, want ? bits(*want) : 0);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<float> got = readEditNumber(text);
    const std::optional<float> want = referenceRead(text);
    if (got.has_value() != want.has_value() || (got && bits(*got) != bits(*want))) {
        fail("readings differ", text, got, want);
    }

    if (got) {
        const std::string shown = formatEditNumber(*got);
        const std::optional<float> again = readEditNumber(shown);
        if (!again || formatEditNumber(*again) != shown) fail("write-back does not read back", shown, again, got);
    }
    return 0;
}
