#pragma once
// The catalogue of the methods the user can choose: the plain method of
// false position (the default), its three classic repairs for the end that
// never moves, bisection to compare them with, and ITP, which pulls the
// chord's zero towards the midpoint so as never to lose much to bisection's
// worst case.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalmerostin {

enum class Method : std::int32_t {
    RegulaFalsi,     // the plain method, the default
    Illinois,        // Dowell and Jarratt, 1971
    Pegasus,         // Dowell and Jarratt, 1972
    AndersonBjorck,  // Anderson and Björck, 1973
    Bisection,
    Itp,  // Oliveira and Takahashi, 2020: interpolate, truncate, project
};

// In the order the window menu lists them.
inline constexpr std::array<Method, 6> allMethods = {Method::RegulaFalsi,    Method::Illinois,  Method::Pegasus,
                                                     Method::AndersonBjorck, Method::Bisection, Method::Itp};

// The three repairs weigh the end they keep with a scaled value; the plain
// method, bisection and ITP run their chords (if any) through the
// function's own values.
constexpr bool isRepair(Method method) {
    return method == Method::Illinois || method == Method::Pegasus || method == Method::AndersonBjorck;
}

// As the window menu, the title and the convergence chart name it:
// "Regula falsi", "Anderson–Björck", "Bisekcja", "ITP".
std::string_view methodLabel(Method method);
// That label in the interface language ("Bisection" in English).
std::string methodName(Method method);

// As the batch tool takes it and the CSV writes it, in ASCII:
// "regula-falsi", "anderson-bjorck", "bisection", "itp".
std::string_view methodId(Method method);

// The method with this id, or nothing.
std::optional<Method> methodWithId(std::string_view id);

// The method a person names: by its id or by its label, in any case, with
// or without diacritics, words joined by a blank, a hyphen or a dash
// ("Illinois", "BISEKCJA", "anderson–björck", "Anderson-Bjorck",
// "regula falsi"); nothing for any other name.
std::optional<Method> methodNamed(std::string_view name);

}  // namespace kalmerostin
