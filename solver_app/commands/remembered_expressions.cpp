/*
 * Puts the trimmed text at the front of a list, which is cut from the back once over its limit.
 */
#include "remembered_expressions.h"

#include <algorithm>

namespace kalmerostin {

std::vector<std::string> rememberExpression(std::vector<std::string> list, std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // Erasing before the insert makes a repeated text move, not double: {a, b} with " b " gives
    // {b, a}.
    std::erase(list, text);
    list.insert(list.begin(), std::string(text));
    if (list.size() > rememberedExpressionCount) list.resize(rememberedExpressionCount);
    return list;
}

}  // namespace kalmerostin
