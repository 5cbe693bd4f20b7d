#pragma once
// Floats in order as integers: neighbouring floats differ by one, and the
// midpoint of two keys halves the floats between them whatever their
// magnitudes, so a bisection over floats reaches neighbours in at most 32
// halvings even from -1e30 to 1e30. Both zeros have the key 0.

#include <bit>
#include <cstdint>
#include <optional>

#include "single.h"

namespace kalmerostin {

// The key of the greatest finite float; minus it is the least's.
inline constexpr std::int64_t maxFiniteKey = 0x7f7fffff;

constexpr std::int32_t orderedKey(float x) {
    const auto bits = std::bit_cast<std::int32_t>(x);
    return bits >= 0 ? bits : -(bits & 0x7fffffff);
}

constexpr float fromOrderedKey(std::int32_t key) {
    if (key >= 0) return std::bit_cast<float>(key);
    return std::bit_cast<float>(static_cast<std::uint32_t>(-key) | 0x80000000u);
}

// A float strictly between a < b, or none when they are neighbours. The
// arithmetic midpoint where both lie within a factor of two of each other
// (its digits stay short: 0.078125 rather than 0.07812501), else the
// midpoint of their keys.
inline std::optional<float> between(float a, float b) {
    float m;
    if ((a > 0 && b <= 2 * a) || (b < 0 && a >= 2 * b)) {
        m = single((static_cast<double>(a) + b) / 2);
    } else {
        const std::int64_t sum = static_cast<std::int64_t>(orderedKey(a)) + orderedKey(b);
        m = fromOrderedKey(static_cast<std::int32_t>(sum >> 1));
    }
    if (!(m > a && m < b)) return std::nullopt;
    return m;
}

// From `keeps`, where `holds` is true, towards `ends`, where it is not (in
// either order), bisected down to neighbours: the last float where it
// holds. `more` is asked before each halving and may stop it early.
template <class Holds, class More>
float lastWhere(float keeps, float ends, Holds holds, More more) {
    for (;;) {
        const auto m = keeps < ends ? between(keeps, ends) : between(ends, keeps);
        if (!m || !more()) return keeps;
        if (holds(*m)) {
            keeps = *m;
        } else {
            ends = *m;
        }
    }
}

}  // namespace kalmerostin
