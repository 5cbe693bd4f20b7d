#include "save_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "translation.h"

namespace kalmerostin {

namespace {

// What a person can do about a failed write, by the system's error code.
// `inPlace`: the error came from the target itself (a device, a FIFO),
// not from a file made in its folder.
QString reasonFor(int error, const QString& folder, bool inPlace = false) {
    switch (error) {
        case ENOSPC:
            return QString::fromStdString(
                trText("SaveFile", "Na dysku zabrakło miejsca: zwolnij miejsce albo zapisz plik na innym dysku."));
        case EDQUOT:
            return QString::fromStdString(
                trText("SaveFile",
                       "Wyczerpał się przydział miejsca na dysku: usuń zbędne pliki albo zapisz plik na innym dysku."));
        case EACCES:
        case EPERM:
            if (inPlace)
                return QString::fromStdString(
                    trText("SaveFile", "Brak prawa zapisu do tego pliku: wybierz inny plik."));
            return QString::fromStdString(trText("SaveFile", "Brak prawa zapisu w folderze %1: wybierz inny folder."))
                .arg(folder);
        case EROFS:
            return QString::fromStdString(
                       trText("SaveFile", "Folder %1 jest na dysku tylko do odczytu: wybierz inny folder."))
                .arg(folder);
        case EISDIR:
            return QString::fromStdString(
                trText("SaveFile", "Pod tą nazwą jest folder, nie plik: wybierz inną nazwę."));
        case ENOENT:
            return QString::fromStdString(trText("SaveFile", "Folder %1 nie istnieje: wybierz istniejący folder."))
                .arg(folder);
        case ENOTDIR:
            return QString::fromStdString(trText("SaveFile", "Część ścieżki nie jest folderem: sprawdź ścieżkę."));
        case ENAMETOOLONG:
            return QString::fromStdString(trText("SaveFile", "Nazwa pliku jest za długa: wybierz krótszą."));
        case ELOOP:
            return QString::fromStdString(
                trText("SaveFile", "Dowiązania symboliczne w ścieżce tworzą pętlę: sprawdź ścieżkę."));
        case EFBIG:
            return QString::fromStdString(
                trText("SaveFile", "Plik jest za duży dla tego dysku: zapisz go na innym dysku."));
        case EIO:
            return QString::fromStdString(
                trText("SaveFile", "Błąd wejścia-wyjścia: urządzenie nie przyjęło danych; sprawdź dysk."));
        case EPIPE: return QString::fromStdString(trText("SaveFile", "Odbiorca zamknął potok przed końcem danych."));
        case ENXIO:
        case ENODEV:
            return QString::fromStdString(trText("SaveFile", "Urządzenie jest niedostępne: wybierz inny plik."));
        default:
            return QString::fromStdString(trText("SaveFile", "Błąd systemu: %1."))
                .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// Writes all of `bytes` to `fd`: 0, or the error of the write that failed.
int writeAll(int fd, const QByteArray& bytes) {
    // A reader of a pipe that has gone away would end the whole program by
    // SIGPIPE; its EPIPE says the same to us. The signal is held back for
    // the writes and, where they raised it, taken away.
    sigset_t pipeSignal, before, pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;

    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    int error = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        data += n;
        left -= n;
    }

    if (error == EPIPE && !pendingBefore) {
        const timespec now{};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return error;
}

// Whether `path` names a file the program has open (/dev/stdout,
// /dev/fd/3, /proc/self/fd/1): a link through a process's table of open
// files in /proc, which must be written through, never replaced.
bool namesAnOpenFile(const QString& path) {
    QString hop = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(hop);
        if (QFileInfo(info.absolutePath()).canonicalFilePath().startsWith(QLatin1String("/proc/"))) return true;
        if (!info.isSymLink()) return false;
        hop = info.symLinkTarget();
    }
    return false;
}

// A device, a FIFO or an open file: written where it is. `append` for a
// file the program has open, which may already hold its earlier output.
std::optional<QString> writeInPlace(const QString& path, bool append, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    // Opened without waiting: a FIFO that no one reads would otherwise hold
    // the open for ever (and a modem line its carrier). Once open, the
    // writes wait as any writer does, for a reader that is slow.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : 0));
    if (fd < 0) {
        const int error = errno;
        struct stat target;
        if (error == ENXIO && ::stat(QFile::encodeName(path).constData(), &target) == 0 && S_ISFIFO(target.st_mode)) {
            return QStringLiteral(
                "Nikt nie czyta z tego potoku (FIFO): uruchom najpierw program, który go czyta, albo wybierz "
                "zwykły plik.");
        }
        return reasonFor(error, folder, true);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    int error = flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? errno : 0;
    if (error == 0) error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) return reasonFor(error, folder, true);
    return std::nullopt;
}

// The temporary file takes the owner, the group and the permissions of
// the file it replaces, as far as we may give them: 0, or the error.
int keepOwnerAndMode(int fd, const struct stat& replaced) {
    if (replaced.st_uid != geteuid() || replaced.st_gid != getegid()) {
        // Root keeps both; a user keeps a group of theirs. Another owner
        // for a user was refused before anything was written.
        if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0 && replaced.st_uid != geteuid()) return errno;
    }
    if (::fchmod(fd, replaced.st_mode & 0777) != 0) return errno;
    return 0;
}

// A regular file, new (`replaced` null) or replacing `replaced`: whole or
// not at all.
std::optional<QString> replaceWhole(const QString& path, const struct stat* replaced, const QByteArray& bytes) {
    // Where the temporary file goes: beside the file a link points to.
    const QFileInfo target(path);
    const QString folder =
        QFileInfo(target.exists() ? target.canonicalFilePath() : target.absoluteFilePath()).absolutePath();
    struct stat folderStat;
    if (::stat(QFile::encodeName(folder).constData(), &folderStat) != 0) return reasonFor(errno, folder);
    if (!S_ISDIR(folderStat.st_mode)) return reasonFor(ENOTDIR, folder);
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        return reasonFor(errno, folder);
    }

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        if (error != 0) return reasonFor(error, folder);
        return QString::fromStdString(trText("SaveFile", "Nie można utworzyć pliku w folderze %1: %2"))
            .arg(folder, file.errorString());
    }
    // Written on the temporary file's descriptor rather than through the
    // device's buffer, so that every write is checked, the last one too,
    // and its error code tells the reason.
    const int fd = file.handle();
    int error = writeAll(fd, bytes);
    if (error == 0 && replaced) error = keepOwnerAndMode(fd, *replaced);
    // A disk that takes the data late (full, or failing) says so here,
    // before the old file is gone.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (error != 0) {
        file.cancelWriting();  // and the temporary file goes with `file`
        return reasonFor(error, folder);
    }
    if (!file.commit())
        return QString::fromStdString(trText("SaveFile", "Nie można zastąpić pliku: %1")).arg(file.errorString());
    return std::nullopt;
}

}  // namespace

std::optional<QString> saveFile(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (path.isEmpty()) return QString::fromStdString(trText("SaveFile", "Nie podano nazwy pliku."));
    struct stat target;
    if (::stat(QFile::encodeName(path).constData(), &target) != 0) {
        // A new file, unless the path itself is broken.
        if (errno != ENOENT) return reasonFor(errno, folder);
        return replaceWhole(path, nullptr, bytes);
    }
    if (S_ISDIR(target.st_mode)) return reasonFor(EISDIR, folder);
    if (!S_ISREG(target.st_mode)) return writeInPlace(path, false, bytes);
    if (namesAnOpenFile(path)) return writeInPlace(path, true, bytes);
    if (target.st_uid != geteuid() && geteuid() != 0) {
        return QString::fromStdString(
            trText("SaveFile", "Plik należy do innego użytkownika: zapisz go pod inną nazwą albo w innym folderze."));
    }
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0) {
        if (errno == EROFS) return reasonFor(EROFS, folder);
        return QString::fromStdString(
            trText("SaveFile", "Plik jest tylko do odczytu: zapisz go pod inną nazwą albo zmień jego uprawnienia."));
    }
    return replaceWhole(path, &target, bytes);
}

std::optional<QString> saveFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!write(buffer))
            return QString::fromStdString(trText("SaveFile", "Nie udało się przygotować zawartości pliku."));
    }
    return saveFile(path, bytes);
}

QString saveFailedCaptionText() { return QString::fromStdString(trText("SaveFile", saveFailedCaption)); }

QString saveFailedText(const QString& path, const QString& reason) {
    return QString::fromStdString(trText("SaveFile", "Nie można zapisać pliku\n%1\n%2")).arg(path, reason);
}

}  // namespace kalmerostin
