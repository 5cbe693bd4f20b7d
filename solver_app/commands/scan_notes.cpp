/*
 * Turns the result of a scan into sentences for the user, in a fixed order: an empty result first,
 * then gaps, flat stretches and sign jumps, then the places where zeros may have been missed, and
 * last whether the search was cut short. Each sentence starts as a template looked up through
 * trText, and its numbers go in afterwards, so the lookup sees the same text whatever the scan
 * found. Kinds that can occur many times are collapsed into one summarising note, which keeps the
 * list readable. Nothing is kept between calls.
 */
#include "scan_notes.h"

#include <cstddef>
#include <string_view>

#include "c_format.h"
#include "edit_number.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// The first %1 of `text` replaced by `a`, the first %2 by `b`, and so on:
// each note is one literal with its numbers in place, as a translation
// will need it.
std::string filled(std::string_view text, const std::vector<std::string>& args) {
    // One pass from left to right, and inserted text is not scanned again, so an argument
    // containing "%2" stays as it is. Placeholders are matched by number, not position: a template
    // may reorder or repeat them.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only one digit is read, so "%10" is %1 followed by a 0. A "%" at the very end, or before
        // anything but 1 to 9, is copied as text.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(text[i + 1] - '1');
            // A number without an argument stays visible in the note: "%3" gives k = 2, which two
            // arguments do not cover.
            if (k < args.size()) {
                out += args[k];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// In the edits' digits, as the interval was typed.
std::string edit(float x) { return formatEditNumber(x); }
// Every digit, so that two points a float apart read apart.
std::string point(float x) { return formatShortest(x); }

// Stretches of one reason: each its own note, or one for all of them when
// there are too many to read.
constexpr std::size_t stretchesNamed = 3;

void addStretches(std::vector<std::string>& notes, const std::vector<ScanGap>& stretches, std::string_view each,
                  std::string_view many) {
    // Three stretches still give three notes, four give one. The templates number differently: in
    // `many` %1 is the count and %2 and %3 the outer ends, in `each` %1 and %2 are the ends. The
    // outer ends span all stretches only if the list runs in ascending order.
    if (stretches.size() > stretchesNamed) {
        notes.push_back(
            filled(many, {std::to_string(stretches.size()), edit(stretches.front().from), edit(stretches.back().to)}));
        return;
    }
    // An empty list adds nothing, so callers need no check of their own.
    for (const ScanGap& g : stretches) notes.push_back(filled(each, {edit(g.from), edit(g.to)}));
}

}  // namespace

std::vector<std::string> scanNotes(const ScanResult& r) {
    std::vector<std::string> notes;
    // Flat stretches count as something found, since their own note below reports the function as
    // zero there.
    if (r.findings.empty() && r.flats.empty())
        notes.push_back(trText("ScanNotes", "Nie znaleziono miejsc zerowych ani biegunów."));
    if (r.gaps.size() > stretchesNamed) {
        notes.push_back(filled(trText("ScanNotes", "Funkcja nie ma wartości na %1 odcinkach między %2 a %3."),
                               {std::to_string(r.gaps.size()), edit(r.gaps.front().from), edit(r.gaps.back().to)}));
    } else {
        // A gap may be a single point, which needs its own wording and the full digits; this is
        // why gaps do not go through addStretches.
        for (const ScanGap& g : r.gaps) {
            notes.push_back(g.from == g.to
                                ? filled(trText("ScanNotes", "Funkcja nie ma wartości dla x = %1."), {point(g.from)})
                                : filled(trText("ScanNotes", "Funkcja nie ma wartości dla x od %1 do %2."),
                                         {edit(g.from), edit(g.to)}));
        }
    }
    // Flat stretches are not collapsed: each gets its note, however many there are.
    for (const ScanGap& g : r.flats) {
        notes.push_back(
            filled(trText("ScanNotes",
                          "Od %1 do %2 funkcja jest równa zeru w każdym sprawdzonym punkcie: żadnego z nich nie "
                          "można wskazać jako jej miejsca zerowego."),
                   {edit(g.from), edit(g.to)}));
    }
    if (r.jumps.size() == 1) {
        notes.push_back(filled(trText("ScanNotes", "W x = %1 funkcja zmienia znak skokiem, bez miejsca zerowego."),
                               {point(r.jumps[0])}));
    } else if (!r.jumps.empty()) {
        // Only the first jump is located: jumps at 1.5 and 4 read as 2 places, the first at x =
        // 1.5.
        notes.push_back(
            filled(trText("ScanNotes",
                          "W %1 miejscach funkcja zmienia znak skokiem, bez miejsca zerowego (pierwsze: x = %2)."),
                   {std::to_string(r.jumps.size()), point(r.jumps[0])}));
    }
    addStretches(
        notes, r.unresolved,
        trText("ScanNotes",
               "Pominięto x od %1 do %2: tam funkcja zmienia się między sąsiednimi liczbami pojedynczej precyzji tak "
               "jak na całym odcinku, więc jej miejsc zerowych nie da się wskazać."),
        trText("ScanNotes",
               "Pominięto %1 odcinków między %2 a %3: tam funkcja zmienia się między sąsiednimi liczbami pojedynczej "
               "precyzji tak jak na całym odcinku, więc jej miejsc zerowych nie da się wskazać."));
    addStretches(
        notes, r.tooFast,
        trText("ScanNotes",
               "Między %1 a %2 funkcja zmienia się szybciej, niż skan ją próbkuje: mogą tu być zera, których nie "
               "rozróżnił."),
        trText("ScanNotes",
               "Na %1 odcinkach między %2 a %3 funkcja zmienia się szybciej, niż skan ją próbkuje: mogą tam być "
               "zera, których nie rozróżnił."));
    addStretches(
        notes, r.undersampled,
        trText("ScanNotes",
               "Między %1 a %2 limit obliczeń nie pozwolił próbkować funkcji tak gęsto, jak się zmienia: mogą tu "
               "być zera, których skan nie rozróżnił."),
        trText("ScanNotes",
               "Na %1 odcinkach między %2 a %3 limit obliczeń nie pozwolił próbkować funkcji tak gęsto, jak się "
               "zmienia: mogą tam być zera, których skan nie rozróżnił."));
    addStretches(
        notes, r.crowded,
        trText("ScanNotes",
               "Między %1 a %2 miejsca zerowe leżą bliżej siebie, niż skan próbkuje: może ich tu być więcej."),
        trText("ScanNotes",
               "Na %1 odcinkach między %2 a %3 miejsca zerowe leżą bliżej siebie, niż skan próbkuje: może ich tam "
               "być więcej."));
    if (!r.unexamined.empty()) {
        // The count takes in every finding, poles and touching zeros included. The range runs from
        // the first unexamined stretch to the end of the last, so examined parts may lie between.
        notes.push_back(
            filled(trText("ScanNotes",
                          "Przeszukiwanie przerwano: funkcja ma więcej szczegółów, niż pozwala limit obliczeń. "
                          "Znaleziono %1, lista jest niepełna: nie przeszukano do końca x od %2 do %3."),
                   {std::to_string(r.findings.size()), edit(r.unexamined.front().from), edit(r.unexamined.back().to)}));
    } else if (!r.complete && r.unresolved.empty() && r.tooFast.empty() && r.undersampled.empty()) {
        // The general warning, for an incomplete scan that none of the lists tested above
        // explains. Crowded zeros are not among them, so their note can stand beside this one.
        notes.push_back(
            trText("ScanNotes",
                   "Przeszukiwanie przerwano: funkcja ma więcej szczegółów, niż pozwala limit obliczeń. Lista może być "
                   "niepełna."));
    }
    return notes;
}

}  // namespace kalmerostin
