/*
 * Encodes an image as PNG straight into the device that saveFile supplies.
 */
#include "png_file.h"

#include "save_file.h"

namespace kalmerostin {

std::optional<QString> savePng(const QString& path, const QImage& image) {
    return saveFile(path, [&](QIODevice& device) { return image.save(&device, "PNG"); });
}

}  // namespace kalmerostin
