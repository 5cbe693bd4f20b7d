#pragma once
// Saving what a run produced (the step table, the plot picture) so that a
// failed save never leaves a half-written file: the bytes go to a temporary
// file in the same folder, which replaces the target only when complete.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace kalmerostin {

// Nothing on success, else the system's reason.
std::optional<QString> saveFileAtomically(const QString& path, const QByteArray& bytes);
std::optional<QString> savePngAtomically(const QString& path, const QImage& image);

// The message for a failed save: what failed, where and why.
QString saveFailedText(const QString& path, const QString& reason);
inline constexpr char saveFailedCaption[] = "Błąd zapisu";

}  // namespace kalmerostin
