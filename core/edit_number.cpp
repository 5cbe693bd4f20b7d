#include "edit_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "c_format.h"
#include "single.h"

namespace kalmerostin {

namespace {

constexpr std::size_t maxReadLength = 31;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Scanned {
    std::size_t end = 0;  // one past the number's last character
    bool any = false;     // at least one mantissa digit
};

// The longest prefix of s that is a decimal number.
Scanned scanNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return {};
    // An exponent counts only when it has digits: "1e" is the number 1 and
    // a stray "e".
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return {i, true};
}

// A number beyond the double range: an infinity when its magnitude is
// large, a zero when it is tiny. The decimal exponent of its leading digit
// tells which; its sign is the number's.
double outOfRange(std::string_view number) {
    const bool negative = number.front() == '-';
    long long exponent = 0;
    bool seenPoint = false, seenNonZero = false;
    std::size_t i = (number.front() == '+' || negative) ? 1 : 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            seenPoint = true;
        } else if (!seenNonZero && number[i] == '0') {
            if (seenPoint) --exponent;
        } else {
            seenNonZero = true;
            if (!seenPoint) ++exponent;
        }
    }
    if (i < number.size()) {
        // A saturated reading of the written exponent is enough to tell.
        long long written = 0;
        const bool down = i + 1 < number.size() && number[i + 1] == '-';
        for (std::size_t j = i + 1; j < number.size(); ++j) {
            if (isDigit(number[j]) && written < 1'000'000'000) written = written * 10 + (number[j] - '0');
        }
        exponent += down ? -written : written;
    }
    const double magnitude = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<float> readEditNumber(std::string_view text) {
    text = text.substr(0, maxReadLength);
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    const std::string_view rest = text.substr(pos);

    const Scanned scanned = scanNumber(rest);
    double value = 0;
    if (scanned.any) {
        std::string_view number = rest.substr(0, scanned.end);
        // from_chars takes no plus sign; a minus is fine.
        const std::string_view withoutPlus = number.front() == '+' ? number.substr(1) : number;
        const auto r = std::from_chars(withoutPlus.data(), withoutPlus.data() + withoutPlus.size(), value);
        if (r.ec == std::errc::result_out_of_range) value = outOfRange(number);
    }
    if (value == 0 && (rest.empty() || rest.front() != '0')) return std::nullopt;

    for (std::size_t i = scanned.end; i < rest.size(); ++i) {
        if (!isBlank(rest[i])) return std::nullopt;
    }
    // Every value stored must show as a text the next read takes: an
    // infinity would show as "inf" and a negative zero as "-0", which it
    // refuses. So a number beyond the float range is as unreadable as any
    // other text, and one that rounds to zero is plain zero.
    const float stored = single(value);
    if (std::isinf(stored)) return std::nullopt;
    return stored == 0 ? 0.0f : stored;
}

std::string formatEditNumber(float value) { return formatGeneral(value, 6); }

std::string formatEditBound(float value, bool below) {
    // Six digits round to the nearest; when that lands on the wrong side,
    // the next six-digit number beyond it is the nearest on the right one.
    // Its unit is that of the smaller of the two, so that a step down from
    // a power of ten (10 to 9.99999) is a unit of the digits below it.
    std::string text = formatEditNumber(value);
    for (int step = 0; step < 2; ++step) {
        const std::optional<float> shown = readEditNumber(text);
        if (!shown) break;
        if (below ? *shown <= value : *shown >= value) return text;
        const double magnitude = std::min(std::fabs(*shown), std::fabs(value));
        const double unit = std::pow(10.0, std::floor(std::log10(magnitude)) - 5);
        text = formatEditNumber(single(*shown + (below ? -unit : unit)));
    }
    return formatEditNumber(value);
}

}  // namespace kalmerostin
