/*
 * Makes the worksheets of a class and grades the answers that come back, as two functions that
 * return an exit status. makeWorksheets reads a template, picks a variant per student and settles
 * the file names before it writes the first file. The variants.csv it leaves behind is what
 * checkAnswers later reads and runs again to get the expected values. In both, faults in the input
 * go to err with status 2 before any result is written, and output that cannot be written gives 1.
 */
#include "class_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "answer_check.h"
#include "save_file.h"
#include "translation.h"
#include "worksheet_csv.h"
#include "worksheet_pages.h"

namespace kalmerostin::batch {

namespace {

// Every message starts with the tool's name, as its other messages do.
constexpr char toolName[] = "kalmerostin-batch: ";
constexpr int exitWriteFailed = 1;
constexpr int exitBadUse = 2;
// A template or a class's CSV file longer than this is no such file.
constexpr std::streamsize maxInputBytes = std::streamsize{16} << 20;

// Decodes the bytes of a path as QFile does, for the calls that write files. Messages keep the
// text the user gave.
QString qPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// Gives the file's bytes unchanged, or nothing and a message without the tool's name or the
// option, which the caller puts in front. An empty file gives an empty text, not a failure.
std::optional<std::string> readInput(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = fillIn(trText("Batch", "nie można odczytać %1"), {quoted(path)});
        return std::nullopt;
    }
    // One byte more than the limit, so a file that is too long can be told from one of exactly 16
    // MiB without reading it to its end.
    std::string text(static_cast<std::size_t>(maxInputBytes) + 1, '\0');
    file.read(text.data(), maxInputBytes + 1);
    // Tests bad and not fail: a file shorter than the buffer ends the read early and sets the fail
    // bit, which is the usual case here.
    if (file.bad()) {
        error = fillIn(trText("Batch", "nie można odczytać %1"), {quoted(path)});
        return std::nullopt;
    }
    // gcount is the number of bytes that really came; the zeros behind them are cut off.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (static_cast<std::streamsize>(text.size()) > maxInputBytes) {
        error = fillIn(trText("Batch", "%1 ma więcej niż 16 MiB"), {quoted(path)});
        return std::nullopt;
    }
    return text;
}

}  // namespace

// Goes from checks to writing: template, variants, names, existing files, folder, and only then
// the PDF and CSV files. A write that fails part-way leaves the files saved before it in the
// folder.
int makeWorksheets(const WorksheetRequest& request, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto text = readInput(request.templatePath, error);
    if (!text) {
        err << toolName << "--worksheet: " << error << '\n';
        return exitBadUse;
    }
    TemplateError bad;
    const auto sheet = parseWorksheetTemplate(*text, bad);
    if (!sheet) {
        err << toolName << request.templatePath << (bad.line ? ":" + std::to_string(bad.line) : std::string()) << ": "
            << bad.what << '\n';
        return exitBadUse;
    }
    std::string why;
    const auto chosen = chooseVariants(*sheet, request.students, request.seed, why);
    if (!chosen) {
        err << toolName << request.templatePath << ": " << why << '\n';
        return exitBadUse;
    }

    // Every name first, so that a refusal writes nothing.
    const QDir dir(qPath(request.outDir));
    // The writing below counts on this order: the PDF of variant s at index s, then key.pdf,
    // variants.csv and key.csv.
    std::vector<std::pair<QString, std::string>> files;  // path, as the user reads it
    for (const WorksheetVariant& v : chosen->variants) {
        const std::string name = "student-" + studentId(v.student, request.students) + ".pdf";
        files.push_back({dir.filePath(QString::fromStdString(name)), name});
    }
    for (const char* name : {"key.pdf", "variants.csv", "key.csv"})
        files.push_back({dir.filePath(QString::fromLatin1(name)), name});
    // Looks through the names before the folder is touched. One file in the way refuses the whole
    // run, even if the rest are new.
    if (!request.force) {
        for (const auto& [path, name] : files) {
            if (QFileInfo::exists(path)) {
                err << toolName << "--out: "
                    << fillIn(
                           trText("Batch", "%1 istnieje: podaj --force, aby zastąpić pliki wcześniejszego wywołania"),
                           {quoted(request.outDir + "/" + name)})
                    << '\n';
                return exitBadUse;
            }
        }
    }
    // mkpath makes missing parent folders too, and succeeds when the folder is already there.
    if (!QDir().mkpath(dir.path())) {
        err << toolName
            << "--out: " << fillIn(trText("Batch", "nie można utworzyć folderu %1"), {quoted(request.outDir)}) << '\n';
        return exitWriteFailed;
    }
    // Prints the reason and hands back the exit status, so that a failed write can be returned in
    // one statement.
    auto failed = [&](const std::string& name, const QString& reason) {
        err << toolName << "--out: "
            << fillIn(trText("Batch", "nie można zapisać %1: %2"),
                      {quoted(request.outDir + "/" + name), reason.toStdString()})
            << '\n';
        return exitWriteFailed;
    };
    for (std::size_t s = 0; s < chosen->variants.size(); ++s) {
        if (const auto reason = saveWorksheetPdf(files[s].first, chosen->variants[s], request.students))
            return failed(files[s].second, *reason);
    }
    // For 30 variants, files[30] is key.pdf, files[31] variants.csv and files[32] key.csv.
    const std::size_t n = chosen->variants.size();
    if (const auto reason = saveWorksheetKeyPdf(files[n].first, chosen->variants, chosen->runs))
        return failed(files[n].second, *reason);
    if (const auto reason = saveFile(files[n + 1].first, QByteArray::fromStdString(variantsCsv(chosen->variants))))
        return failed(files[n + 1].second, *reason);
    if (const auto reason =
            saveFile(files[n + 2].first, QByteArray::fromStdString(keyCsv(chosen->variants, chosen->runs))))
        return failed(files[n + 2].second, *reason);
    // Only a note, since the sheets are written and the status stays 0. With 12 distinct variants
    // for 30 students some have to share.
    if (chosen->distinct < request.students) {
        err << toolName
            << fillIn(
                   trText("Batch", "uwaga: szablon ma %1 dobrych wariantów na %2 uczniów: niektórzy dostaną ten sam"),
                   {std::to_string(chosen->distinct), std::to_string(request.students)})
            << '\n';
    }
    out << "worksheets\t" << request.students << "\tvariants\t" << chosen->distinct << '\n';
    return 0;
}

int checkAnswers(const CheckRequest& request, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto variantsText = readInput(request.variantsPath, error);
    if (!variantsText) {
        err << toolName << "--variants: " << error << '\n';
        return exitBadUse;
    }
    const auto variants = readVariantsCsv(*variantsText, error);
    if (!variants) {
        err << toolName << request.variantsPath << ": " << error << '\n';
        return exitBadUse;
    }
    // runs[i] belongs to (*variants)[i], and both go to the grader. A variant that does not run
    // therefore ends the check instead of being skipped.
    std::vector<VariantRun> runs;
    for (const WorksheetVariant& v : *variants) {
        std::string why;
        auto run = runVariant(v, why);
        if (!run) {
            err << toolName << request.variantsPath << ": "
                << fillIn(trText("Batch", "uczeń %1: %2"), {std::to_string(v.student), why}) << '\n';
            return exitBadUse;
        }
        runs.push_back(std::move(*run));
    }
    const auto answersText = readInput(request.answersPath, error);
    if (!answersText) {
        err << toolName << "--check: " << error << '\n';
        return exitBadUse;
    }
    // These four bytes open a ZIP archive, and an XLSX workbook is one. Caught here, it gets
    // advice to save as CSV before the text is parsed.
    if (answersText->starts_with("PK\x03\x04")) {
        err << toolName << "--check: "
            << fillIn(trText("Batch",
                             "%1 to plik arkusza kalkulacyjnego (XLSX), którego sprawdzenie jeszcze nie czyta: "
                             "zapisz go jako CSV"),
                      {quoted(request.answersPath)})
            << '\n';
        return exitBadUse;
    }
    // The qualified name reaches the grader in the outer namespace; the function around it has the
    // same name.
    const auto result = kalmerostin::checkAnswers(*answersText, *variants, runs, error);
    if (!result) {
        err << toolName << request.answersPath << ": " << error << '\n';
        return exitBadUse;
    }

    const int count = static_cast<int>(variants->size());
    // The faults in the order of the file's lines, a bad row before the
    // wrong entries of the same line.
    std::size_t b = 0, w = 0;
    while (b < result->bad.size() || w < result->wrong.size()) {
        // The size tests guard the indexing: wrong[w] is read only while w lies inside the list.
        // The <= gives a tie to the bad row.
        if (b < result->bad.size() && (w == result->wrong.size() || result->bad[b].line <= result->wrong[w].line)) {
            out << "bad\t" << result->bad[b].line << '\t' << result->bad[b].reason << '\n';
            ++b;
        } else {
            const WrongEntry& e = result->wrong[w++];
            out << "wrong\t" << studentId(e.student, count) << '\t' << e.step << '\t' << answerColumnId(e.column)
                << '\t' << e.given << '\t' << e.expected << '\t' << mistakeId(e.kind) << '\n';
        }
    }
    for (const StudentScore& s : result->students)
        for (const int k : s.missingSteps) out << "missing\t" << studentId(s.student, count) << '\t' << k << '\n';
    for (const StudentScore& s : result->students)
        out << "student\t" << studentId(s.student, count) << '\t' << s.right << '\t' << s.total << '\n';
    // The grading goes out before the PDF is tried, so a report that fails does not hold it back.
    out.flush();
    if (request.reportPath) {
        if (const auto reason = saveCheckReportPdf(qPath(*request.reportPath), *result, *variants)) {
            err << toolName << "--report: "
                << fillIn(trText("Batch", "nie można zapisać %1: %2"),
                          {quoted(*request.reportPath), reason->toStdString()})
                << '\n';
            return exitWriteFailed;
        }
    }
    // Mistakes in the answers do not change the status: 0 says that the check ran.
    return 0;
}

}  // namespace kalmerostin::batch
