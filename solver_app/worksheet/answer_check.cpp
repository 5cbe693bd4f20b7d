/*
 * Marks a class's answers by tying each row to a student's variant and step and comparing its
 * cells with the computed run. checkAnswers drives this: it gives up as a whole only over an
 * unusable header and otherwise collects faults by row or cell and goes on. judgeEntry decides
 * about one value and names the likely mistake, with isShortened recognising a right number
 * written short. The variants, the runs and the result's students share one index, so the two
 * vectors passed in must be in the same order, and a run must hold at least the steps its
 * variant's task asks for.
 */
#include "answer_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "c_format.h"
#include "expression.h"
#include "worksheet_texts.h"

namespace kalmerostin {

namespace {

namespace texts = worksheet_texts;

// A number as a student writes it: a decimal point, or a decimal comma in
// a file separated by semicolons.
std::optional<double> readGiven(std::string_view text, char separator) {
    // With a semicolon as separator "1,25" becomes 1.25. In a file of commas a quoted "1,25" keeps
    // its comma, the parse stops there, and the entry is refused rather than read as 1.
    std::string t(trimBlanks(text));
    if (separator == ';')
        for (char& c : t)
            if (c == ',') c = '.';
    std::string_view v = t;
    // from_chars takes a leading minus but no plus.
    if (v.starts_with('+')) v.remove_prefix(1);
    double d = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
    // The whole text has to be used up, so "1.2abc" is refused. from_chars also reads "inf" and
    // "nan", which the last test turns away.
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Leading zeros are read, so a padded "07" is student 7; a plus sign or a decimal point is
// refused.
std::optional<int> readWhole(std::string_view text) {
    text = trimBlanks(text);
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Whether `given` is `expected` rounded or cut to fewer decimals or
// significant digits than were asked: the right number, written short.
bool isShortened(double given, double expected) {
    // The margin only absorbs binary rounding: it is relative for large numbers and 1e-12 flat for
    // those below 1.
    auto same = [&](double v) { return std::fabs(given - v) <= 1e-12 * std::max(1.0, std::fabs(v)); };
    // For 1.28901 an entry of 1.29 matches by rounding at n = 2 and 1.28 by cutting there. The
    // significant digits cover what no count of decimals reaches, such as 1200 for 1234.5 at n =
    // 2.
    for (int n = 0; n <= 12; ++n) {
        const double scale = std::pow(10.0, n);
        if (same(std::round(expected * scale) / scale) || same(std::trunc(expected * scale) / scale)) return true;
        // The rounded text is read back to compare numbers, not spellings; the NAN stands for a
        // text that cannot be read and equals nothing. Zero significant digits would mean nothing,
        // hence n > 0.
        if (n > 0 && same(readGiven(formatSignificant(expected, n), ',').value_or(NAN))) return true;
    }
    return false;
}

}  // namespace

// There is no default case, so a compiler can warn when a new kind is left out; the last return
// serves a value outside the enumerators.
std::string_view mistakeId(MistakeKind kind) {
    switch (kind) {
        case MistakeKind::WrongEnd: return "wrong-end";
        case MistakeKind::Midpoint: return "midpoint";
        case MistakeKind::Sign: return "sign";
        case MistakeKind::Rounding: return "rounding";
        case MistakeKind::Other: return "other";
    }
    return "other";
}

// The tests run from the most specific to the loosest and the first that fits wins, so their order
// decides the verdict. Being right comes first: an entry within tolerance is never called a
// mistake, even if it also lies near a midpoint or a wrong end. `step` must be an index into
// run.steps.
std::optional<MistakeKind> judgeEntry(const WorksheetVariant& variant, const VariantRun& run, std::size_t step,
                                      AnswerColumn column, double given) {
    const AnswerStep& s = run.steps[step];
    // This column holds an end, not a measured number: checkAnswers passes 0 for a and 1 for b,
    // and with two choices a mismatch can only be the wrong end. Returning here also keeps the
    // column from indexing the tolerances below.
    if (column == AnswerColumn::Moved) {
        if (answerValue(s, column) == given) return std::nullopt;
        return MistakeKind::WrongEnd;
    }
    const double expected = answerValue(s, column);
    const Tolerance& tolerance = variant.task.tolerances[static_cast<std::size_t>(column)];
    const double allowed = tolerance.allowed(expected);
    // A candidate is judged with the allowance at its own size, which matters for tolerances in
    // significant digits. The factor lets a difference of exactly one allowance pass although
    // binary rounding may push it slightly over.
    auto near = [&](double v) { return std::fabs(given - v) <= tolerance.allowed(v) * (1 + 1e-9); };
    if (std::fabs(given - expected) <= allowed * (1 + 1e-9)) return std::nullopt;

    // The first step has no step before it from which its bracket could have been wrongly derived.
    if ((column == AnswerColumn::A || column == AnswerColumn::B) && step > 0) {
        // The previous step's point put in place of the other end.
        const AnswerStep& before = run.steps[step - 1];
        // Take a bracket of 1 and 2 with the point 1.4 and a moved: the next bracket is 1.4 and 2.
        // Replacing the wrong end gives 1 and 1.4, so an a of 1 or a b of 1.4 is WrongEnd, while
        // 1.5 in either column is Midpoint.
        const bool movedA = before.moved == 'a';
        const double other =
            column == AnswerColumn::A ? (movedA ? before.a : before.x) : (movedA ? before.x : before.b);
        if (near(other)) return MistakeKind::WrongEnd;
        if (near((static_cast<double>(before.a) + before.b) / 2)) return MistakeKind::Midpoint;
    }
    if (column == AnswerColumn::X && near((static_cast<double>(s.a) + s.b) / 2)) return MistakeKind::Midpoint;
    // An expected value within its own tolerance of zero has no sign worth judging, so such an
    // entry falls through to the rounding test.
    if (std::fabs(expected) > allowed && near(-expected)) return MistakeKind::Sign;
    // With a tolerance of 0.0001 and 1.2346 expected, 1.235 is off by 0.0004 and within ten
    // allowances. 1.2 is off by far more but is the right number cut to one decimal, which
    // isShortened finds.
    if (std::fabs(given - expected) <= 10 * allowed || isShortened(given, expected)) return MistakeKind::Rounding;
    return MistakeKind::Other;
}

std::optional<CheckResult> checkAnswers(std::string_view text, const std::vector<WorksheetVariant>& variants,
                                        const std::vector<VariantRun>& runs, std::string& error) {
    const CsvTable table = readCsv(text);
    if (table.rows.empty()) {
        error = trText("Worksheet", "plik jest pusty: jego pierwszy wiersz musi nazywać kolumny (student,step,...)");
        return std::nullopt;
    }
    const std::vector<std::string>& header = table.rows.front().cells;
    // Names are trimmed before they become keys, and their position in the header is where `at`
    // looks in later rows, so the columns may stand in any order.
    std::map<std::string, std::size_t> columnAt;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name(trimBlanks(header[i]));
        if (!columnAt.emplace(name, i).second) {
            error = fillIn(trText("Worksheet", "wiersz 1: kolumnę \"%1\" podano dwa razy"), {name});
            return std::nullopt;
        }
    }
    for (const char* name : {"student", "step"}) {
        if (!columnAt.contains(name)) {
            error =
                fillIn(trText("Worksheet", "wiersz 1: brak kolumny \"%1\" (pierwszy wiersz nazywa kolumny)"), {name});
            return std::nullopt;
        }
    }

    CheckResult result;
    // The index found here serves variants, runs and result.students alike.
    std::map<int, std::size_t> variantOf;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        variantOf[variants[i].student] = i;
        // The total counts every asked entry from the start, so a missing step or an unreadable
        // cell costs points without being listed as wrong.
        result.students.push_back(
            {variants[i].student, 0, variants[i].task.steps * static_cast<int>(variants[i].task.columns.size()), {}});
    }
    // The line each student's step was handed in at.
    std::map<std::pair<int, int>, std::size_t> handedIn;
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        const CsvRow& row = table.rows[r];
        auto bad = [&](std::string reason, std::string polish) {
            result.bad.push_back({row.line, std::move(reason), std::move(polish)});
        };
        // Nothing means that the header lacks the column or that the row ends before it; an empty
        // cell still comes back as an empty string.
        auto at = [&](std::string_view name) -> std::optional<std::string> {
            const auto c = columnAt.find(std::string(name));
            if (c == columnAt.end() || c->second >= row.cells.size()) return std::nullopt;
            return row.cells[c->second];
        };
        // More cells than the header names: the columns cannot be told
        // apart (a decimal comma in a file of commas, most likely).
        if (row.cells.size() > header.size()) {
            bad(std::to_string(row.cells.size()) + " cells, the header names " + std::to_string(header.size()) +
                    (table.separator == ',' ? " (a decimal comma in a file separated by commas?)" : ""),
                texts::said(texts::tooManyCells) + std::to_string(header.size()));
            // The row is not marked, but if its student and step can be read the step counts as
            // handed in. Otherwise it would be reported a second time among the missing steps.
            if (const auto student = at("student") ? readWhole(*at("student")) : std::nullopt) {
                if (const auto step = at("step") ? readWhole(*at("step")) : std::nullopt)
                    handedIn.emplace(std::pair{*student, *step}, row.line);
            }
            continue;
        }
        const auto studentText = at("student"), stepText = at("step");
        const auto student = studentText ? readWhole(*studentText) : std::nullopt;
        if (!student) {
            bad("student " + (studentText ? "\"" + *studentText + "\" is no number" : std::string("missing")),
                (studentText ? "„" + *studentText + "” " : std::string()) + texts::said(texts::badStudent));
            continue;
        }
        const auto found = variantOf.find(*student);
        if (found == variantOf.end()) {
            bad("unknown student " + *studentText, texts::said(texts::unknownStudent) + (" " + *studentText));
            continue;
        }
        const WorksheetVariant& variant = variants[found->second];
        const auto step = stepText ? readWhole(*stepText) : std::nullopt;
        if (!step || *step < 1 || *step > variant.task.steps) {
            bad("step " + (stepText ? "\"" + *stepText + "\"" : std::string("missing")) + " is no step from 1 to " +
                    std::to_string(variant.task.steps),
                (stepText ? "„" + *stepText + "” " : std::string()) + texts::said(texts::badStep) +
                    std::to_string(variant.task.steps));
            continue;
        }
        // The step is noted before its cells are looked at, so a row with unreadable cells is not
        // missing either. emplace keeps the earlier entry, so the first row counts and a later one
        // is reported with the line it repeats.
        const auto [earlier, first] = handedIn.emplace(std::pair{*student, *step}, row.line);
        if (!first) {
            bad("student " + *studentText + " step " + std::to_string(*step) + " repeats line " +
                    std::to_string(earlier->second),
                texts::said(texts::repeatsLine) + std::to_string(earlier->second));
            continue;
        }
        StudentScore& score = result.students[found->second];
        // A fault in one cell ends only that cell's check; one row can add several entries to the
        // bad and wrong lists and still earn points for its other columns.
        for (const AnswerColumn column : variant.task.columns) {
            const std::string id(answerColumnId(column));
            const auto cell = at(id);
            if (!cell) {
                bad(columnAt.contains(id) ? "no cell " + id : "no column " + id, texts::said(texts::noCell) + id);
                continue;
            }
            const std::string given(trimBlanks(*cell));
            std::optional<double> value;
            if (column == AnswerColumn::Moved) {
                if (given == "a" || given == "A") value = 0;
                if (given == "b" || given == "B") value = 1;
            } else {
                value = readGiven(given, table.separator);
            }
            // An empty cell has no value either, so this test must come before the next one to get
            // its own message.
            if (given.empty()) {
                bad(id + " is empty", texts::said(texts::noCell) + id);
                continue;
            }
            if (!value) {
                bad(id + " \"" + given + "\" is " + (column == AnswerColumn::Moved ? "neither a nor b" : "no number"),
                    id + ": „" + given + "” " +
                        (column == AnswerColumn::Moved ? texts::said(texts::notAnEnd)
                                                       : texts::said(texts::notANumber)));
                continue;
            }
            const VariantRun& run = runs[found->second];
            // Steps count from 1 in the file and from 0 in the run.
            const auto kind = judgeEntry(variant, run, static_cast<std::size_t>(*step - 1), column, *value);
            if (!kind) {
                ++score.right;
                continue;
            }
            result.wrong.push_back({row.line, *student, *step, column, given,
                                    answerText(variant, run.steps[static_cast<std::size_t>(*step - 1)], column),
                                    *kind});
        }
    }
    // Rows refused for an unreadable student or step never reached handedIn, so the steps they
    // were meant for are listed here. The numbers come out in ascending order.
    for (std::size_t i = 0; i < variants.size(); ++i)
        for (int k = 1; k <= variants[i].task.steps; ++k)
            if (!handedIn.contains({variants[i].student, k})) result.students[i].missingSteps.push_back(k);
    return result;
}

}  // namespace kalmerostin
