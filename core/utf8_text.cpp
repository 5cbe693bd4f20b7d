/*
 * Splits UTF-8 text into characters to count, locate and quote them. The length rule in
 * characterBytes sets every boundary, and the other functions step through the text by its result,
 * so they agree on places. Inside the text that result is at least 1, which is what makes their
 * loops end.
 */
#include "utf8_text.h"

namespace kalmerostin {

namespace {

bool inRange(std::string_view text, std::size_t at, unsigned char low, unsigned char high) {
    if (at >= text.size()) return false;
    const auto c = static_cast<unsigned char>(text[at]);
    return c >= low && c <= high;
}

}  // namespace

std::size_t characterBytes(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    // The well-formed sequences of Unicode's table 3-7: no overlong form,
    // no surrogate, nothing beyond U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would be an overlong U+0000, and ED A0 80 the surrogate U+D800.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 1;
    }
    if (!inRange(text, at + 1, low, high)) return 1;
    for (std::size_t i = 2; i < length; ++i) {
        if (!inRange(text, at + i, 0x80, 0xBF)) return 1;
    }
    return length;
}

std::size_t characterCount(std::string_view text, std::size_t bytes) {
    // A cut inside a character leaves stray bytes: the first 2 bytes of E2 82 AC count as 2
    // characters.
    text = text.substr(0, bytes);
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); at += characterBytes(text, at)) ++n;
    return n;
}

std::size_t byteOfCharacter(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (; at < text.size() && characters > 0; --characters) at += characterBytes(text, at);
    return at;
}

std::string excerpt(std::string_view text, std::size_t characters) {
    std::string shown;
    std::size_t at = 0;
    for (std::size_t n = 0; at < text.size() && n < characters; ++n) {
        const std::size_t bytes = characterBytes(text, at);
        const auto c = static_cast<unsigned char>(text[at]);
        // ASCII also has length 1, so the high bit tells a stray byte apart.
        const bool stray = bytes == 1 && c >= 0x80;
        shown += stray || c < 0x20 || c == 0x7F ? std::string_view("\xEF\xBF\xBD") : text.substr(at, bytes);
        at += bytes;
    }
    // The mark comes on top of the limit: 41 characters at a limit of 40 give 40 and "…".
    if (at < text.size()) shown += "…";
    return shown;
}

}  // namespace kalmerostin
