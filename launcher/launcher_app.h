#pragma once
// The launcher's application object: it runs the launcher dialog modally and
// then lets the process end; there is no main window beyond that dialog.

#include <QApplication>

namespace kalmerostin::launcher {

class CLauncherApp : public QApplication {
    Q_OBJECT

public:
    CLauncherApp(int& argc, char** argv);

    // Runs the dialog until it closes; the process then ends.
    void initInstance();
};

}  // namespace kalmerostin::launcher
