/*
 * Turns the text of a batch session, from script lines or command-line options, into Action values
 * and later carries them out on a dialog held in memory. An action's name is looked up in one
 * table, and its position there gives the kind. parseScript cuts a line into name and value,
 * counts the action with countAction and builds it with makeAction, stopping at the first fault.
 * Building changes the caller's FunctionCatalogue, so actions have to be made in the order they
 * will run. perform then maps a finished action to a dialog call.
 */
#include "actions.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "builtin_functions.h"
#include "expression.h"
#include "methods.h"
#include "translation.h"
#include "utf8_text.h"

namespace kalmerostin::batch {

namespace {

// The order of the rows matters twice: the help lists the actions in it, and kinds below is read
// by the same index. A new action needs a row here and its kind at the same place there.
constexpr std::array<ActionInfo, 12> actions = {{
    {"function", "K", "choose item K of the function combo box (1 to 5, own functions 6 on)", "1"},
    {"expression", "TEXT", "add the own function f(x) = TEXT and choose it (\"Własna funkcja...\")", "'x^3-2*x-5'"},
    {"start", "TEXT", "type TEXT into the start edit (\"Początek\")", "0"},
    {"end", "TEXT", "type TEXT into the end edit (\"Koniec\")", "5"},
    {"precision", "TEXT", "type TEXT into the precision edit (\"Precyzja\")", "0.001"},
    {"auto", "on|off", "tick or clear the \"Auto\" check box", "on"},
    // Two lines of the help: one would run far past the others.
    {"method", "NAME",
     "choose the method for the next \"Zatwierdź\", as the window menu's\n"
     "      \"Metoda\" does: regula-falsi (the default), illinois, pegasus,\n"
     "      anderson-bjorck, bisection or itp, or the menu's name for it\n"
     "      in any case, with or without diacritics (\"Bisekcja\")",
     "illinois"},
    {"apply", "", "press \"Zatwierdź\": plot the function, set the bracket", ""},
    {"compute", "", "press \"Licz\": run the steps", ""},
    {"start-over", "", "choose \"Od nowa\": wipe the plot and the list, empty the labels, start afresh", ""},
    {"scan", "",
     "choose \"Znajdź zera...\": scan the interval of the edits for zeros, poles\n"
     "      and touching zeros, and print what it finds",
     ""},
    {"state", "", "print the solver state", ""},
}};

// kinds[i] is the kind of actions[i]: "method" is row 6 counted from 0, and kinds[6] is
// ActionKind::Method.
constexpr ActionKind kinds[] = {ActionKind::Function,  ActionKind::Expression, ActionKind::Start,  ActionKind::End,
                                ActionKind::Precision, ActionKind::Auto,       ActionKind::Method, ActionKind::Apply,
                                ActionKind::Compute,   ActionKind::StartOver,  ActionKind::Scan,   ActionKind::State};
// Catches a row added to one array and not to the other. Two rows swapped in one array alone would
// still compile, and names would then give the wrong kinds.
static_assert(std::size(kinds) == actions.size());

// Line ends are not blanks here: parseScript cuts them off before it looks for blanks.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// What the user gave, quoted in a message: a short excerpt of it.
std::string inQuotes(std::string_view s) { return "\"" + excerpt(s, 60) + "\""; }

// What the numbers up to `count` are: "(the five built-in functions; each
// --expression adds an own one, from 6 on)", "(1 to 5 built in, 6 to 7 own)".
std::string functionNumbers(int count) {
    // No own function yet, so the highest number is that of the last built-in one and the message
    // tells how to get more.
    if (count == functionCount) {
        return fillIn(
            trText("Batch", "(pięć funkcji wbudowanych; każde wcześniejsze --expression dodaje własną, od %1)"),
            {std::to_string(functionCount + 1)});
    }
    // With five built-in functions, a count of 6 gives "6" and a count of 7 gives "6–7".
    const std::string own =
        count == functionCount + 1
            ? std::to_string(count)
            : fillIn(trText("Batch", "%1–%2"), {std::to_string(functionCount + 1), std::to_string(count)});
    return fillIn(trText("Batch", "(1–%1 wbudowane, %2 własne)"), {std::to_string(functionCount), own});
}

}  // namespace

std::span<const ActionInfo> actionTable() { return actions; }

// An exact match, case included. The pointer leads into the actions array itself, which lets
// callers subtract the array's start to get the row's index.
const ActionInfo* findAction(std::string_view name) {
    const auto it = std::find_if(actions.begin(), actions.end(), [&](const ActionInfo& a) { return a.name == name; });
    return it == actions.end() ? nullptr : &*it;
}

// Looks up the row, then checks the value by its kind. The catalogue is changed only after an
// expression has parsed, so a refused action leaves it as it was.
std::optional<Action> makeAction(std::string_view name, std::optional<std::string_view> value, std::string& error,
                                 FunctionCatalogue& functions) {
    const ActionInfo* info = findAction(name);
    if (!info) {
        error = fillIn(trText("Batch", "nieznana akcja %1"), {inQuotes(name)});
        return std::nullopt;
    }
    Action action;
    // info points into actions, so the difference is its row number: 2 for "start", where kinds
    // has ActionKind::Start.
    action.kind = kinds[info - actions.data()];

    if (info->valueHelp.empty()) {
        // Blanks after a button's name are harmless; anything else is a
        // mistake worth reporting rather than ignoring.
        if (value && !trimBlanks(*value).empty()) {
            error = fillIn(trText("Batch", "nie przyjmuje wartości, podano %1"), {inQuotes(*value)});
            return std::nullopt;
        }
        return action;
    }
    // An absent value is refused but an empty one is not: --start '' goes on and empties the edit.
    if (!value) {
        error = fillIn(trText("Batch", "brak wartości %1"), {info->valueHelp});
        return std::nullopt;
    }

    switch (action.kind) {
        case ActionKind::Function: {
            const std::string_view k = trimBlanks(*value);
            int number = 0;
            const auto r = std::from_chars(k.data(), k.data() + k.size(), number);
            // The whole text has to be a plain number: "3x" stops from_chars early, "07" fails on
            // its leading zero, "-1" on the range, and a number too big for int sets ec. The test
            // for an empty text comes first because k[0] needs a character.
            if (k.empty() || k[0] == '0' || r.ec != std::errc{} || r.ptr != k.data() + k.size() || number < 1 ||
                number > functions.size()) {
                error = fillIn(trText("Batch", "numer funkcji %1 nie jest od 1 do %2 %3"),
                               {inQuotes(*value), std::to_string(functions.size()), functionNumbers(functions.size())});
                return std::nullopt;
            }
            // The user counts from 1, the combo box from 0: function 1 becomes item 0.
            action.item = number - 1;
            return action;
        }
        case ActionKind::Expression: {
            ExpressionError why;
            std::optional<Expression> expression = Expression::parse(*value, why);
            if (!expression) {
                error = describe(why);
                return std::nullopt;
            }
            // The combo box as the actions after this one will find it.
            bool added = false;
            // Called before the move below, while expression still holds its value. Whether the
            // item is new makes no difference here, so added is not read afterwards.
            functions.add(*expression, added);
            action.expression = std::move(expression);
            return action;
        }
        case ActionKind::Auto: {
            const std::string_view v = trimBlanks(*value);
            if (v != "on" && v != "off") {
                error = fillIn(trText("Batch", "oczekiwano on albo off, podano %1"), {inQuotes(*value)});
                return std::nullopt;
            }
            action.on = v == "on";
            return action;
        }
        case ActionKind::Method: {
            const auto method = methodNamed(trimBlanks(*value));
            if (!method) {
                std::string ids;
                // Joined from allMethods, so a new method shows up in the message by itself.
                for (const Method m : allMethods) ids += (ids.empty() ? "" : ", ") + std::string(methodId(m));
                error = fillIn(trText("Batch", "nieznana metoda %1 (jedna z: %2 albo tak, jak ją nazywa menu okna)"),
                               {inQuotes(*value), ids});
                return std::nullopt;
            }
            action.method = *method;
            return action;
        }
        // Start, End and Precision come here; the kinds without a value have already returned
        // above.
        default:
            // What the user typed, blanks and all: the data exchange decides
            // whether it is a number.
            action.text = std::string(*value);
            return action;
    }
}

// info has to be a row of the table itself, as findAction gives it, and not a copy: its address is
// turned into an index.
std::optional<std::string> countAction(SessionSize& size, const ActionInfo& info) {
    const ActionKind kind = kinds[&info - actions.data()];
    // Raised first, compared after: with a limit of 100000 the 100000th action passes and the next
    // is refused. The counter stays raised after a refusal.
    if (++size.actions > maxActions) {
        return fillIn(trText("Batch", "więcej niż %1 akcji w jednej sesji: podziel ją na kilka"),
                      {std::to_string(maxActions)});
    }
    // The && keeps this counter for expressions alone, since ++ does not run for other kinds. An
    // expression counts in both totals.
    if (kind == ActionKind::Expression && ++size.expressions > maxExpressions) {
        return fillIn(trText("Batch", "więcej niż %1 funkcji własnych w jednej sesji: podziel ją na kilka"),
                      {std::to_string(maxExpressions)});
    }
    return std::nullopt;
}

// The catalogue is dropped at the end; the actions carry the expressions and item numbers they
// need.
std::optional<std::vector<Action>> parseScript(std::string_view script, ScriptError& error) {
    FunctionCatalogue functions;
    return parseScript(script, error, functions);
}

// Starts the count at zero. A caller that reads several scripts for one session needs the overload
// below with a shared size.
std::optional<std::vector<Action>> parseScript(std::string_view script, ScriptError& error,
                                               FunctionCatalogue& functions) {
    SessionSize size;
    return parseScript(script, error, functions, size);
}

std::optional<std::vector<Action>> parseScript(std::string_view script, ScriptError& error,
                                               FunctionCatalogue& functions, SessionSize& size) {
    std::vector<Action> result;
    // Editors on some systems begin a UTF-8 file with a byte-order mark:
    // it is no part of the first action's name.
    if (script.starts_with("\xEF\xBB\xBF")) script.remove_prefix(3);
    // Skipped lines are counted too, so the number in an error matches the one an editor shows.
    std::size_t lineNumber = 0;
    while (!script.empty()) {
        ++lineNumber;
        const std::size_t newline = script.find('\n');
        // Without a newline find gives npos, and substr then takes the rest of the script as the
        // last line.
        std::string_view line = script.substr(0, newline);
        // Moves past the newline, so a script that ends in one has no extra empty line after it.
        // At least one character goes each turn, which ends the loop.
        script.remove_prefix(newline == std::string_view::npos ? script.size() : newline + 1);
        // A script saved with CRLF line ends means the same as one with LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::size_t pos = 0;
        while (pos < line.size() && isBlank(line[pos])) ++pos;
        // A # starts a comment only as the first character that is not a blank; further on it
        // belongs to the name or the value.
        if (pos == line.size() || line[pos] == '#') continue;

        std::size_t nameEnd = pos;
        while (nameEnd < line.size() && !isBlank(line[nameEnd])) ++nameEnd;
        const std::string_view name = line.substr(pos, nameEnd - pos);
        // Stays without a value when the line ends right after the name. "start" is then refused,
        // while "start " with its blank has an empty value and empties the edit.
        std::optional<std::string_view> value;
        if (nameEnd < line.size()) {
            // findAction is asked first so that an unknown name falls through to its own message
            // below. After an action without a value a tab is let through, and makeAction ignores
            // it.
            if (line[nameEnd] != ' ' && findAction(name) && !findAction(name)->valueHelp.empty()) {
                error = {lineNumber,
                         fillIn(trText("Batch", "%1: wartość ma stać po jednej spacji, nie po tabulatorze"), {name})};
                return std::nullopt;
            }
            // Drops exactly one character, so "start  5" with two blanks types " 5".
            value = line.substr(nameEnd + 1);
        }

        const ActionInfo* info = findAction(name);
        if (!info) {
            error = {lineNumber, fillIn(trText("Batch", "nieznana akcja %1"), {inQuotes(name)})};
            return std::nullopt;
        }
        // Counted before it is made: an expression's parser is the cost.
        if (auto tooMany = countAction(size, *info)) {
            error = {lineNumber, std::string(name) + ": " + *tooMany};
            return std::nullopt;
        }
        std::string reason;
        auto action = makeAction(name, value, reason, functions);
        if (!action) {
            error = {lineNumber, std::string(name) + ": " + reason};
            return std::nullopt;
        }
        result.push_back(std::move(*action));
    }
    return result;
}

// Takes the action as makeAction built it. The expression, for instance, is dereferenced without a
// test, so an Action put together by hand has to fill the field of its kind.
void perform(MemoryDialog& dialog, const Action& action) {
    switch (action.kind) {
        case ActionKind::Function: dialog.window.chooseFunction(action.item); break;
        case ActionKind::Expression: dialog.commands.addOwnFunction(*action.expression); break;
        case ActionKind::Start: dialog.window.typeInto(EditId::Start, action.text); break;
        case ActionKind::End: dialog.window.typeInto(EditId::End, action.text); break;
        case ActionKind::Precision: dialog.window.typeInto(EditId::Precision, action.text); break;
        case ActionKind::Auto: dialog.window.tickAuto(action.on); break;
        case ActionKind::Method: dialog.commands.chooseMethod(action.method); break;
        case ActionKind::Apply: dialog.commands.onApply(); break;
        case ActionKind::Compute: dialog.commands.onCompute(); break;
        case ActionKind::StartOver: dialog.commands.onStartOver(); break;
        case ActionKind::Scan: (void)dialog.commands.onScan(); break;
        case ActionKind::State: break;
    }
}

}  // namespace kalmerostin::batch
