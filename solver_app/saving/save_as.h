#pragma once
// "Zapisz ..." as every window of the program does it: asks where, adds the
// kind's suffix to a name typed without one (and asks before replacing the
// file that name then meets), writes through the caller's writer, and says
// in a box why a save failed.

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kalmerostin {

struct SaveTarget {
    const char* caption;      // "Zapisz wykres": the file dialog's and the boxes' caption
    const char* defaultName;  // "kalmerostin-wykres.png"
    const char* nameFilter;   // "Obrazy PNG (*.png)"
    const char* suffix;       // "png"
    const char* context;      // the translation context of the three texts above
};

// Asks where to save (caption, suggested path, name filter): a file dialog,
// or what a test puts in its place. Empty for cancelled.
using SavePathAsker = std::function<QString(const QString& caption, const QString& suggested, const QString& filter)>;

// The file dialog over `parent`.
SavePathAsker fileDialogAsker(QWidget& parent);

// Writes the file at `path`; gives why it could not, in Polish.
using SaveWriter = std::function<std::optional<QString>(const QString& path)>;

// Saves `target` into `folder` (the user's last one; empty: the current)
// as the user chooses, boxes over `parent`. Gives the path written, or
// nothing when cancelled or failed.
std::optional<QString> saveAs(QWidget& parent, const SaveTarget& target, const SavePathAsker& ask,
                              const QString& folder, const SaveWriter& write);

}  // namespace kalmerostin
