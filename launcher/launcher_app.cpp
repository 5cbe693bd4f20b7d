#include "launcher_app.h"

#include "icon.h"
#include "launcher_dialog.h"

namespace kalmerostin::launcher {

CLauncherApp::CLauncherApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The application name stays Qt's default, the executable's file name.
    setApplicationVersion(QStringLiteral(KALMEROSTIN_VERSION));
    setDesktopFileName(QStringLiteral(KALMEROSTIN_DESKTOP_ID));
    setWindowIcon(kalmerostinIcon());
}

bool CLauncherApp::initInstance()
{
    // The builds are looked up beside the launcher's executable, not in the
    // current directory: a launcher started from a menu or a terminal in
    // another folder must still start our own builds and never a program
    // that happens to lie under the caller's working directory.
    CLauncherDialog dialog(applicationDirPath());
    dialog.exec();
    return false;
}

}  // namespace kalmerostin::launcher
