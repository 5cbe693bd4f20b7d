// One screen-mode build of the main program: the mode is fixed when it is built.
#include "solver_app.h"

int main(int argc, char* argv[]) {
    kalmerostin::CSolverApp app(argc, argv);
    return app.initInstance(KALMEROSTIN_SCREEN_MODE);
}
