// Remembers each argument in turn, as a build does after "Własna
// funkcja...": several of these at once are builds saving at once.
#include <QString>

#include <cstdio>

#include "remembered_store.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (const auto reason = kalmerostin::rememberExpressionUsed(QString::fromLocal8Bit(argv[i]))) {
            std::fprintf(stderr, "%s\n", qPrintable(*reason));
            return 1;
        }
    }
    return 0;
}
