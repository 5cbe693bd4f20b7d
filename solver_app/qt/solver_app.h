#pragma once
// The main program's application object: it runs the main dialog of one
// screen-mode build modally, and the process ends when the dialog closes.

#include <QApplication>

#include <string_view>

namespace kalmerostin {

class CSolverApp : public QApplication {
    Q_OBJECT

public:
    CSolverApp(int& argc, char** argv);

    // Runs the dialog of the build `modeId` ("86lf") until it is closed;
    // gives the process's exit status.
    int initInstance(std::string_view modeId);
};

}  // namespace kalmerostin
