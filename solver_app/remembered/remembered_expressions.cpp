/*
 * Keeps a short list of recent expressions in order.
 */
#include "remembered_expressions.h"

#include <algorithm>

#include "expression.h"

namespace kalmerostin {

std::vector<std::string> rememberExpression(std::vector<std::string> list, std::string_view text) {
    text = trimBlanks(text);
    // Erased before the insert, so a repeated text moves up: {a, b} with b gives {b, a}.
    std::erase(list, text);
    list.insert(list.begin(), std::string(text));
    if (list.size() > rememberedExpressionCount) list.resize(rememberedExpressionCount);
    return list;
}

}  // namespace kalmerostin
