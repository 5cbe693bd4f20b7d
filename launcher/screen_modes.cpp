#include "screen_modes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>

namespace kalmerostin::launcher {

QString programForMode(const QString& modeText, const QString& baseDir) {
    const QByteArray text = modeText.toUtf8();
    for (const ScreenModeCommand& mode : screenModes) {
        if (text == QByteArrayView(mode.label.data(), qsizetype(mode.label.size())))
            return QDir(baseDir).filePath(
                QString::fromUtf8(mode.commandLine.data(), qsizetype(mode.commandLine.size())));
    }
    return {};
}

}  // namespace kalmerostin::launcher
