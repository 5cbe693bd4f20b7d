#include "solver_app.h"

#include <clocale>
#include <cstdlib>

#include "colour_scheme.h"
#include "icon.h"
#include "kalmerostin_identity.h"
#include "language.h"
#include "qt_start.h"
#include "solver_dialog.h"

namespace kalmerostin {

CSolverApp::CSolverApp(int& argc, char** argv) : QApplication(argc, argv) {
    qtStarted();
    // Qt has just set the C locale from the environment. Our numbers are
    // formatted and read without it; this keeps any C library call that
    // might still look at it from writing a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    setApplicationVersion(QString::fromUtf8(identity::version));
    // Named as the launcher is, so that the windows of every build share its
    // X11 class and Wayland app id and group under the one desktop entry.
    // The captions that show a build's own name take it from the
    // executable's file name instead (QtSolverWindow::applicationTitle).
    setApplicationName(QString::fromUtf8(identity::windowClass));
    setDesktopFileName(QString::fromUtf8(identity::desktopId));
    setWindowIcon(kalmerostinWindowIcon());
    // Polish unless English was chosen in a build or the launcher.
    useLanguage(rememberedLanguage());
    // The windows beside the dialog in the colours last chosen, whichever
    // of them opens first; until a choice, the desktop's.
    useRememberedScheme();
}

int CSolverApp::initInstance(std::string_view modeId) {
    const ScreenMode* mode = findScreenMode(modeId);
    if (mode == nullptr) return EXIT_FAILURE;  // a build configured with a mode we do not know
    CSolverDialog dialog(*mode);
    // Shown, not run modal: a modal dialog would block the presentation,
    // a window of its own (its message boxes are modal over it alone).
    // The program ends with the dialog, as it would leaving exec().
    QObject::connect(&dialog, &QDialog::finished, this, &QCoreApplication::quit);
    dialog.show();
    exec();
    return EXIT_SUCCESS;
}

}  // namespace kalmerostin
