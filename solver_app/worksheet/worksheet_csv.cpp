/*
 * Writes a class's variants and answer key as CSV and reads CSV back. Text going out passes
 * through csvLine and cell, which quote whatever readCsv would otherwise take apart. Text coming
 * in first becomes a CsvTable, from which readVariantsCsv builds the variants, stopping at the
 * first fault. A one-letter heading marks a parameter column, so parameters need no list of their
 * own. Both writers take their headings from the first variant, so the variants of one call must
 * agree on their parameters and asked columns.
 */
#include "worksheet_csv.h"

#include <charconv>

#include "expression.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// Quotes a text holding a character that readCsv gives a meaning outside quotes: either separator,
// a quote or a line end. The text 1,5 "x" becomes "1,5 ""x""" and reads back unchanged.
std::string cell(std::string_view text) {
    if (text.find_first_of(",;\"\n\r") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Files are always written with commas, whatever separator the students' files use.
std::string csvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cell(cells[i]);
    return line + "\n";
}

// Surrounding blanks and leading zeros are accepted, so an id padded by studentId reads back as
// its number; an empty cell, a fraction or an overflow gives nothing.
std::optional<int> readInt(std::string_view text) {
    text = trimBlanks(text);
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// variantsCsv fills its rows in this order, and readVariantsCsv requires these names but finds
// them by heading. None may be a single letter, or it would be taken for a parameter.
constexpr std::array<std::string_view, 7> leadingColumns = {"student",   "function", "start", "end",
                                                            "precision", "method",   "steps"};

}  // namespace

// Goes through the text once, character by character, with `quoted` telling whether separators and
// line ends count. An unclosed quote runs on to the end of the text, and rows may differ in
// length: comparing them with the header is left to the callers.
CsvTable readCsv(std::string_view text) {
    CsvTable table;
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    if (firstLine.find(';') != std::string_view::npos && firstLine.find(',') == std::string_view::npos)
        table.separator = ';';
    std::size_t line = 1, i = 0;
    // A UTF-8 byte order mark, which spreadsheets write, is no part of a cell.
    if (text.starts_with("\xEF\xBB\xBF")) i = 3;
    while (i < text.size()) {
        // The line is taken before the row is read, since a quoted cell with line breaks moves the
        // counter on.
        CsvRow row{line, {}};
        std::string current;
        // `any` tells a blank line from a row with empty cells: a separator or a pair of quotes is
        // enough to keep the row.
        bool quoted = false, any = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (quoted) {
                // A doubled quote stands for one, so both characters are used up here; testing for
                // the single quote first would end the cell too early.
                if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    current += '"';
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    if (c == '\n') ++line;
                    current += c;
                }
            } else if (c == '"') {
                quoted = true;
                any = true;
            } else if (c == table.separator) {
                // The string's content is unspecified after the move, so it is cleared before the
                // next cell is gathered.
                row.cells.push_back(std::move(current));
                current.clear();
                any = true;
            } else if (c == '\n') {
                // The break skips the loop's own increment, so the line end is stepped over here.
                ++i;
                // Outside quotes a carriage return is dropped without setting `any`, so files with
                // CRLF line ends read the same and their blank lines stay blank.
                break;
            } else if (c != '\r') {
                current += c;
                any = true;
            }
        }
        // Counts the line end that closed the row; those inside quotes were counted on the way.
        ++line;
        // The last cell has no separator after it and is added here. For a blank line this is a
        // lone empty cell, which goes away with the row.
        row.cells.push_back(std::move(current));
        if (any) table.rows.push_back(std::move(row));
    }
    return table;
}

// Student 7 is "07" in a class of 30 and "007" in one of 120. The comparison guards the unsigned
// subtraction, which would wrap round for an id longer than the width.
std::string studentId(int student, int students) {
    const std::size_t width = std::max<std::size_t>(2, std::to_string(students).size());
    std::string id = std::to_string(student);
    return std::string(width > id.size() ? width - id.size() : 0, '0') + id;
}

std::string variantsCsv(const std::vector<WorksheetVariant>& variants) {
    std::vector<std::string> header(leadingColumns.begin(), leadingColumns.end());
    // A parameter's heading is its bare letter, which is how readVariantsCsv recognises it.
    if (!variants.empty())
        for (const char p : variants.front().parameterNames) header.emplace_back(1, p);
    header.insert(header.end(), {"columns", "tolerance.a", "tolerance.b", "tolerance.x", "tolerance.fx"});
    std::string text = csvLine(header);
    const int count = static_cast<int>(variants.size());
    for (const WorksheetVariant& v : variants) {
        std::vector<std::string> row = {studentId(v.student, count),
                                        v.function,
                                        v.task.start,
                                        v.task.end,
                                        v.task.precision,
                                        std::string(methodId(v.task.method)),
                                        std::to_string(v.task.steps)};
        for (const double p : v.parameterValues) row.push_back(parameterText(p));
        // The ids are joined by blanks, as "a b x", so the cell needs no quotes; readVariantsCsv
        // splits it at the blanks again.
        std::string columns;
        for (const AnswerColumn c : v.task.columns)
            columns += (columns.empty() ? "" : " ") + std::string(answerColumnId(c));
        row.push_back(columns);
        // The tolerances follow the headings above, so their order in the array has to be a, b, x,
        // fx.
        for (const Tolerance& t : v.task.tolerances) row.push_back(t.text());
        text += csvLine(row);
    }
    return text;
}

// runs[s] must belong to variants[s]. The rows have the layout checkAnswers expects, with steps
// counted from 1.
std::string keyCsv(const std::vector<WorksheetVariant>& variants, const std::vector<VariantRun>& runs) {
    std::vector<std::string> header = {"student", "step"};
    if (!variants.empty())
        for (const AnswerColumn c : variants.front().task.columns) header.emplace_back(answerColumnId(c));
    std::string text = csvLine(header);
    const int count = static_cast<int>(variants.size());
    for (std::size_t s = 0; s < variants.size(); ++s) {
        for (std::size_t k = 0; k < runs[s].steps.size(); ++k) {
            std::vector<std::string> row = {studentId(variants[s].student, count), std::to_string(k + 1)};
            for (const AnswerColumn c : variants[s].task.columns)
                row.push_back(answerText(variants[s], runs[s].steps[k], c));
            text += csvLine(row);
        }
    }
    return text;
}

// Unlike checkAnswers, this stops at the first fault and returns no variants at all. Headings must
// match exactly, without surrounding blanks.
std::optional<std::vector<WorksheetVariant>> readVariantsCsv(std::string_view text, std::string& error) {
    const CsvTable table = readCsv(text);
    if (table.rows.empty()) {
        error = trText("Worksheet", "brak nagłówka");
        return std::nullopt;
    }
    const std::vector<std::string>& header = table.rows.front().cells;
    auto columnOf = [&](std::string_view name) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return i;
        return std::nullopt;
    };
    for (const std::string_view name : leadingColumns) {
        if (!columnOf(name)) {
            error = fillIn(trText("Worksheet", "wiersz 1: brak kolumny \"%1\""), {name});
            return std::nullopt;
        }
    }
    std::vector<std::size_t> parameterColumns;
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i].size() == 1) parameterColumns.push_back(i);

    std::vector<WorksheetVariant> variants;
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        const CsvRow& row = table.rows[r];
        auto fail = [&](const std::string& what) {
            error = fillIn(trText("Worksheet", "wiersz %1: %2"), {std::to_string(row.line), what});
            return std::nullopt;
        };
        // Equal lengths make every column index taken from the header valid in this row; `at`
        // below relies on it, and on being asked only for the leading columns, whose presence was
        // checked above.
        if (row.cells.size() != header.size())
            return fail(fillIn(trText("Worksheet", "komórek: %1, a nagłówek ma ich %2"),
                               {std::to_string(row.cells.size()), std::to_string(header.size())}));
        auto at = [&](std::string_view name) { return row.cells[*columnOf(name)]; };
        WorksheetVariant v;
        const auto student = readInt(at("student"));
        const auto steps = readInt(at("steps"));
        const auto method = methodWithId(at("method"));
        if (!student || *student < 1) return fail(trText("Worksheet", "student nie jest liczbą od 1"));
        if (!steps || *steps < 1 || *steps > maxWorksheetSteps)
            return fail(trText("Worksheet", "steps nie jest liczbą kroków"));
        if (!method) return fail(fillIn(trText("Worksheet", "nieznana metoda \"%1\""), {at("method")}));
        v.student = *student;
        v.task.steps = *steps;
        v.task.method = *method;
        // The function and the numbers of the task are kept as text, so the digits stay as they
        // were written.
        v.function = at("function");
        v.task.start = at("start");
        v.task.end = at("end");
        v.task.precision = at("precision");
        for (const std::size_t c : parameterColumns) {
            double value = 0;
            const std::string& t = row.cells[c];
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
            if (ec != std::errc() || end != t.data() + t.size())
                return fail(fillIn(trText("Worksheet", "parametr %1 nie jest liczbą"), {header[c]}));
            v.parameterNames.push_back(header[c][0]);
            v.parameterValues.push_back(value);
        }
        if (const auto c = columnOf("columns")) {
            std::string_view rest = row.cells[*c];
            // After an id is taken the rest still begins with its blank; the trim in the condition
            // removes it, so several blanks in a row do no harm.
            while (!(rest = trimBlanks(rest)).empty()) {
                const std::size_t blank = rest.find(' ');
                const auto column = answerColumnWithId(rest.substr(0, blank));
                if (!column) return fail(fillIn(trText("Worksheet", "nieznana kolumna w \"%1\""), {row.cells[*c]}));
                v.task.columns.push_back(*column);
                if (blank == std::string_view::npos) break;
                rest.remove_prefix(blank);
            }
        } else {
            // Without a "columns" heading all columns are asked; an empty cell under that heading
            // asks for none.
            v.task.columns.assign(allAnswerColumns.begin(), allAnswerColumns.end());
        }
        // Tolerance columns are optional, and one that is absent leaves the task's own tolerance
        // in place. The moved column has none, as it is compared exactly.
        for (const AnswerColumn column : {AnswerColumn::A, AnswerColumn::B, AnswerColumn::X, AnswerColumn::Fx}) {
            const auto c = columnOf("tolerance." + std::string(answerColumnId(column)));
            if (!c) continue;
            const auto t = Tolerance::read(row.cells[*c]);
            if (!t)
                return fail(fillIn(trText("Worksheet", "tolerance.%1 nie jest tolerancją"), {answerColumnId(column)}));
            v.task.tolerances[static_cast<std::size_t>(column)] = *t;
        }
        // A student number has to be unique, because checkAnswers finds the variant by it.
        for (const WorksheetVariant& other : variants)
            if (other.student == v.student)
                return fail(fillIn(trText("Worksheet", "student %1 podany dwa razy"), {at("student")}));
        variants.push_back(std::move(v));
    }
    return variants;
}

}  // namespace kalmerostin
