#include "launcher_app.h"

#include "icon.h"
#include "kalmerostin_identity.h"
#include "language.h"
#include "launcher_dialog.h"
#include "qt_start.h"

namespace kalmerostin::launcher {

CLauncherApp::CLauncherApp(int& argc, char** argv) : QApplication(argc, argv) {
    qtStarted();
    // The same name and desktop file name as the six builds, whatever link
    // we were started through: the name becomes our windows' X11 class and
    // the desktop file name their Wayland app id, and the desktop entry
    // names both, so the launcher and the builds it starts group under it.
    setApplicationName(QString::fromUtf8(identity::windowClass));
    setApplicationVersion(QString::fromUtf8(identity::version));
    setDesktopFileName(QString::fromUtf8(identity::desktopId));
    setWindowIcon(kalmerostinWindowIcon());
    useLanguage(rememberedLanguage());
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
