// Linked into every QtTest suite: its settings (the remembered expressions,
// the language, the windows' places) go to a folder of its own, made when
// the application object is and removed at exit, whether the suite runs
// under CTest or by hand. The user's own settings stay untouched, and no
// run of a suite sees what an earlier one left. A suite that reads its
// settings files points XDG_CONFIG_HOME at a folder it knows instead.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

void usePrivateSettings() {
    static QTemporaryDir folder;
    if (!folder.isValid()) qFatal("no temporary folder for the settings: %s", qPrintable(folder.errorString()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(usePrivateSettings)
