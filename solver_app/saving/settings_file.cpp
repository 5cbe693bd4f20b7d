#include "settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "translation.h"

namespace kalmerostin {

namespace {

// What stands under a name that should be a regular file, or nothing.
std::optional<QString> kindOf(const struct stat& s) {
    if (S_ISREG(s.st_mode)) return std::nullopt;
    if (S_ISDIR(s.st_mode)) return QString::fromStdString(trText("SaveFile", "folder"));
    if (S_ISFIFO(s.st_mode)) return QString::fromStdString(trText("SaveFile", "potok (FIFO)"));
    if (S_ISCHR(s.st_mode) || S_ISBLK(s.st_mode)) return QString::fromStdString(trText("SaveFile", "urządzenie"));
    if (S_ISSOCK(s.st_mode)) return QString::fromStdString(trText("SaveFile", "gniazdo"));
    return QString::fromStdString(trText("SaveFile", "plik specjalny"));
}

QString notAFile(const QString& path, const QString& kind) {
    return QString::fromStdString(
               trText("SaveFile",
                      "Pod nazwą %1 jest %2, nie zwykły plik: usuń go albo przenieś, a program utworzy plik od nowa."))
        .arg(path, kind);
}

QString unreadable(const QString& path, int error) {
    return QString::fromStdString(trText("SaveFile", "Nie można odczytać pliku %1: %2."))
        .arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

std::optional<QString> irregularSettingsFile(const QString& path) {
    struct stat s;
    if (::stat(QFile::encodeName(path).constData(), &s) != 0) return std::nullopt;
    if (const auto kind = kindOf(s)) return notAFile(path, *kind);
    return std::nullopt;
}

SettingsBytes readSettingsFile(const QString& path, qint64 maxBytes) {
    SettingsBytes read;
    if ((read.reason = irregularSettingsFile(path))) return read;
    // Opened without waiting, and checked again on what was opened: the
    // name may have been given to a FIFO since the look above.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) read.reason = unreadable(path, errno);
        return read;
    }
    struct stat s;
    if (::fstat(fd, &s) != 0) {
        read.reason = unreadable(path, errno);
    } else if (const auto kind = kindOf(s)) {
        read.reason = notAFile(path, *kind);
    } else {
        read.bytes.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes, s.st_size)));
        qsizetype got = 0;
        while (got < read.bytes.size()) {
            const ssize_t n = ::read(fd, read.bytes.data() + got, static_cast<std::size_t>(read.bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) read.reason = unreadable(path, errno);
            if (n <= 0) break;
            got += n;
        }
        read.bytes.resize(got);
    }
    ::close(fd);
    return read;
}

std::optional<QString> takeSettingsLock(QLockFile& lock, const QString& lockPath) {
    // QLockFile reads a lock it finds to tell whether its owner still runs:
    // a FIFO there would hold that read for ever.
    struct stat s;
    if (::stat(QFile::encodeName(lockPath).constData(), &s) == 0) {
        if (const auto kind = kindOf(s)) {
            return QString::fromStdString(
                       trText("SaveFile", "Pod nazwą pliku blokady %1 jest %2: usuń go i spróbuj ponownie."))
                .arg(lockPath, *kind);
        }
    }
    // QLockFile makes its file and then writes who holds it, in one write:
    // a file still empty a moment later is left by a copy killed between
    // the two, which no one will ever give back.
    constexpr int writingTimeMs = 100;
    if (lock.tryLock(writingTimeMs)) return std::nullopt;
    if (::stat(QFile::encodeName(lockPath).constData(), &s) == 0 && S_ISREG(s.st_mode) && s.st_size == 0) {
        lock.removeStaleLockFile();
    }
    if (lock.tryLock(settingsLockWaitMs)) return std::nullopt;
    if (lock.error() == QLockFile::PermissionError) {
        return QString::fromStdString(
                   trText("SaveFile", "Brak prawa zapisu w folderze %1: nie można założyć blokady %2."))
            .arg(QFileInfo(lockPath).absolutePath(), lockPath);
    }
    qint64 pid = 0;
    QString host, application;
    // A lock that cannot be read at the end of the wait may be one passing
    // between two holders (gone, or made and not yet written): one more
    // short try tells it from a file that is no lock of ours.
    bool known = lock.getLockInfo(&pid, &host, &application);
    if (!known) {
        if (lock.tryLock(writingTimeMs)) return std::nullopt;
        known = lock.getLockInfo(&pid, &host, &application);
    }
    if (known) {
        return QString::fromStdString(trText("SaveFile",
                                             "Plik blokady %1 trzyma program %2 (proces %3 na komputerze %4). "
                                             "Zaczekaj, aż skończy, i spróbuj "
                                             "ponownie; jeśli ten program już nie działa, usuń plik blokady."))
            .arg(lockPath,
                 application.isEmpty() ? QString::fromStdString(trText("SaveFile", "bez nazwy")) : application,
                 QString::number(pid), host.isEmpty() ? QString::fromStdString(trText("SaveFile", "nieznanym")) : host);
    }
    return QString::fromStdString(trText("SaveFile",
                                         "Plik blokady %1 nie jest blokadą tego programu (jego treści nie da się "
                                         "odczytać): usuń go i spróbuj "
                                         "ponownie."))
        .arg(lockPath);
}

}  // namespace kalmerostin
