/*
 * Turns a combo box label into its build's path by a linear search of screenModes; whether the
 * program exists is not checked.
 */
#include "screen_modes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>

namespace kalmerostin::launcher {

QString programForMode(const QString& modeText, const QString& baseDir) {
    const QByteArray text = modeText.toUtf8();
    for (const ScreenModeCommand& mode : screenModes) {
        // "800x600 (Large Fonts)" has id 86lf, so the path ends in Kalmerostin_86lf.
        if (text == QByteArrayView(mode.label.data(), qsizetype(mode.label.size())))
            return QDir(baseDir).filePath(QString::fromUtf8(identity::buildFolder) + QLatin1Char('/') +
                                          QString::fromUtf8(identity::name) + QLatin1Char('_') +
                                          QString::fromUtf8(mode.id.data(), qsizetype(mode.id.size())));
    }
    return {};
}

}  // namespace kalmerostin::launcher
