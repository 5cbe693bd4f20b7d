#pragma once
// The main dialog's controls, created in template order on the template's
// rectangles (modes/solver_template.h) in the build's pixels.

#include "qt_solver_window.h"
#include "screen_modes.h"

class QDialog;

namespace kalmerostin {

// Every control of the dialog, with its font, its tooltip and its place;
// the tab order and the stacking are the template's.
SolverControls createControls(QDialog& dialog, const ScreenMode& mode);

// Sets the texts of the controls that carry words, and their tooltips, in
// the interface language: at their creation and after a language switch.
void translateControls(const SolverControls& controls);

}  // namespace kalmerostin
