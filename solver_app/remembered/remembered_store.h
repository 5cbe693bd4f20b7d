#pragma once
// Where the expressions of own functions are remembered between runs: a
// file of the user's, one expression a line, which every screen-mode build
// shares ($XDG_CONFIG_HOME/Kalmerostin/own-functions.txt, or under
// ~/.config). It is read as typed input is checked (see readRememberedList)
// and written whole or not at all; builds saving at once take turns, each
// adding to what the one before it wrote.

#include <QString>
#include <QStringList>

#include <optional>

namespace kalmerostin {

// The file; empty where the system gives no place for settings.
QString rememberedExpressionsPath();

// Newest first; empty when nothing was remembered yet, or when what stands
// under the file's name (a FIFO, a folder) was not read: then `unread`,
// if given, gets the reason, in Polish.
QStringList rememberedExpressions(std::optional<QString>* unread = nullptr);

// Puts `text` first in the remembered list (see rememberExpression), as it
// stands in the file now. Nothing on success, else the reason, as saveFile
// gives it, or what holds the lock on the list and what to do.
std::optional<QString> rememberExpressionUsed(const QString& text);

}  // namespace kalmerostin
