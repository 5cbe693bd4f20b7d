#include "remembered_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <string>
#include <vector>

#include "kalmerostin_identity.h"
#include "remembered_expressions.h"
#include "save_file.h"

namespace kalmerostin {

namespace {

// Ten expressions of at most 256 characters take a few kilobytes; more is
// not read, however large the file has grown.
constexpr qint64 maxStoredBytes = 64 * 1024;

std::vector<std::string> readStored(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray stored = file.read(maxStoredBytes);
    return readRememberedList(std::string_view(stored.constData(), static_cast<std::size_t>(stored.size())));
}

}  // namespace

QString rememberedExpressionsPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) return {};
    // The program's, not a build's: the same whatever a build calls itself.
    return QDir(config).filePath(QString::fromUtf8(identity::organisation) + QStringLiteral("/own-functions.txt"));
}

QStringList rememberedExpressions() {
    QStringList list;
    const QString path = rememberedExpressionsPath();
    if (path.isEmpty()) return list;
    for (const std::string& text : readStored(path)) list << QString::fromStdString(text);
    return list;
}

std::optional<QString> rememberExpressionUsed(const QString& text) {
    const QString path = rememberedExpressionsPath();
    if (path.isEmpty()) return QStringLiteral("System nie podaje folderu na ustawienia.");
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Read, changed and written by one build at a time: two builds saving
    // at once would each write the list it read, and one expression would
    // be lost. A lock left by a build that crashed is taken over.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000)) return QStringLiteral("Inna kopia programu trzyma listę wyrażeń zablokowaną.");
    const std::string stored = writeRememberedList(rememberExpression(readStored(path), text.toStdString()));
    return saveFile(path, QByteArray::fromStdString(stored));
}

}  // namespace kalmerostin
