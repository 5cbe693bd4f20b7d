// The main program of the 800x600 large-fonts build as its main() starts
// it (the application object, then the dialog run modally), with one of
// two endings for the benchmarks:
//
//   main_dialog               ends after the dialog's first painted frame
//   main_dialog --worked      runs the worked example through the buttons
//                             (function 1 on 0 to 5, precision 0.001,
//                             "Auto"), closes the message box, and ends
//
// The product has no such switches: this program stands in for it.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "first_paint.h"
#include "iteration_list.h"
#include "solver_app.h"
#include "solver_dialog.h"

using namespace kalmerostin;

namespace {

// Presses OK on the message box the converged step opens, as a user would.
void closeMessageBoxes() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->button(QMessageBox::Ok)->click();
    }
    QTimer::singleShot(1, &closeMessageBoxes);
}

void runWorkedExample(CSolverDialog& dialog) {
    const SolverControls& c = dialog.controls();
    c.function->setCurrentIndex(0);
    c.start->setText(QStringLiteral("0"));
    c.end->setText(QStringLiteral("5"));
    c.precision->setText(QStringLiteral("0.001"));
    c.autoRun->setChecked(true);
    c.apply->click();
    closeMessageBoxes();
    c.compute->click();
    if (c.iterationList->count() != 12) {
        std::fprintf(stderr, "main_dialog: the worked example gave %d rows, not 12\n", c.iterationList->count());
        dialog.done(1);
        return;
    }
    dialog.done(0);
}

}  // namespace

int main(int argc, char** argv) {
    const bool worked = argc > 1 && std::strcmp(argv[1], "--worked") == 0;
    CSolverApp app(argc, argv);
    const ScreenMode* mode = findScreenMode("86lf");
    CSolverDialog dialog(*mode);
    bench::ExitAfterFirstPaint exitAfterFirstPaint;
    if (worked) {
        QTimer::singleShot(0, &dialog, [&dialog] { runWorkedExample(dialog); });
    } else {
        dialog.installEventFilter(&exitAfterFirstPaint);
    }
    return dialog.exec();
}
