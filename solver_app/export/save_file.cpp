/*
 * Writes bytes through QSaveFile, so the target file is replaced only at commit. A PNG is encoded
 * in memory first and then takes the same path, and a failure comes back as text.
 */
#include "save_file.h"

#include <QBuffer>
#include <QSaveFile>

namespace kalmerostin {

std::optional<QString> saveFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

std::optional<QString> savePngAtomically(const QString& path, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return QStringLiteral("PNG encoding failed");
    return saveFileAtomically(path, png);
}

QString saveFailedText(const QString& path, const QString& reason) {
    // The two-argument arg fills both markers in one pass, so a path containing %2 stays intact.
    return QStringLiteral("Nie można zapisać pliku\n%1\n%2").arg(path, reason);
}

}  // namespace kalmerostin
