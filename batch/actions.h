#pragma once
// What a batch session does, one action at a time: a user's input to the
// main dialog (typing into an edit, choosing a function, ticking "Auto",
// pressing a button, starting over) or a look at the solver state. The same actions come
// from the command line (--start 0) and from a script line (start 0).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "memory_window.h"

namespace kalmerostin::batch {

enum class ActionKind { Function, Start, End, Precision, Auto, Apply, Compute, StartOver, State };

struct Action {
    ActionKind kind = ActionKind::State;
    std::string text;  // Start, End, Precision: the edit's whole new text, verbatim
    int item = 0;      // Function: the combo box item, 0 to 4
    bool on = false;   // Auto: ticked
};

struct ActionInfo {
    std::string_view name;       // "function": --function on the command line
    std::string_view valueHelp;  // "K", "TEXT", "on|off"; empty: takes no value
    std::string_view help;
    std::string_view example;  // a value, or empty
};

// Every action, in the order the help lists them.
std::span<const ActionInfo> actionTable();

// The action with this name, or nullptr.
const ActionInfo* findAction(std::string_view name);

// Builds the action named `name` from its value (none when the command line
// or the line ended after the name). Gives nothing and sets `error` to a
// short reason, without the action's name, when the value is missing, stray
// or out of range, or the name is unknown.
std::optional<Action> makeAction(std::string_view name, std::optional<std::string_view> value, std::string& error);

// The actions of a script, one a line: the name, then after one blank the
// value, verbatim to the end of the line. Blank lines and lines starting
// with # are skipped. Gives nothing and fills `error` at the first bad line.
struct ScriptError {
    std::size_t line = 0;  // counted from 1
    std::string what;      // "name: reason", or "unknown action ..."
};
std::optional<std::vector<Action>> parseScript(std::string_view script, ScriptError& error);

// Does to the dialog what the action does: types, chooses, ticks, presses
// or starts over. A look at the solver state changes nothing.
void perform(MemoryDialog& dialog, const Action& action);

}  // namespace kalmerostin::batch
