#include "program_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

#include "settings_file.h"

namespace kalmerostin {

QString programSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kalmerostin/Kalmerostin.conf");
}

QVariant readSetting(const QString& key, const QVariant& fallback) {
    const QString path = programSettingsPath();
    if (const auto reason = irregularSettingsFile(path)) {
        qWarning("%s", qPrintable(*reason));
        return fallback;
    }
    return QSettings(path, QSettings::IniFormat).value(key, fallback);
}

void writeSetting(const QString& key, const QVariant& value) {
    const QString path = programSettingsPath();
    const QString lockPath = path + QStringLiteral(".lock");
    std::optional<QString> reason = irregularSettingsFile(path);
    if (!reason) {
        // QSettings waits for its lock without end: it is tried here first,
        // for a while, and given back just before QSettings takes it. A
        // first setting of a new user: the lock goes beside the file, in a
        // folder made for both.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QLockFile lock(lockPath);
        reason = takeSettingsLock(lock, lockPath);
    }
    if (reason) {
        qWarning("Nie zapamiętano ustawienia %s. %s", qPrintable(key), qPrintable(*reason));
        return;
    }
    QSettings s(path, QSettings::IniFormat);
    if (value.isValid()) {
        s.setValue(key, value);
    } else {
        s.remove(key);
    }
}

}  // namespace kalmerostin
