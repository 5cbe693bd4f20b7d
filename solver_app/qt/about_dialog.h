#pragma once
// The About box: fixed texts, the icon and one OK button; Enter, Escape
// and the close box end it as in any dialog.

#include <QDialog>

#include "screen_modes.h"

namespace kalmerostin {

class CAboutDialog : public QDialog {
    Q_OBJECT

public:
    // Centred over `parent` when it opens.
    CAboutDialog(const ScreenMode& mode, QWidget* parent);
};

}  // namespace kalmerostin
