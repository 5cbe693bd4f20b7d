/*
 * Ties each method to its label and its id through one constant table indexed by the enumerator's
 * value. Lookups by name run the other way, walking allMethods and comparing: ids exactly, a
 * person's wording only after both sides have been folded to the same plain form.
 */
#include "methods.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "translation.h"

namespace kalmerostin {

namespace {

struct Names {
    std::string_view label;
    std::string_view id;
};

// Rows must stand in the order of the enumerators of Method, because namesOf indexes without a
// search. A row left out would still compile and leave an empty label and id at the end.
constexpr std::array<Names, allMethods.size()> names = {{
    {KALMEROSTIN_TR_NOOP("Method", "Regula falsi"), "regula-falsi"},
    {KALMEROSTIN_TR_NOOP("Method", "Illinois"), "illinois"},
    {KALMEROSTIN_TR_NOOP("Method", "Pegasus"), "pegasus"},
    {KALMEROSTIN_TR_NOOP("Method", "Anderson–Björck"), "anderson-bjorck"},
    {KALMEROSTIN_TR_NOOP("Method", "Bisekcja"), "bisection"},
    {KALMEROSTIN_TR_NOOP("Method", "ITP"), "itp"},
}};

const Names& namesOf(Method method) { return names[static_cast<std::size_t>(method)]; }

// `name` in lower case ASCII: the letters of the labels' languages without
// their diacritics, a blank, an underscore and the dashes as a hyphen.
// UTF-8 in, and anything not listed here passes unchanged.
std::string folded(std::string_view name) {
    struct Fold {
        std::string_view from;
        char to;
    };
    static constexpr Fold folds[] = {
        {"ą", 'a'}, {"Ą", 'a'}, {"ć", 'c'}, {"Ć", 'c'}, {"ę", 'e'}, {"Ę", 'e'}, {"ł", 'l'}, {"Ł", 'l'},
        {"ń", 'n'}, {"Ń", 'n'}, {"ó", 'o'}, {"Ó", 'o'}, {"ö", 'o'}, {"Ö", 'o'}, {"ś", 's'}, {"Ś", 's'},
        {"ź", 'z'}, {"Ź", 'z'}, {"ż", 'z'}, {"Ż", 'z'}, {"–", '-'}, {"—", '-'}, {" ", '-'}, {"_", '-'},
    };
    std::string out;
    // Works on bytes: a listed character is skipped by its whole UTF-8 length, two bytes for "ö"
    // and three for "–", so "Anderson–Björck" becomes "anderson-bjorck".
    for (std::size_t i = 0; i < name.size();) {
        const auto fold = std::find_if(std::begin(folds), std::end(folds),
                                       [&](const Fold& f) { return name.substr(i).starts_with(f.from); });
        if (fold != std::end(folds)) {
            out += fold->to;
            i += fold->from.size();
            continue;
        }
        const char c = name[i++];
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

}  // namespace

std::string_view methodLabel(Method method) { return namesOf(method).label; }

// data() passes no length, so each label in the table has to be a whole null-terminated literal.
std::string methodName(Method method) { return trText("Method", namesOf(method).label.data()); }

std::string_view methodId(Method method) { return namesOf(method).id; }

// Case counts here: "itp" is found, "ITP" is not.
std::optional<Method> methodWithId(std::string_view id) {
    const auto it = std::find_if(allMethods.begin(), allMethods.end(), [&](Method m) { return methodId(m) == id; });
    if (it == allMethods.end()) return std::nullopt;
    return *it;
}

// Trying both id and label lets "BISEKCJA" match by label and "Bisection" by id. An empty name
// matches nothing, as no row folds to empty text.
std::optional<Method> methodNamed(std::string_view name) {
    const std::string wanted = folded(name);
    const auto it = std::find_if(allMethods.begin(), allMethods.end(), [&](Method m) {
        return folded(methodId(m)) == wanted || folded(methodLabel(m)) == wanted;
    });
    if (it == allMethods.end()) return std::nullopt;
    return *it;
}

}  // namespace kalmerostin
