#include "launcher_app.h"

#include <QFileInfo>

#include "icon.h"
#include "launcher_dialog.h"

namespace kalmerostin::launcher {

CLauncherApp::CLauncherApp(int& argc, char** argv) : QApplication(argc, argv) {
    // The executable's own file name, also when started through a link of
    // another name (bin/kalmerostin): the window class then matches the
    // desktop entry's StartupWMClass.
    setApplicationName(QFileInfo(applicationFilePath()).fileName());
    setApplicationVersion(QStringLiteral(KALMEROSTIN_VERSION));
    setDesktopFileName(QStringLiteral(KALMEROSTIN_DESKTOP_ID));
    setWindowIcon(kalmerostinWindowIcon());
}

void CLauncherApp::initInstance() {
    // The builds are looked up beside the launcher's executable, not in the
    // current directory: a launcher started from a menu or a terminal in
    // another folder must still start our own builds and never a program
    // that happens to lie under the caller's working directory.
    CLauncherDialog dialog(applicationDirPath());
    dialog.exec();
}

}  // namespace kalmerostin::launcher
