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

std::string writeRememberedList(const std::vector<std::string>& list) {
    std::string stored;
    for (const std::string& text : list) stored += text + '\n';
    return stored;
}

std::vector<std::string> readRememberedList(std::string_view stored) {
    std::vector<std::string> list;
    // Every expression is one line: the grammar has no line break. A file
    // of nothing but bad lines is read no further than a few screens of
    // them, each parse costing a few microseconds.
    // A last line without its line break is a line too: the file is
    // written whole or not at all, so only a hand leaves one so.
    std::size_t lines = 0;
    for (std::size_t end; list.size() < rememberedExpressionCount && lines < 100 && !stored.empty();
         stored.remove_prefix(std::min(end + 1, stored.size())), ++lines) {
        end = std::min(stored.find('\n'), stored.size());
        std::string_view line = stored.substr(0, end);
        // A file edited on another system may end its lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ExpressionError error;
        const std::optional<Expression> expression = Expression::parse(line, error);
        if (!expression || std::ranges::find(list, expression->text()) != list.end()) continue;
        list.push_back(expression->text());
    }
    return list;
}

}  // namespace kalmerostin
