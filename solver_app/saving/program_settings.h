#pragma once
// One value of the program's own settings file, read and written as the
// windows' places are: a file that is no regular one (a FIFO, a device) is
// not touched, and a lock another program holds is waited on for a while,
// not for ever. A text scale or a legend shown is not worth a box: a
// failure is a note on the standard error.

#include <QString>
#include <QVariant>

namespace kalmerostin {

// The program's settings file, beside the remembered expressions.
QString programSettingsPath();

QVariant readSetting(const QString& key, const QVariant& fallback = {});
// An invalid `value` removes the key.
void writeSetting(const QString& key, const QVariant& value);

}  // namespace kalmerostin
