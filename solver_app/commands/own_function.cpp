// "Własna funkcja...": a function the user types joins the function combo
// box and is chosen, to be plotted and solved like the five built in.

#include "solver_commands.h"

namespace kalmerostin {

std::optional<ExpressionError> SolverCommands::addOwnFunction(std::string_view text) {
    ExpressionError error;
    std::optional<Expression> expression = Expression::parse(text, error);
    if (!expression) return error;
    bool added = false;
    const int index = catalogue_.add(std::move(*expression), added);
    if (added) window_.addFunctionItem(std::string(catalogue_.label(index)));
    window_.setFunctionSelection(index - 1);
    return std::nullopt;
}

}  // namespace kalmerostin
