/*
 * Reads a worksheet template of KEY = VALUE lines and supplies the pieces it is made of: column
 * ids, tolerances and the filling of parameters into a function. parseWorksheetTemplate goes
 * through the lines once, handing values to readNumber, readCount, readValues or Tolerance::read,
 * and then checks what needs the whole template: required keys, a readable function, and
 * parameters that occur in it. The first fault ends the reading, with its line number or 0 when no
 * single line is to blame. The ids and tolerance texts also serve the CSV files, so what is
 * written there must stay readable here.
 */
#include "worksheet_template.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "c_format.h"
#include "expression.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// Indexed by the numeric value of AnswerColumn, so the order here must follow the enumerators.
constexpr std::array<std::string_view, 5> columnIds = {"a", "b", "x", "fx", "moved"};

// Compares ranges instead of using isalpha, so the answer does not depend on the locale and
// letters outside ASCII never count.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Digits belong to a name, so fillParameters sees "x1" or "2e" as one run and not as a letter
// standing alone.
bool isNameChar(char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// A whole text that is a finite number in the C notation, or nothing.
std::optional<double> readNumber(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty()) return std::nullopt;
    // from_chars accepts a minus but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Something left over, as in "1,5" where reading stops at the comma, makes the text no number;
    // so do an overflow and the words "inf" and "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "3" is a count but "3.0" is not, since the point is left unread. Negative numbers pass here, and
// the callers set the limits.
std::optional<int> readCount(std::string_view text) {
    text = trimBlanks(text);
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// "1..3 step 0.5" or "2": the values, or a reason.
std::optional<std::vector<double>> readValues(std::string_view text, std::string& why) {
    // A result is never empty: a lone number gives one value, and a range gives at least LOW,
    // since HIGH may not be below it and the step is positive. parseWorksheetTemplate relies on
    // this when it takes the first value of each parameter.
    text = trimBlanks(text);
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) {
        const auto v = readNumber(text);
        if (!v) {
            why = fillIn(trText("Worksheet", "oczekiwano liczby albo zakresu LOW..HIGH step H, a nie \"%1\""), {text});
            return std::nullopt;
        }
        return std::vector<double>{*v};
    }
    // In "1..3 step 0.5" LOW is the text before the dots, HIGH lies between them and the word
    // "step", and H comes after it; readNumber trims the blanks around each.
    const std::string_view rest = text.substr(dots + 2);
    const std::size_t stepAt = rest.find("step");
    if (stepAt == std::string_view::npos) {
        why = trText("Worksheet", "zakresowi brak kroku: LOW..HIGH step H");
        return std::nullopt;
    }
    const auto low = readNumber(text.substr(0, dots));
    const auto high = readNumber(rest.substr(0, stepAt));
    const auto step = readNumber(rest.substr(stepAt + 4));
    if (!low || !high || !step) {
        why = trText("Worksheet", "LOW, HIGH i H zakresu muszą być liczbami (LOW..HIGH step H)");
        return std::nullopt;
    }
    if (*high < *low) {
        why = trText("Worksheet", "HIGH zakresu jest mniejsze niż jego LOW");
        return std::nullopt;
    }
    // A step of 0 would divide by zero in the count below.
    if (*step <= 0) {
        why = trText("Worksheet", "krok zakresu musi być większy od 0");
        return std::nullopt;
    }
    // The last value may miss HIGH by a rounding of the steps added.
    const double count = std::floor((*high - *low) / *step + 1e-9) + 1;
    // Compared as a double, before the cast: a tiny step can give a count too large for an int.
    // For 1..3 step 0.5 the count is 4 + 1 = 5.
    if (count > static_cast<double>(maxParameterValues)) {
        why = fillIn(trText("Worksheet", "zakres ma więcej niż %1 wartości"), {std::to_string(maxParameterValues)});
        return std::nullopt;
    }
    std::vector<double> values;
    // Each value is worked out from LOW, not from the value before it, so rounding errors do not
    // add up along the range.
    for (int i = 0; i < static_cast<int>(count); ++i) {
        // 0.1 + 2*0.1 is 0.30000000000000004; a teacher meant 0.3.
        const double v = *low + i * *step;
        values.push_back(*readNumber(formatGeneral(v, 12)));
    }
    return values;
}

}  // namespace

std::string_view answerColumnId(AnswerColumn column) { return columnIds[static_cast<std::size_t>(column)]; }

// The match is exact and tells case apart, so "A" is no column.
std::optional<AnswerColumn> answerColumnWithId(std::string_view id) {
    for (const AnswerColumn c : allAnswerColumns)
        if (answerColumnId(c) == id) return c;
    return std::nullopt;
}

double Tolerance::allowed(double expected) const {
    if (kind == Kind::Absolute) return value;
    // Zero has no leading digit and its logarithm is no finite number. An allowance of 0 means
    // that only an exact 0 is right.
    if (expected == 0 || !std::isfinite(expected)) return 0;
    return std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - (digits - 1));
}

// The decimals needed to show a step as small as the tolerance: 0.0001 gives 4, 0.0005 also 4, and
// 5 gives 0. The small subtraction keeps a logarithm that lands just above a whole number from
// adding a decimal. It is meant for absolute tolerances, since one in digits keeps its value at 0.
int Tolerance::decimals() const {
    const int d = static_cast<int>(std::ceil(-std::log10(value) - 1e-9));
    return std::clamp(d, 0, 12);
}

// Writes the two forms that read understands, such as "0.0001" and "4 digits"; variantsCsv stores
// a tolerance this way.
std::string Tolerance::text() const {
    return kind == Kind::Absolute ? formatSignificant(value, 12) : std::to_string(digits) + " digits";
}

// The ending decides the kind. The field that the kind does not use is set to 0.
std::optional<Tolerance> Tolerance::read(std::string_view text) {
    text = trimBlanks(text);
    if (text.ends_with("digits")) {
        // Six is the length of "digits"; readCount trims the blank before it, so "4digits" is read
        // as well.
        const auto n = readCount(text.substr(0, text.size() - 6));
        if (!n || *n < 1 || *n > 9) return std::nullopt;
        return Tolerance{Kind::Significant, 0, *n};
    }
    const auto v = readNumber(text);
    if (!v || *v <= 0) return std::nullopt;
    return Tolerance{Kind::Absolute, *v, 0};
}

// A function value can be of any size, and a fixed 0.0001 would accept 0 for any value smaller
// than that. Four significant digits scale with it instead: 0.0001234 is allowed an error of
// 0.0000001.
Tolerance defaultTolerance(AnswerColumn column) {
    if (column == AnswerColumn::Fx) return {Tolerance::Kind::Significant, 0, 4};
    return {Tolerance::Kind::Absolute, 0.0001, 0};
}

// Listed in the order of the column values, because a column's number is the index into this
// array. The moved column gets no tolerance.
Tolerances defaultTolerances() {
    return {defaultTolerance(AnswerColumn::A), defaultTolerance(AnswerColumn::B), defaultTolerance(AnswerColumn::X),
            defaultTolerance(AnswerColumn::Fx)};
}

// The one spelling of a parameter, shared by the filled-in function and variants.csv, so both show
// the same number.
std::string parameterText(double value) { return formatShortest(value); }

// Replaces parameters in a single pass from left to right. Inserted text is not looked at again,
// so a value's own characters are never mistaken for a parameter. values[p] belongs to
// parameters[p], so both lists need the same length and order.
std::string fillParameters(std::string_view function, const std::vector<Parameter>& parameters,
                           const std::vector<double>& values) {
    std::string out;
    std::size_t i = 0;
    while (i < function.size()) {
        if (!isNameChar(function[i])) {
            out += function[i++];
            continue;
        }
        // The run is taken as long as possible, so the a in "tan" stays untouched. In "2a" the run
        // has two characters and is left alone too; a product has to be written 2*a to be filled
        // in.
        std::size_t j = i;
        while (j < function.size() && isNameChar(function[j])) ++j;
        const std::string_view name = function.substr(i, j - i);
        std::string replaced(name);
        // A number's exponent (2e-3) is no name; nor is what follows a digit.
        if (name.size() == 1 && !(i > 0 && function[i - 1] >= '0' && function[i - 1] <= '9')) {
            for (std::size_t p = 0; p < parameters.size(); ++p) {
                if (parameters[p].name != name[0]) continue;
                const std::string v = parameterText(values[p]);
                // The parentheses keep the sign with its number: with b = -3, "x - b" becomes "x -
                // (-3)", and b^2 becomes (-3)^2 rather than -3^2.
                replaced = values[p] < 0 ? "(" + v + ")" : v;
            }
        }
        out += replaced;
        i = j;
    }
    return out;
}

// Fills `error` only when it returns nothing. Keys may come in any order, so checks that involve
// several of them wait until the lines are read.
std::optional<WorksheetTemplate> parseWorksheetTemplate(std::string_view text, TemplateError& error) {
    WorksheetTemplate t;
    std::set<std::string> seen;
    std::size_t functionLine = 0;
    std::vector<std::size_t> parameterLines;
    // Returning nullopt from here lets each fault be recorded and returned in one statement.
    auto fail = [&](std::size_t line, std::string what) {
        error = {line, std::move(what)};
        return std::nullopt;
    };
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line may lack its line end, and removing more than is left would be undefined.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The comment is cut before the line is split, so neither a key nor a value can contain
        // "#".
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trimBlanks(line);
        if (line.empty()) continue;
        // The first "=" separates key and value; a later one stays in the value.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return fail(lineNumber, trText("Worksheet", "oczekiwano KEY = VALUE"));
        const std::string key(trimBlanks(line.substr(0, equals)));
        const std::string_view value = trimBlanks(line.substr(equals + 1));
        if (key.empty()) return fail(lineNumber, trText("Worksheet", "brak klucza przed \"=\""));
        // This also makes the parameter letters distinct, so a letter in the function has one
        // value to take.
        if (!seen.insert(key).second)
            return fail(lineNumber, fillIn(trText("Worksheet", "\"%1\" podano dwa razy"), {key}));
        if (value.empty()) return fail(lineNumber, fillIn(trText("Worksheet", "\"%1\" nie ma wartości"), {key}));

        if (key == "function") {
            t.function = value;
            functionLine = lineNumber;
        } else if (key == "start" || key == "end" || key == "precision") {
            // The number is only checked here; the task keeps the text, with the digits as they
            // were typed.
            const auto v = readNumber(value);
            if (!v)
                return fail(
                    lineNumber,
                    fillIn(trText("Worksheet", "%1 musi być liczbą z kropką dziesiętną, a nie \"%2\""), {key, value}));
            if (key == "precision" && *v <= 0)
                return fail(lineNumber, trText("Worksheet", "precision musi być większe od 0"));
            (key == "start" ? t.task.start : key == "end" ? t.task.end : t.task.precision) = std::string(value);
        } else if (key == "method") {
            const auto m = methodNamed(value);
            if (!m) return fail(lineNumber, fillIn(trText("Worksheet", "nieznana metoda \"%1\""), {value}));
            t.task.method = *m;
        } else if (key == "steps") {
            const auto n = readCount(value);
            if (!n || *n < 1 || *n > maxWorksheetSteps)
                return fail(lineNumber, fillIn(trText("Worksheet", "steps musi być liczbą całkowitą od 1 do %1"),
                                               {std::to_string(maxWorksheetSteps)}));
            t.task.steps = *n;
        } else if (key == "columns") {
            std::string_view rest = value;
            // A comma at the end leaves an empty id, which is refused as unknown. The columns keep
            // the order given, and the CSV headings follow it.
            while (true) {
                const std::size_t comma = rest.find(',');
                const std::string_view id = trimBlanks(rest.substr(0, comma));
                const auto column = answerColumnWithId(id);
                if (!column)
                    return fail(
                        lineNumber,
                        fillIn(trText("Worksheet", "nieznana kolumna \"%1\" (jedna z: a, b, x, fx, moved)"), {id}));
                for (const AnswerColumn c : t.task.columns)
                    if (c == *column)
                        return fail(lineNumber, fillIn(trText("Worksheet", "kolumnę \"%1\" podano dwa razy"), {id}));
                t.task.columns.push_back(*column);
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
        } else if (key.starts_with("tolerance.")) {
            // Ten is the length of "tolerance.". The moved column is refused because its entry is
            // compared exactly and has no place among the tolerances.
            const auto column = answerColumnWithId(key.substr(10));
            if (!column || *column == AnswerColumn::Moved)
                return fail(lineNumber,
                            trText("Worksheet", "tolerancja nieznanej kolumny: tolerance.a, .b, .x albo .fx"));
            const auto tolerance = Tolerance::read(value);
            if (!tolerance)
                return fail(lineNumber, trText("Worksheet",
                                               "tolerancja to liczba większa od 0 (0.0001) albo liczba cyfr "
                                               "znaczących (4 digits)"));
            t.task.tolerances[static_cast<std::size_t>(*column)] = *tolerance;
        } else if (key.size() == 1 && isLetter(key[0]) && key != "x" && key != "e") {
            std::string why;
            auto values = readValues(value, why);
            if (!values) return fail(lineNumber, key + ": " + why);
            t.parameters.push_back({key[0], std::move(*values)});
            // Kept in step with t.parameters, so that an unused parameter found after the loop can
            // be reported at its own line.
            parameterLines.push_back(lineNumber);
        } else {
            return fail(lineNumber, fillIn(trText("Worksheet",
                                                  "nieznany klucz \"%1\" (function, start, end, precision, "
                                                  "method, steps, columns, tolerance.COLUMN albo parametr: "
                                                  "jedna litera inna niż x i e)"),
                                           {key}));
        }
    }
    for (const char* key : {"function", "start", "end", "steps", "precision", "columns"})
        if (!seen.contains(key)) return fail(0, fillIn(trText("Worksheet", "w szablonie brak \"%1\""), {key}));

    // The function must read with any values; the first of each will do.
    std::vector<double> first;
    // readValues never gives an empty list, so front() is valid.
    for (const Parameter& p : t.parameters) first.push_back(p.values.front());
    ExpressionError bad;
    if (!Expression::parse(fillParameters(t.function, t.parameters, first), bad))
        return fail(functionLine, fillIn(trText("Worksheet", "funkcja nie jest wyrażeniem: %1"), {describe(bad)}));
    // A parameter is used if changing it changes the filled text. For "x^2 - c" a parameter d with
    // values 1 and 2 gives the same text twice, so d is refused at its own line. Comparing filled
    // texts applies the same rules for names as the filling itself.
    for (std::size_t p = 0; p < t.parameters.size(); ++p) {
        std::vector<double> other = first;
        other[p] = t.parameters[p].values.front() + 1;
        if (fillParameters(t.function, t.parameters, first) == fillParameters(t.function, t.parameters, other))
            return fail(parameterLines[p], fillIn(trText("Worksheet", "parametru %1 nie ma w funkcji"),
                                                  {std::string(1, t.parameters[p].name)}));
    }
    return t;
}

}  // namespace kalmerostin
