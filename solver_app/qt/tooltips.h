#pragma once
// What each control of the main dialog says in its tooltip: what it takes,
// in Polish; the function box's also names the chosen function whole.

#include "qt_solver_window.h"

namespace kalmerostin {

void describeControls(const SolverControls& controls);

}  // namespace kalmerostin
