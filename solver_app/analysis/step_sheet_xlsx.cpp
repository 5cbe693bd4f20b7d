/*
 * Writes a step sheet into a workbook at a temporary path, closes it, and reads the file back into
 * the caller's string. The temporary file's lifetime is tied to the function's scope, so each
 * return removes it. Failures come back as translated messages, and an empty optional means
 * success.
 */
#include "step_sheet_xlsx.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "translation.h"
#include "utf8_text.h"

namespace kalmerostin {

namespace {

// libxlsxwriter writes to a named file: a private one in the temporary
// folder, read back and removed, so that the caller saves the bytes whole
// or not at all like every other file of the program.
class TemporaryFile {
public:
    TemporaryFile() {
        const char* folder = std::getenv("TMPDIR");
        path_ = std::string(folder && *folder ? folder : "/tmp") + "/kalmerostin-XXXXXX.xlsx";
        // The 5 is the length of ".xlsx", which mkstemps leaves alone while it replaces the Xs in
        // path_ itself. The call also creates the file, so the name is taken; the descriptor is
        // closed because the library opens the file by name.
        const int fd = ::mkstemps(path_.data(), 5);
        if (fd < 0) {
            // An empty path is the mark of failure: the caller tests it, and the destructor then
            // removes nothing.
            path_.clear();
            return;
        }
        ::close(fd);
    }
    ~TemporaryFile() {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    // A copy would hold the same path and remove the file a second time, perhaps while the other
    // still needs it.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

// `bytes` is written only after the workbook has closed without error; the earlier returns leave
// it as the caller passed it.
std::optional<std::string> stepSheetXlsx(const StepSheet& sheet, std::string& bytes) {
    const TemporaryFile file;
    if (file.path().empty()) return trText("Sheet", "Nie można utworzyć pliku tymczasowego.");
    lxw_workbook* workbook = workbook_new(file.path().c_str());
    if (!workbook) return trText("Sheet", "Nie można utworzyć skoroszytu.");
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, trText("Sheet", "Kroki").c_str());
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);

    std::vector<std::size_t> widths(sheet.header.size(), 0);
    for (std::size_t c = 0; c < sheet.header.size(); ++c) {
        worksheet_write_string(worksheet, 0, static_cast<lxw_col_t>(c), sheet.header[c].c_str(), bold);
        widths[c] = characterCount(sheet.header[c]);
    }
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        // Row 0 holds the header, so sheet row 0 goes to worksheet row 1.
        const auto row = static_cast<lxw_row_t>(r + 1);
        // The second bound keeps a row longer than the header from indexing past `widths`; its
        // extra cells are dropped.
        for (std::size_t c = 0; c < sheet.rows[r].size() && c < widths.size(); ++c) {
            const SheetCell& cell = sheet.rows[r][c];
            const auto column = static_cast<lxw_col_t>(c);
            if (cell.number) {
                worksheet_write_number(worksheet, row, column, *cell.number, nullptr);
            } else if (!cell.text.empty()) {
                worksheet_write_string(worksheet, row, column, cell.text.c_str(), nullptr);
            }
            widths[c] = std::max(widths[c], characterCount(cell.text));
        }
    }
    // Room for the digits the cells show, and the header stays in sight.
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // The width is in characters, with two to spare: a longest text of 8 gives a column of 10.
        worksheet_set_column(worksheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             static_cast<double>(widths[c] + 2), nullptr);
    }
    worksheet_freeze_panes(worksheet, 1, 0);
    // Closing is what writes the file, and it frees the workbook too, so it must come before the
    // reading, and neither the workbook nor its worksheet and format may be used afterwards.
    if (const lxw_error error = workbook_close(workbook); error != LXW_NO_ERROR) {
        return fillIn(trText("Sheet", "Nie można zapisać skoroszytu: %1."), {lxw_strerror(error)});
    }
    std::ifstream in(file.path(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that could not be opened ends here, since the stream is then neither good nor at its
    // end; `bytes` has already been emptied.
    if (!in.good() && !in.eof()) return trText("Sheet", "Nie można odczytać skoroszytu.");
    return std::nullopt;
}

}  // namespace kalmerostin
