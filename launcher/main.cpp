/*
 * Makes the application object only after the Qt start check, then blocks in the dialog and
 * returns 0 once it closes.
 */
#include <cstdlib>

#include "launcher_app.h"
#include "qt_start.h"

int main(int argc, char* argv[]) {
    kalmerostin::sayWhyQtCannotStart(argc > 0 ? argv[0] : "Kalmerostin_Start",
                                     "start it on a desktop, or name its display in DISPLAY", EXIT_FAILURE);
    kalmerostin::launcher::CLauncherApp app(argc, argv);
    app.initInstance();
    return 0;
}
