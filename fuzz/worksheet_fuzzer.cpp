// Fuzzes what a teacher and a class hand the batch tool: any text is read
// as a worksheet template, as variants.csv and as a file of answers, the
// answers checked against a fixed class of two variants. A template
// refused names a line within the text; a file of answers is checked to
// the end, each of its faults at a line of the file, and a score never
// above what was asked.
//
// Input layout: the whole input for each reading.

#include <cstdint>
#include <string_view>

#include "answer_check.h"
#include "fuzz_check.h"
#include "worksheet_csv.h"
#include "worksheet_template.h"
#include "worksheet_variant.h"

namespace {

using namespace kalmerostin;

struct Class {
    std::vector<WorksheetVariant> variants;
    std::vector<VariantRun> runs;
    Class() {
        for (const char* function : {"x^3-2*x-5", "x^3-3*x-5"}) {
            WorksheetVariant v;
            v.student = static_cast<int>(variants.size()) + 1;
            v.function = function;
            v.task.start = "2";
            v.task.end = "3";
            v.task.precision = "0.0001";
            v.task.steps = 3;
            v.task.columns = {allAnswerColumns.begin(), allAnswerColumns.end()};
            std::string why;
            auto run = runVariant(v, why);
            CHECK(run);
            variants.push_back(v);
            runs.push_back(*run);
        }
    }
};

std::size_t lineCount(std::string_view text) {
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n';
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Class fixed;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lines = lineCount(text);

    TemplateError bad;
    if (const auto sheet = parseWorksheetTemplate(text, bad)) {
        CHECK(sheet->task.steps >= 1 && sheet->task.steps <= maxWorksheetSteps);
        CHECK(!sheet->task.columns.empty());
        for (const Parameter& p : sheet->parameters) CHECK(!p.values.empty() && p.values.size() <= maxParameterValues);
    } else {
        CHECK(bad.line <= lines);
        CHECK(!bad.what.empty());
    }

    std::string error;
    if (const auto variants = readVariantsCsv(text, error)) {
        for (const WorksheetVariant& v : *variants) CHECK(v.task.steps >= 1 && v.task.steps <= maxWorksheetSteps);
    }

    if (const auto result = checkAnswers(text, fixed.variants, fixed.runs, error)) {
        for (const BadRow& b : result->bad) CHECK(b.line >= 2 && b.line <= lines && !b.reason.empty());
        for (const WrongEntry& w : result->wrong) CHECK(w.line >= 2 && w.line <= lines && w.step >= 1 && w.step <= 3);
        CHECK(result->students.size() == fixed.variants.size());
        for (const StudentScore& s : result->students) CHECK(s.right >= 0 && s.right <= s.total);
    } else {
        CHECK(!error.empty());
    }
    return 0;
}
