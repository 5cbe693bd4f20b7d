#pragma once
// Saving a file so that nothing is lost: every save of the program (the
// step table, the pictures, the lab report, the remembered expressions)
// goes through here.
//
// A regular file is written whole or not at all: the bytes go to a
// temporary file beside it (QSaveFile), every write and the flush to the
// disk are checked, and only then does the new file replace the old one;
// on any failure the old file stays as it was and no temporary file is
// left. A file that is not ours is not taken over: root keeps its owner,
// group and mode; another user is refused. A target that is no regular
// file (a device, a FIFO, /dev/stdout) cannot be replaced: it is written
// directly, each write checked; a FIFO that no program reads is refused
// at once rather than waited on.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

namespace kalmerostin {

// Nothing on success, else why the file could not be written, in Polish,
// for a person to act on ("Na dysku zabrakło miejsca...").
std::optional<QString> saveFile(const QString& path, const QByteArray& bytes);

// The same for a file made by `write`, which puts the whole file on the
// device it is given (in memory, so nothing is written before it has
// finished) and tells whether it could.
std::optional<QString> saveFile(const QString& path, const std::function<bool(QIODevice&)>& write);

// The message box of a failed save: what failed, where and why.
QString saveFailedText(const QString& path, const QString& reason);
inline constexpr char saveFailedCaption[] = QT_TRANSLATE_NOOP("SaveFile", "Błąd zapisu");
// That caption in the interface language.
QString saveFailedCaptionText();

}  // namespace kalmerostin
