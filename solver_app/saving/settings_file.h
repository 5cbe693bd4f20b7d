#pragma once
// The program's own files of settings (the remembered expressions, the
// presentation window's place) are read and locked so that nothing waits
// for ever: whatever stands under their names, a FIFO, a device, a folder
// or a lock file no program of ours wrote.

#include <QByteArray>
#include <QString>

#include <optional>

class QLockFile;

namespace kalmerostin {

// Why `path` is not read: something there that is no regular file, told
// in Polish with what to do. Nothing when it is a regular file or absent.
std::optional<QString> irregularSettingsFile(const QString& path);

struct SettingsBytes {
    QByteArray bytes;               // at most the bytes asked for; empty for no file
    std::optional<QString> reason;  // why the file was not read, in Polish
};

// The first `maxBytes` of the regular file `path`. A FIFO, a device or a
// folder is never opened for reading: it is skipped with the reason.
SettingsBytes readSettingsFile(const QString& path, qint64 maxBytes);

// How long a lock is waited for. Another copy of the program holds one
// for the few milliseconds of a save, but copies saving at once queue
// behind each other and a loaded machine stretches each save; longer than
// this means it is stuck or the lock file is not one.
inline constexpr int settingsLockWaitMs = 3000;

// Takes `lock`, made on `lockPath`, waiting at most settingsLockWaitMs;
// a lock of a program that has ended is taken over, an empty one as well.
// Nothing when taken; else what holds it and what to do, in Polish.
std::optional<QString> takeSettingsLock(QLockFile& lock, const QString& lockPath);

}  // namespace kalmerostin
