#pragma once
// A worksheet template: the exercise a teacher sets a class, one
// `key = value` a line, `#` starting a comment. The function may hold
// parameters, one letter each (other than x and e), each a value or a range
// `LOW..HIGH step H`; every student gets the function with one value of
// each filled in.
//
//   function = a*x^3-b*x-5
//   a = 1..3 step 1
//   start = 2
//   end = 3
//   precision = 0.0001
//   method = regula-falsi
//   steps = 3
//   columns = a, b, x, fx, moved
//   tolerance.x = 0.0001

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "methods.h"

namespace kalmerostin {

// What a student fills in for a step: the bracket it starts from, its
// point, the function there, and which end of the bracket the point
// replaces ("a" or "b").
enum class AnswerColumn { A, B, X, Fx, Moved };
inline constexpr std::array<AnswerColumn, 5> allAnswerColumns = {AnswerColumn::A, AnswerColumn::B, AnswerColumn::X,
                                                                 AnswerColumn::Fx, AnswerColumn::Moved};
// "a", "b", "x", "fx", "moved": as the template, the CSV files and the
// check name them.
std::string_view answerColumnId(AnswerColumn column);
std::optional<AnswerColumn> answerColumnWithId(std::string_view id);

// How close a number handed in must be to the run's: within `value` of it
// (Absolute), or to `digits` significant digits (Significant: within one
// unit of the last of them).
struct Tolerance {
    enum class Kind { Absolute, Significant };
    Kind kind = Kind::Absolute;
    double value = 0.0001;
    int digits = 4;
    // The greatest difference taken for an expected value.
    double allowed(double expected) const;
    // The decimals an absolute tolerance asks a number to be written with.
    int decimals() const;
    // As the template and variants.csv write it: "0.0001" or "4 digits".
    std::string text() const;
    // From that text; nothing for any other.
    static std::optional<Tolerance> read(std::string_view text);
    friend bool operator==(const Tolerance&, const Tolerance&) = default;
};

// a, b and x to 4 decimal places; f(x) to 4 significant digits.
Tolerance defaultTolerance(AnswerColumn column);

// The tolerances of the four number columns, by AnswerColumn (moved has none).
using Tolerances = std::array<Tolerance, 4>;
Tolerances defaultTolerances();

struct Parameter {
    char name = 'a';
    std::vector<double> values;  // in increasing order, at least one
};

// What a worksheet asks beside its function: the template's, and so each
// of its variants'.
struct WorksheetTask {
    // As they are typed into the dialog's edits.
    std::string start;
    std::string end;
    std::string precision;
    Method method = Method::RegulaFalsi;
    int steps = 0;
    std::vector<AnswerColumn> columns;
    Tolerances tolerances = defaultTolerances();
};

struct WorksheetTemplate {
    std::string function;  // with the parameters' letters
    std::vector<Parameter> parameters;
    WorksheetTask task;
};

// Where a template is wrong: its line (from 1; 0 for the template as a
// whole, as a key that is missing) and what is wrong there.
struct TemplateError {
    std::size_t line = 0;
    std::string what;
};

// The most steps a worksheet asks for and the most values a parameter
// ranges over: a sheet of paper holds no more.
inline constexpr int maxWorksheetSteps = 30;
inline constexpr std::size_t maxParameterValues = 10000;

std::optional<WorksheetTemplate> parseWorksheetTemplate(std::string_view text, TemplateError& error);

// `function` with each parameter's letter replaced by its value, as the
// dialog's "Własna funkcja..." takes it: "1*x^3-1.5*x-5"; a negative value
// in parentheses.
std::string fillParameters(std::string_view function, const std::vector<Parameter>& parameters,
                           const std::vector<double>& values);

// A parameter's value as the worksheet, the key and variants.csv write it:
// the shortest decimal that reads back to it.
std::string parameterText(double value);

}  // namespace kalmerostin
