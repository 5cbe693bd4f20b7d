#pragma once
// A picture saved as a PNG file, whole or not at all (saveFile).

#include <QImage>
#include <QString>

#include <optional>

namespace kalmerostin {

// Nothing on success, else the reason, as saveFile gives it.
std::optional<QString> savePng(const QString& path, const QImage& image);

}  // namespace kalmerostin
