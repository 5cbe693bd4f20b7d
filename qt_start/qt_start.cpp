#include "qt_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kalmerostin {

namespace {

struct Start {
    std::string program;
    std::string advice;
    int status = EXIT_FAILURE;
    QtMessageHandler before = nullptr;
    // The platform plugin's own word on why it failed ("could not connect
    // to display"): its first warning, before Qt's own and the fatal message.
    QString why;
};
Start start;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool platform = context.category && QByteArray(context.category).startsWith("qt.qpa");
    if (type == QtFatalMsg) {
        const QString why = start.why.isEmpty() ? QStringLiteral("no platform plugin could be initialised") : start.why;
        std::fprintf(stderr, "%s: cannot start Qt's platform plugin (%s): %s\n", start.program.c_str(),
                     why.toLocal8Bit().constData(), start.advice.c_str());
        std::fflush(stderr);
        std::_Exit(start.status);
    }
    if (platform && type != QtDebugMsg && start.why.isEmpty()) start.why = message.trimmed();
    if (start.before) start.before(type, context, message);
}

}  // namespace

void sayWhyQtCannotStart(std::string program, std::string advice, int status) {
    // A path to the executable, as argv[0], is named by its file name.
    if (const std::size_t slash = program.rfind('/'); slash != std::string::npos) program.erase(0, slash + 1);
    start.program = std::move(program);
    start.advice = std::move(advice);
    start.status = status;
    start.before = qInstallMessageHandler(onMessage);
}

void qtStarted() {
    qInstallMessageHandler(start.before);
    start = Start{};
}

}  // namespace kalmerostin
