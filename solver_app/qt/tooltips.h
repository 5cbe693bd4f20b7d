#pragma once
// What each control of the main dialog says in its tooltip: what it takes,
// in Polish; the function box's also names the chosen function whole.

#include "qt_solver_window.h"

class QComboBox;

namespace kalmerostin {

// Sets the tooltips in the interface language.
void describeControls(const SolverControls& controls);

// The function box's tooltip, again whenever its choice changes.
void describeChoice(QComboBox& box);

}  // namespace kalmerostin
