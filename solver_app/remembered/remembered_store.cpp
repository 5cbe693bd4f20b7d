#include "remembered_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <string>
#include <vector>

#include "kalmerostin_identity.h"
#include "remembered_expressions.h"
#include "save_file.h"
#include "settings_file.h"

#include "translation.h"

namespace kalmerostin {

namespace {

// Ten expressions of at most 256 characters take a few kilobytes; more is
// not read, however large the file has grown.
constexpr qint64 maxStoredBytes = 64 * 1024;

// The list as the file holds it; `reason` set when the file is there
// but was not read.
std::vector<std::string> readStored(const QString& path, std::optional<QString>& reason) {
    const SettingsBytes stored = readSettingsFile(path, maxStoredBytes);
    reason = stored.reason;
    std::string_view text(stored.bytes.constData(), static_cast<std::size_t>(stored.bytes.size()));
    // The line the limit cuts through is no line of the file.
    if (stored.bytes.size() >= maxStoredBytes) text = text.substr(0, text.rfind('\n') + 1);
    return readRememberedList(text);
}

// A save killed in the instant between its new list being whole and its
// taking the list's name leaves that list beside it, under the name and a
// suffix of six letters and digits (QSaveFile's). The folder is the
// program's own and the lock is held, so no other save is under way: the
// next save takes such leftovers away.
void removeLeftovers(const QString& path) {
    const QFileInfo list(path);
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(QRegularExpression::escape(list.fileName()) +
                                                                          QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir folder = list.absoluteDir();
    for (const QFileInfo& file : folder.entryInfoList({list.fileName() + QStringLiteral(".??????")},
                                                      QDir::Files | QDir::Hidden | QDir::System)) {
        if (file.isFile() && !file.isSymLink() && leftover.match(file.fileName()).hasMatch()) {
            QFile::remove(file.absoluteFilePath());
        }
    }
}

}  // namespace

QString rememberedExpressionsPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) return {};
    // The program's, not a build's: the same whatever a build calls itself.
    return QDir(config).filePath(QString::fromUtf8(identity::organisation) + QStringLiteral("/own-functions.txt"));
}

QStringList rememberedExpressions(std::optional<QString>* unread) {
    QStringList list;
    const QString path = rememberedExpressionsPath();
    if (path.isEmpty()) return list;
    std::optional<QString> reason;
    for (const std::string& text : readStored(path, reason)) list << QString::fromStdString(text);
    if (unread) *unread = reason;
    return list;
}

std::optional<QString> rememberExpressionUsed(const QString& text) {
    const QString path = rememberedExpressionsPath();
    if (path.isEmpty()) return QString::fromStdString(trText("SaveFile", "System nie podaje folderu na ustawienia."));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Read, changed and written by one build at a time: two builds saving
    // at once would each write the list it read, and one expression would
    // be lost. A lock left by a build that crashed is taken over.
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (const auto held = takeSettingsLock(lock, lockPath)) return held;
    removeLeftovers(path);
    std::optional<QString> unread;
    const std::vector<std::string> list = readStored(path, unread);
    // What stands there is no list of ours to replace.
    if (unread) return unread;
    return saveFile(path, QByteArray::fromStdString(writeRememberedList(rememberExpression(list, text.toStdString()))));
}

}  // namespace kalmerostin
