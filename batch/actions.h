#pragma once
// What a batch session does, one action at a time: a user's input to the
// main dialog (typing into an edit, choosing a function, ticking "Auto",
// choosing a method in the window menu, pressing a button, starting over,
// scanning for zeros) or a look at the solver state. The same actions come from the command line
// (--start 0) and from a script line (start 0).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "expression.h"
#include "function_catalogue.h"
#include "memory_window.h"
#include "methods.h"

namespace kalmerostin::batch {

enum class ActionKind {
    Function,
    Expression,
    Start,
    End,
    Precision,
    Auto,
    Method,
    Apply,
    Compute,
    StartOver,
    Scan,
    State
};

struct Action {
    ActionKind kind = ActionKind::State;
    std::string text;                      // Start, End, Precision: the edit's whole new text, verbatim
    std::optional<Expression> expression;  // Expression: read once, when the action was made
    int item = 0;                          // Function: the combo box item, from 0
    bool on = false;                       // Auto: ticked
    Method method = Method::RegulaFalsi;   // Method
};

struct ActionInfo {
    std::string_view name;       // "function": --function on the command line
    std::string_view valueHelp;  // "K", "TEXT", "on|off", "NAME"; empty: takes no value
    std::string_view help;
    std::string_view example;  // a value, or empty
};

// A session is held whole in memory before it runs, and its list as it
// runs: beyond these it is no session a person or a program writes, and
// is refused rather than let fill the memory. An own function costs a
// parser of some kilobytes; a row, its text and its step.
inline constexpr std::size_t maxActions = 100'000;
inline constexpr std::size_t maxExpressions = 10'000;  // expression actions
inline constexpr std::size_t maxListRows = 10'000;

// The actions of a session so far, against maxActions and maxExpressions.
struct SessionSize {
    std::size_t actions = 0;
    std::size_t expressions = 0;
};

// Counts an action of `info` into `size`: nothing, or why it is one too
// many ("more than 100000 actions ...").
std::optional<std::string> countAction(SessionSize& size, const ActionInfo& info);

// Every action, in the order the help lists them.
std::span<const ActionInfo> actionTable();

// The action with this name, or nullptr.
const ActionInfo* findAction(std::string_view name);

// Builds the action named `name` from its value (none when the command line
// or the line ended after the name). Gives nothing and sets `error` to a
// short reason, without the action's name, when the value is missing, stray
// or out of range (an expression that does not parse among them), or the
// name is unknown. `functions` is the function combo box as the actions
// before this one leave it: a function is chosen among its items, and an
// expression adds its own.
std::optional<Action> makeAction(std::string_view name, std::optional<std::string_view> value, std::string& error,
                                 FunctionCatalogue& functions);

// The actions of a script, one a line: the name, then after one blank the
// value, verbatim to the end of the line. Blank lines and lines starting
// with # are skipped, and so is a byte-order mark at the start. Gives
// nothing and fills `error` at the first bad line, the first beyond the
// limits among them, counted on from `size`.
struct ScriptError {
    std::size_t line = 0;  // counted from 1
    std::string what;      // "name: reason", or "unknown action ..."
};
std::optional<std::vector<Action>> parseScript(std::string_view script, ScriptError& error,
                                               FunctionCatalogue& functions, SessionSize& size);
std::optional<std::vector<Action>> parseScript(std::string_view script, ScriptError& error,
                                               FunctionCatalogue& functions);
// The same for a script that starts on a freshly opened dialog.
std::optional<std::vector<Action>> parseScript(std::string_view script, ScriptError& error);

// Does to the dialog what the action does: types, chooses, ticks, presses,
// starts over or scans. A look at the solver state changes nothing.
void perform(MemoryDialog& dialog, const Action& action);

}  // namespace kalmerostin::batch
