/*
 * Gives each method its display label and its id from one table, and finds a method again by
 * comparing ids.
 */
#include "methods.h"

#include <algorithm>

namespace kalmerostin {

namespace {

struct Names {
    std::string_view label;
    std::string_view id;
};

// Rows must follow the order of the Method enumerators, since namesOf indexes by the enumerator's
// value. A row left out still compiles and leaves the last method with empty names.
constexpr std::array<Names, allMethods.size()> names = {{
    {"Regula falsi", "regula-falsi"},
    {"Illinois", "illinois"},
    {"Pegasus", "pegasus"},
    {"Anderson–Björck", "anderson-bjorck"},
    {"Bisekcja", "bisection"},
    {"ITP", "itp"},
}};

const Names& namesOf(Method method) { return names[static_cast<std::size_t>(method)]; }

}  // namespace

std::string_view methodLabel(Method method) { return namesOf(method).label; }

std::string_view methodId(Method method) { return namesOf(method).id; }

std::optional<Method> methodWithId(std::string_view id) {
    const auto it = std::find_if(allMethods.begin(), allMethods.end(), [&](Method m) { return methodId(m) == id; });
    if (it == allMethods.end()) return std::nullopt;
    return *it;
}

}  // namespace kalmerostin
