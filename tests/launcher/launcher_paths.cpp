// Prints, one per line, the program the launcher starts for each screen
// mode when its executable lies in the given folder. The install test
// checks that every one of them was installed.

#include <QString>

#include <cstdio>

#include "screen_modes.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <launcher's folder>\n", argv[0]);
        return 2;
    }
    const QString baseDir = QString::fromLocal8Bit(argv[1]);
    for (const auto& mode : kalmerostin::launcher::screenModes) {
        const QString label = QString::fromUtf8(mode.label.data(), qsizetype(mode.label.size()));
        std::printf("%s\n", kalmerostin::launcher::programForMode(label, baseDir).toLocal8Bit().constData());
    }
    return 0;
}
