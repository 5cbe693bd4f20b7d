/*
 * Turns a save request into a path and a written file, with dialogs along the way. The asker
 * supplies a path, saveAs completes its suffix, and only then does the writer run, so it sees the
 * final name. Cancelling, declining a replacement and a failed write all come back as an empty
 * optional; only the failure shows a box first.
 */
#include "save_as.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "save_file.h"

namespace kalmerostin {

namespace {

bool confirmReplace(QWidget& parent, const QString& caption, const QString& path) {
    QMessageBox box(QMessageBox::Warning, caption,
                    QCoreApplication::translate("SaveAs", "Plik %1 już istnieje.\nCzy zastąpić go?").arg(path),
                    QMessageBox::NoButton, &parent);
    // A path may hold characters that look like markup; plain text shows them as typed.
    box.setTextFormat(Qt::PlainText);
    QPushButton* replace = box.addButton(QCoreApplication::translate("SaveAs", "&Tak"), QMessageBox::YesRole);
    QPushButton* keep = box.addButton(QCoreApplication::translate("SaveAs", "&Nie"), QMessageBox::NoRole);
    // Enter keeps the file as it is.
    box.setDefaultButton(keep);
    // Escape or closing the box counts as this button, so only an explicit click on the other one
    // returns true.
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

}  // namespace

SavePathAsker fileDialogAsker(QWidget& parent) {
    // The window is captured by reference, so it must outlive the returned asker.
    return [&parent](const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(&parent, caption, suggested, filter);
    };
}

std::optional<QString> saveAs(QWidget& parent, const SaveTarget& target, const SavePathAsker& ask,
                              const QString& folder, const SaveWriter& write) {
    const auto tr = [&](const char* source) { return QCoreApplication::translate(target.context, source); };
    const QString caption = tr(target.caption);
    const QString name = tr(target.defaultName);
    QString path = ask(caption, folder.isEmpty() ? name : QDir(folder).filePath(name), tr(target.nameFilter));
    if (path.isEmpty()) return std::nullopt;  // cancelled

    // A device or a FIFO is written under the name it has.
    const QFileInfo typed(path);
    if (typed.suffix().isEmpty() && !(typed.exists() && !typed.isFile())) {
        // With suffix "png", both "wykres" and "wykres." become "wykres.png", while "wykres.jpg"
        // never gets here and keeps its ending.
        if (!path.endsWith(QLatin1Char('.'))) path += QLatin1Char('.');
        path += QString::fromUtf8(target.suffix);
        // The file dialog asked about replacing the name typed, not this one.
        if (QFileInfo::exists(path) && !confirmReplace(parent, caption, path)) return std::nullopt;
    }

    if (const std::optional<QString> reason = write(path)) {
        QMessageBox box(QMessageBox::Warning, saveFailedCaptionText(), saveFailedText(path, *reason), QMessageBox::Ok,
                        &parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return std::nullopt;
    }
    return path;
}

}  // namespace kalmerostin
