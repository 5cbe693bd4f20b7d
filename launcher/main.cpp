#include "launcher_app.h"

int main(int argc, char* argv[]) {
    kalmerostin::launcher::CLauncherApp app(argc, argv);
    app.initInstance();
    return 0;
}
