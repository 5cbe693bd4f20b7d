#include "c_format.h"

#include <array>
#include <charconv>

namespace kalmerostin {

std::string formatFixed(double v, int decimals) {
    // %.Nf of the largest double needs 309 digits before the point.
    std::array<char, 400> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimals);
    if (r.ec != std::errc{}) return {};  // only a precision far beyond any caller's
    return std::string(buf.data(), r.ptr);
}

std::string formatSignificant(double v, int significantDigits) {
    // Seventeen digits and an exponent fit easily.
    std::array<char, 64> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general, significantDigits);
    if (r.ec != std::errc{}) return {};
    return std::string(buf.data(), r.ptr);
}

std::string formatGeneral(double v, int significantDigits) {
    std::string s = formatSignificant(v, significantDigits);
    const auto e = s.find('e');
    if (e != std::string::npos) {
        // "e+06" -> "e+006": the sign stays, the digits are padded to three.
        const std::size_t digits = s.size() - (e + 2);
        if (digits < 3) s.insert(e + 2, 3 - digits, '0');
    }
    return s;
}

namespace {

template <typename Real>
std::string shortest(Real v) {
    std::array<char, 64> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    if (r.ec != std::errc{}) return {};
    return std::string(buf.data(), r.ptr);
}

}  // namespace

std::string formatShortest(float v) { return shortest(v); }

std::string formatShortest(double v) { return shortest(v); }

}  // namespace kalmerostin
