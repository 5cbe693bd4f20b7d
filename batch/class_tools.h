#pragma once
// kalmerostin-batch's tools for a class: --worksheet makes a worksheet per
// student, the key and the class's CSV files; --check grades what the
// students handed in. Each gives the tool's exit status and says why on
// `err` when it fails.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace kalmerostin::batch {

struct WorksheetRequest {
    std::string templatePath;
    int students = 0;
    std::uint64_t seed = 1;
    std::string outDir;
    bool force = false;  // replace the files of an earlier run in outDir
};
// Needs a QGuiApplication, for the PDF files.
int makeWorksheets(const WorksheetRequest& request, std::ostream& out, std::ostream& err);

struct CheckRequest {
    std::string answersPath;
    std::string variantsPath;
    std::optional<std::string> reportPath;  // a PDF of the summary; needs a QGuiApplication
};
int checkAnswers(const CheckRequest& request, std::ostream& out, std::ostream& err);

}  // namespace kalmerostin::batch
