#pragma once
// Checking what a class handed in: each entry against the run of that
// student's variant, within the tolerance of its column, and for a wrong
// one the mistake it most likely is. A row that cannot be checked (a cell
// missing or no number, a student the class has not, a row given twice)
// is reported with its line and the rest is checked all the same.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet_csv.h"

namespace kalmerostin {

// The likely mistake behind a wrong entry: the other end of the bracket
// replaced, the midpoint taken for the chord's zero, a sign lost, the
// right number badly rounded, or none that can be told.
enum class MistakeKind { WrongEnd, Midpoint, Sign, Rounding, Other };
// "wrong-end", "midpoint", "sign", "rounding", "other".
std::string_view mistakeId(MistakeKind kind);

// What the entry `given` of `column` at step `step` (from 0) of `run` is
// wrong by, or nothing when it is right.
std::optional<MistakeKind> judgeEntry(const WorksheetVariant& variant, const VariantRun& run, std::size_t step,
                                      AnswerColumn column, double given);

struct WrongEntry {
    std::size_t line = 0;
    int student = 0;
    int step = 0;  // from 1
    AnswerColumn column = AnswerColumn::X;
    std::string given;
    std::string expected;
    MistakeKind kind = MistakeKind::Other;
};
struct BadRow {
    std::size_t line = 0;
    std::string reason;  // for the batch tool's line, in English
    std::string text;    // for the summary, in Polish
};
struct StudentScore {
    int student = 0;
    int right = 0;
    int total = 0;
    std::vector<int> missingSteps;  // from 1: no row handed in
};

struct CheckResult {
    std::vector<WrongEntry> wrong;  // in order of the file
    std::vector<BadRow> bad;        // in order of the file
    std::vector<StudentScore> students;
};

// Checks the answers file `text` (student, step and the asked columns,
// named in its first line) against `variants` and their `runs`. Nothing,
// with the reason, when the file has no header naming student and step.
std::optional<CheckResult> checkAnswers(std::string_view text, const std::vector<WorksheetVariant>& variants,
                                        const std::vector<VariantRun>& runs, std::string& error);

}  // namespace kalmerostin
