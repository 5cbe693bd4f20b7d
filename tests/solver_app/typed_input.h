#pragma once
// The dialog's input as a person gives it: a function chosen from the combo
// box, the three edits typed over, "Auto" ticked or cleared.

#include <QCheckBox>
#include <QString>

#include "function_box.h"
#include "qt_solver_window.h"
#include "typing.h"

namespace kalmerostin::test {

// `function` counts from 1 as the combo box's items do (the five, then own ones).
inline void typeInput(const SolverControls& c, int function, const QString& start, const QString& end,
                      const QString& precision, bool autoRun) {
    c.function->setCurrentIndex(function - 1);
    typeInto(c.start, start);
    typeInto(c.end, end);
    typeInto(c.precision, precision);
    c.autoRun->setChecked(autoRun);
}

}  // namespace kalmerostin::test
