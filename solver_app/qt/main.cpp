// One screen-mode build of the main program: the mode is fixed when it is built.
#include <cstdlib>

#include "accessible_chart.h"
#include "qt_start.h"
#include "solver_app.h"

int main(int argc, char* argv[]) {
    kalmerostin::sayWhyQtCannotStart(argc > 0 ? argv[0] : KALMEROSTIN_SCREEN_MODE,
                                     "start it on a desktop, or name its display in DISPLAY", EXIT_FAILURE);
    kalmerostin::installAccessibleCharts();
    kalmerostin::CSolverApp app(argc, argv);
    return app.initInstance(KALMEROSTIN_SCREEN_MODE);
}
