#pragma once
// Where the expressions of own functions are remembered between runs: the
// user's settings, under names that every screen-mode build shares.

#include <QStringList>

namespace kalmerostin {

// Newest first; empty when nothing was remembered yet.
QStringList rememberedExpressions();

// Puts `text` first in the remembered list (see rememberExpression).
void rememberExpressionUsed(const QString& text);

}  // namespace kalmerostin
