// kalmerostin-batch: replays a session of the main dialog without a display
// and prints its trace. The whole command line, scripts included, is read
// before the first action runs, so a mistake anywhere prints no half trace.

#include <QApplication>
#include <QFile>
#include <cerrno>
#include <charconv>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "audio_trace.h"
#include "class_tools.h"
#include "comparison.h"
#include "convergence_chart.h"
#include "expression.h"
#include "framed_plot.h"
#include "lab_report_page.h"
#include "language.h"
#include "plot_picture.h"
#include "png_file.h"
#include "qt_start.h"
#include "save_file.h"
#include "session.h"
#include "show_figure.h"
#include "slides.h"
#include "step_table_file.h"
#include "translation.h"
#include "utf8_text.h"

namespace {

using namespace kalmerostin;
using namespace kalmerostin::batch;

// Stands for output that could not be produced: the trace, a file or Qt's start. Bad use has its
// own status, so a calling script can tell a full disk from a mistyped option.
constexpr int exitWriteFailed = 1;
constexpr int exitBadUse = 2;
constexpr std::string_view programFileName = "kalmerostin-batch";

// What the arguments ask for, filled by parseCommandLine and only read after that. The optional
// fields tell an option not given from one given with a value; the checks for options given twice,
// and for options that do not go together, rely on this.
struct CommandLine {
    // Points to the default mode until --mode replaces it, so it is not null once the parse has
    // succeeded.
    const ScreenMode* mode = &defaultScreenMode();
    bool draw = false;
    bool help = false;
    // Files written after the last action.
    std::optional<std::string> pngPath;
    std::optional<std::string> framedPngPath;  // --png-labels
    std::optional<std::string> csvPath;
    std::optional<std::string> xlsxPath;
    std::optional<std::string> convergencePath;
    std::optional<std::string> pdfPath;
    std::optional<std::string> slidesPath;
    std::optional<std::string> figurePath;
    // The figure's size, step (-1: the last) and text scale.
    int figureWidth = 1920;
    int figureHeight = 1080;
    // A user cannot type the -1: --figure-step refuses numbers below 0.
    int figureStep = -1;
    double figureScale = 1;
    std::optional<std::string> audioPath;
    bool describe = false;
    // --compare: the methods the slides and the figure show beside the list's run.
    std::optional<std::vector<Method>> compare;
    // Accepted only together with --compare and --figure, which the parse checks at its end.
    bool overlay = false;  // the figure: the first two runs over one plot
    // In the order they will run, whether they came from a script or from the command line itself.
    std::vector<Action> actions;
    // The tools for a class, which run no session.
    std::optional<std::string> worksheetPath;
    // Stays empty when not given, so that runClassTool can ask for it. A number in it lies from 1
    // to maxStudents.
    std::optional<int> students;
    // Empty means the default of 1, which runClassTool fills in. A typed 1 is kept apart from
    // that, so that --seed beside --check can be refused.
    std::optional<std::uint64_t> seed;
    std::optional<std::string> outDir;
    bool force = false;
    std::optional<std::string> checkPath;
    std::optional<std::string> variantsPath;
    std::optional<std::string> reportPath;
    // One such option is enough, even --force alone. main then goes to runClassTool and starts no
    // session, so a class option without its partner is explained there.
    bool anyClassOption() const {
        return worksheetPath || students || seed || outDir || force || checkPath || variantsPath || reportPath;
    }
    bool anySessionOption() const {
        return draw || modeGiven || pngPath || framedPngPath || csvPath || convergencePath || pdfPath || slidesPath ||
               figurePath || compare || audioPath || describe || !actions.empty();
    }
    // mode cannot tell whether --mode was typed, since it points to the default mode otherwise;
    // this flag can.
    bool modeGiven = false;
};

// What the user gave, quoted in a message: a short excerpt of it.
std::string inQuotes(std::string_view s) { return "\"" + excerpt(s, 60) + "\""; }

// A file's path quoted whole: its folder and its name are what the user
// needs to act on, and the system bounds it (PATH_MAX bytes, so as many
// characters at most).
std::string pathInQuotes(std::string_view s) { return "\"" + excerpt(s, PATH_MAX) + "\""; }

// Joined from the table of modes, so a new mode appears both in the help and in the message about
// an unknown one.
std::string modeList() {
    std::string list;
    for (const ScreenMode& m : screenModes()) list += (list.empty() ? "" : ", ") + std::string(m.id);
    return list;
}

// A script longer than any session a person writes or a program makes is
// a mistake (--script /dev/zero), refused before it fills the memory.
constexpr std::size_t maxScriptBytes = std::size_t{16} << 20;

// The whole of a script file, or of standard input for "-", at most
// maxScriptBytes of it.
std::optional<std::string> readScript(const std::string& path, std::string& error) {
    // A file that is really called - can still be read as ./- instead.
    const bool standardInput = path == "-";
    const std::string name = standardInput ? trText("Batch", "standardowe wejście") : pathInQuotes(path);
    // Opened as binary, so the bytes come through unchanged; parseScript deals with CRLF and a
    // byte-order mark itself.
    std::FILE* file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    if (!file) {
        error = fillIn(trText("Batch", "nie można odczytać %1: %2"), {name, std::strerror(errno)});
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    std::size_t n;
    // Reads until the end or until the text has passed the limit. The size is tested before a
    // read, so at most one buffer of 64 KiB is taken beyond 16 MiB, and an endless source stops
    // there.
    while (text.size() <= maxScriptBytes && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, n);
    }
    // Saved before fclose, which may change errno. An fread that gives 0 can mean the end or an
    // error, and ferror tells them apart.
    const int readError = std::ferror(file) ? errno : 0;
    // Standard input was not opened here and is left open.
    if (!standardInput) std::fclose(file);
    if (readError != 0) {
        error = fillIn(trText("Batch", "nie można odczytać %1: %2"), {name, std::strerror(readError)});
        return std::nullopt;
    }
    // Exactly 16 MiB passes, since the loop then reads once more and finds the end; one byte more
    // is refused.
    if (text.size() > maxScriptBytes) {
        // The shift by 20 turns bytes into MiB, 16 here, so the message follows the constant.
        error = fillIn(trText("Batch", "%1 ma więcej niż %2 MiB: to nie jest skrypt"),
                       {name, std::to_string(maxScriptBytes >> 20)});
        return std::nullopt;
    }
    return text;
}

// The most worksheets one run makes.
constexpr std::uint64_t maxStudents = 999;

// parseCommandLine treats these options alike and then picks the field for the path. Its last
// choice there is --slides without a test, so a name added here needs a branch of its own there
// too.
bool isFileOption(std::string_view arg) {
    return arg == "--png" || arg == "--png-labels" || arg == "--csv" || arg == "--xlsx" || arg == "--convergence-png" ||
           arg == "--pdf" || arg == "--slides" || arg == "--audio" || arg == "--figure";
}

// Whether the argument after `arg` is its value, not an argument of its own.
bool takesValue(std::string_view arg) {
    // languageOf uses the answer to step over values. In "--start --lang" the second word is the
    // text for the edit, and without this step it would be taken for an option.
    if (arg == "--mode" || arg == "--script" || arg == "--lang" || isFileOption(arg)) return true;
    if (arg == "--figure-size" || arg == "--figure-step" || arg == "--figure-scale") return true;
    if (arg == "--worksheet" || arg == "--out" || arg == "--check" || arg == "--variants" || arg == "--report" ||
        arg == "--students" || arg == "--seed") {
        return true;
    }
    // What is left is an action or unknown. "--start" is looked up as "start" and takes a value,
    // "--apply" does not, and an unknown name counts as taking none.
    if (!arg.starts_with("--")) return false;
    const ActionInfo* info = findAction(arg.substr(2));
    return info && !info->valueHelp.empty();
}

// The value of --lang: read before anything else, so that every message,
// those about the rest of the command line too, is in that language.
// Nothing when it is missing, given twice or names no language: the
// parse proper says so.
std::optional<Language> languageOf(std::span<char* const> args) {
    // Holds what the last --lang named, but is given out only when that was the sole one.
    std::optional<Language> found;
    int given = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // parseCommandLine stops at --help as well, so a --lang behind it counts in neither place.
        if (arg == "--help" || arg == "-h") break;
        if (!takesValue(arg)) continue;
        // The last option lacks its value. No --lang can follow it, and the parse reports the
        // fault.
        if (i + 1 >= args.size()) break;
        if (arg == "--lang") {
            // Counted even when the language is unknown, so "--lang xx --lang en" gives nothing
            // rather than English.
            ++given;
            found = languageWithId(args[i + 1]);
        }
        ++i;
    }
    return given == 1 ? found : std::nullopt;
}

// Gives nothing and sets `error` to "where: what" on bad use.
std::optional<CommandLine> parseCommandLine(std::span<char* const> args, std::string& error) {
    CommandLine line;
    // Shared by the scripts and the actions typed as options, so the limits hold for the session
    // as a whole and not for one script at a time.
    SessionSize size;
    bool modeGiven = false;
    bool languageGiven = false;
    // The function combo box as the actions read so far will leave it.
    FunctionCatalogue functions;
    // i moves here and also inside value(), which takes the argument after the current one. arg is
    // fixed at the start of the turn, so messages still name the option after its value has been
    // read.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An option's value is the next argument as it stands, even when it
        // is empty or starts with dashes: it may be what the user typed.
        auto value = [&]() -> std::optional<std::string_view> {
            // Uses up an argument with each call, so a branch calls it once and keeps the result.
            // At the end of the list it gives nothing and i stays where it is.
            if (i + 1 < args.size()) return std::string_view(args[++i]);
            return std::nullopt;
        };
        // Lets a branch set the error and leave in one statement: the nullopt it returns becomes
        // the empty result of the function.
        auto fail = [&](const std::string& what) {
            error = std::string(arg) + ": " + what;
            return std::nullopt;
        };

        if (arg == "--help" || arg == "-h") {
            // The arguments behind --help are not looked at, so a mistake among them goes
            // unreported; one before it has already ended the parse.
            line.help = true;
            return line;
        }
        if (arg == "--draw") {
            line.draw = true;
            continue;
        }
        if (arg == "--describe") {
            line.describe = true;
            continue;
        }
        if (arg == "--mode") {
            const auto id = value();
            if (!id) return fail(fillIn(trText("Batch", "brak wartości %1"), {"ID"}));
            // The flag is tested and not line.mode, which is set from the start.
            if (modeGiven) return fail(trText("Batch", "podano dwa razy: wybierz jeden tryb ekranu"));
            modeGiven = true;
            line.modeGiven = true;
            // Null for an unknown id, but the parse then fails and line is thrown away with it.
            line.mode = findScreenMode(*id);
            if (!line.mode) {
                return fail(
                    fillIn(trText("Batch", "nieznany tryb ekranu %1 (jeden z: %2)"), {inQuotes(*id), modeList()}));
            }
            continue;
        }
        if (arg == "--lang") {
            const auto id = value();
            if (!id) return fail(fillIn(trText("Batch", "brak wartości %1"), {"pl|en"}));
            if (languageGiven) return fail(trText("Batch", "podano dwa razy: wybierz jeden język"));
            languageGiven = true;
            // Checks the name only. The language itself was picked by languageOf and set in main
            // before this parse started, so the messages here are already in it.
            if (!languageWithId(*id)) {
                return fail(fillIn(trText("Batch", "nieznany język %1 (pl albo en)"), {inQuotes(*id)}));
            }
            continue;
        }
        if (isFileOption(arg)) {
            const auto path = value();
            if (!path) return fail(fillIn(trText("Batch", "brak wartości %1"), {"FILE"}));
            if (path->empty()) return fail(trText("Batch", "wartość FILE jest pusta: podaj plik"));
            // The name goes to the system as Qt encodes it, in UTF-8: any
            // other bytes would come back changed and name another file.
            if (QFile::encodeName(QFile::decodeName(QByteArray(path->data(), static_cast<qsizetype>(path->size())))) !=
                QByteArray(path->data(), static_cast<qsizetype>(path->size()))) {
                return fail(fillIn(trText("Batch", "nazwa pliku %1 nie jest poprawnym UTF-8: podaj nazwę w UTF-8"),
                                   {pathInQuotes(*path)}));
            }
            // A reference to the field itself, so that one test for a repeat and one assignment
            // serve nine options. The last branch needs no test, because --slides is the only name
            // isFileOption lets through that is not asked for above it.
            std::optional<std::string>& output = arg == "--png"               ? line.pngPath
                                                 : arg == "--png-labels"      ? line.framedPngPath
                                                 : arg == "--csv"             ? line.csvPath
                                                 : arg == "--xlsx"            ? line.xlsxPath
                                                 : arg == "--convergence-png" ? line.convergencePath
                                                 : arg == "--pdf"             ? line.pdfPath
                                                 : arg == "--figure"          ? line.figurePath
                                                 : arg == "--audio"           ? line.audioPath
                                                                              : line.slidesPath;
            // Neither file would be what the user expects of the other.
            if (output)
                return fail(fillIn(trText("Batch", "podano dwa razy (%1 i %2): wybierz jeden plik"),
                                   {pathInQuotes(*output), pathInQuotes(*path)}));
            output = std::string(*path);
            continue;
        }
        // The three share a branch because they are read alike: the value is taken, parsed as a
        // whole, and then refused or stored.
        if (arg == "--figure-size" || arg == "--figure-step" || arg == "--figure-scale") {
            const auto text = value();
            if (!text)
                return fail(fillIn(trText("Batch", "brak wartości %1"), {arg == "--figure-size"   ? "WxH"
                                                                         : arg == "--figure-step" ? "K"
                                                                                                  : "S"}));
            // sscanf below needs a text that ends in a zero byte. A string_view does not promise
            // one, a std::string does.
            const std::string v(*text);
            if (arg == "--figure-size") {
                const std::optional<QSize> size = parseFigureSize(v);
                if (!size) {
                    return fail(
                        fillIn(trText("Batch", "to nie rozmiar WxH od %1 do %2 pikseli na bok: %3"),
                               {std::to_string(smallestFigureSide), std::to_string(largestFigureSide), inQuotes(v)}));
                }
                line.figureWidth = size->width();
                line.figureHeight = size->height();
            } else if (arg == "--figure-step") {
                int k = 0;
                char rest = 0;
                // The %c catches anything behind the number: "12" fills one field and passes,
                // "12x" fills two and is refused, and an empty text fills none.
                if (std::sscanf(v.c_str(), "%d%c", &k, &rest) != 1 || k < 0) {
                    return fail(fillIn(trText("Batch", "to nie numer kroku (0 to przedział przed krokami): %1"),
                                       {inQuotes(v)}));
                }
                line.figureStep = k;
            } else {
                const std::optional<double> scale = parseFigureScale(v);
                if (!scale) return fail(fillIn(trText("Batch", "to nie skala od 1 do 4: %1"), {inQuotes(v)}));
                line.figureScale = *scale;
            }
            continue;
        }
        // Just noted here; whether --compare and --figure are given too is known only after the
        // last argument.
        if (arg == "--overlay") {
            line.overlay = true;
            continue;
        }
        if (arg == "--compare") {
            const auto text = value();
            if (!text || text->empty())
                return fail(fillIn(trText("Batch", "brak wartości %1"), {"METHOD[,METHOD...]"}));
            if (line.compare) return fail(trText("Batch", "podano dwa razy: wymień wszystkie metody na jednej liście"));
            // Filled in the order typed, with "all" expanded where it stands. The order counts for
            // --overlay, which draws the list's run with the first method named.
            std::vector<Method> methods;
            std::string_view rest = *text;
            // Takes one name a turn. For "illinois, itp" the first turn handles "illinois", the
            // second "itp" with its blank trimmed off.
            while (true) {
                const std::size_t comma = rest.find(',');
                // When no comma is left, substr(0, npos) is the whole rest, so the last name needs
                // no case of its own.
                const std::string_view name = trimBlanks(rest.substr(0, comma));
                if (name == "all") {
                    methods.insert(methods.end(), allMethods.begin(), allMethods.end());
                } else if (const std::optional<Method> m = methodNamed(name)) {
                    methods.push_back(*m);
                } else {
                    std::string ids;
                    for (const Method m : allMethods) ids += (ids.empty() ? "" : ", ") + std::string(methodId(m));
                    return fail(
                        fillIn(trText("Batch", "nieznana metoda %1 (jedna z: %2 albo all)"), {inQuotes(name), ids}));
                }
                // Leaves only after the name was handled, so a list of a single method works too.
                if (comma == std::string_view::npos) break;
                rest = rest.substr(comma + 1);
            }
            line.compare = std::move(methods);
            continue;
        }
        if (arg == "--worksheet" || arg == "--out" || arg == "--check" || arg == "--variants" || arg == "--report") {
            const auto path = value();
            if (!path || path->empty())
                return fail(fillIn(trText("Batch", "brak wartości %1"), {arg == "--out" ? "DIR" : "FILE"}));
            // As with the file options, a reference to the field lets one test for repeats and one
            // assignment serve all five.
            std::optional<std::string>& option = arg == "--worksheet"  ? line.worksheetPath
                                                 : arg == "--out"      ? line.outDir
                                                 : arg == "--check"    ? line.checkPath
                                                 : arg == "--variants" ? line.variantsPath
                                                                       : line.reportPath;
            if (option) return fail(trText("Batch", "podano dwa razy: podaj jedno"));
            option = std::string(*path);
            continue;
        }
        if (arg == "--force") {
            line.force = true;
            continue;
        }
        if (arg == "--students" || arg == "--seed") {
            const auto text = value();
            if (!text) return fail(fillIn(trText("Batch", "brak wartości %1"), {"N"}));
            // Read as unsigned, so from_chars itself refuses "-1" instead of turning it into a
            // huge number.
            std::uint64_t n = 0;
            const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
            // Refuses an empty text, digits followed by something else, as in "12a", and a number
            // beyond 64 bits, which sets ec.
            if (text->empty() || ec != std::errc() || end != text->data() + text->size())
                return fail(fillIn(trText("Batch", "%1 nie jest liczbą całkowitą od 0"), {inQuotes(*text)}));
            if (arg == "--seed") {
                if (line.seed) return fail(trText("Batch", "podano dwa razy"));
                // 0 is a valid seed; of the two options, only --students has a range of its own.
                line.seed = n;
            } else {
                if (line.students) return fail(trText("Batch", "podano dwa razy"));
                // Tested before the cast below: 999 fits an int, but a 64-bit number might not.
                if (n < 1 || n > maxStudents)
                    return fail(fillIn(trText("Batch", "klasa ma od 1 do %1 uczniów"), {std::to_string(maxStudents)}));
                line.students = static_cast<int>(n);
            }
            continue;
        }
        if (arg == "--script") {
            const auto path = value();
            if (!path) return fail(fillIn(trText("Batch", "brak wartości %1"), {"FILE"}));
            if (path->empty()) return fail(trText("Batch", "wartość FILE jest pusta: podaj plik"));
            std::string reason;
            // Read and parsed on the spot, ahead of the arguments behind it, since those may
            // choose own functions that the script adds.
            const auto text = readScript(std::string(*path), reason);
            if (!text) return fail(reason);
            ScriptError bad;
            // functions and size come from the earlier arguments and go on to the later ones. If
            // the script adds the first own function, number 6, then --function 6 is valid after
            // the script and out of range before it.
            auto actions = parseScript(*text, bad, functions, size);
            if (!actions) {
                const std::string file = *path == "-" ? "<stdin>" : std::string(*path);
                // Built without fail, so that the message leads with the file and its line, as in
                // "run.txt:3: ...", and not with --script.
                error = file + ":" + std::to_string(bad.line) + ": " + bad.what;
                return std::nullopt;
            }
            // Added at the place where --script stands, so the actions typed before and after it
            // keep their turn.
            line.actions.insert(line.actions.end(), actions->begin(), actions->end());
            continue;
        }
        // An argument that gets here was not taken as a value by the option before it. "--apply
        // now" ends here with "now", because apply takes none.
        if (!arg.starts_with("--")) {
            error = fillIn(trText("Batch", "nieoczekiwany argument %1: akcje i opcje zaczynają się od --"),
                           {inQuotes(arg)});
            return std::nullopt;
        }
        // Whatever is not an option by now has to be an action: "--start" is looked up as "start".
        const std::string_view name = arg.substr(2);
        const ActionInfo* info = findAction(name);
        if (!info) {
            error = fillIn(trText("Batch", "nieznana akcja %1 (zob. --help)"), {inQuotes(arg)});
            return std::nullopt;
        }
        // Counted before the value is read and before makeAction, which for an expression means
        // building a parser. The script route counts in the same order.
        if (auto tooMany = countAction(size, *info)) return fail(*tooMany);
        std::string reason;
        // value() is called only for an action that takes one; otherwise it would swallow the next
        // option. When the arguments have run out, makeAction gets nothing and supplies the
        // reason.
        auto action = makeAction(name, info->valueHelp.empty() ? std::nullopt : value(), reason, functions);
        if (!action) return fail(reason);
        line.actions.push_back(std::move(*action));
    }
    // Left until the end because the options may come in any order: --compare before --slides is
    // fine.
    if (line.compare && !line.slidesPath && !line.figurePath) {
        error = "--compare: " + trText("Batch", "rysuje w --slides albo --figure, a nie podano żadnego z nich");
        return std::nullopt;
    }
    // An overlay needs runs to lay over each other and a picture to draw them in, so lacking
    // either gives the same message.
    if (line.overlay && (!line.compare || !line.figurePath)) {
        error = "--overlay: " + trText("Batch", "rysuje obliczenia z --compare na jednym wykresie w --figure");
        return std::nullopt;
    }
    return line;
}

// The functions an expression may call, as a list wrapped for the help.
std::string functionNameLines() {
    // lines holds the finished ones, line the one being filled.
    std::string lines, line;
    for (const std::string_view name : ownFunctionNames()) {
        // The 1 is the blank in between. At 66 characters a name of 3 still fits and makes 70,
        // while a name of 4 starts a new line. The indent of two comes on top.
        if (!line.empty() && line.size() + 1 + name.size() > 70) {
            lines += "  " + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + std::string(name);
    }
    // The loop writes a line only when the next name does not fit, so the last one is still
    // waiting here.
    return lines + "  " + line + "\n";
}

// Puts fixed text and generated parts together. The actions, function names, screen modes and
// session limits come from the code and follow a change by themselves. The descriptions of the
// options, the trace and the class tools are typed in, and have to be edited by hand when the
// parse or the output changes.
void printHelp() {
    std::string actionLines;
    for (const ActionInfo& a : actionTable()) {
        // For start this makes "--start TEXT", then the help text on a line of its own indented by
        // six, ending in "; e.g. --start 0".
        std::string synopsis = "--" + std::string(a.name);
        if (!a.valueHelp.empty()) synopsis += " " + std::string(a.valueHelp);
        std::string example = "--" + std::string(a.name);
        if (!a.example.empty()) example += " " + std::string(a.example);
        actionLines += "  " + synopsis + "\n      " + std::string(a.help) + "; e.g. " + example + "\n";
    }
    // The raw string literals are printed as they stand, line breaks and leading blanks included,
    // so their lines cannot be indented along with the code.
    std::cout << "Usage: " << programFileName << R"( [OPTION]... ACTION...
Replays a session of Kalmerostin's main dialog without a display and prints
what happens in it. The dialog starts as a freshly started build has it:
the edits show 0, the range labels are empty, "Auto" is clear and no
function is chosen. Every message box is answered with OK.

Actions, performed in the order given:
)" << actionLines
              << R"(
The value of --start, --end and --precision is the next argument as it
stands, even when empty or starting with a dash: the dialog decides whether
it is a number ("0,001" is not one, and says so).

Own functions. --expression takes a function of x as the dialog's "Własna
funkcja..." does, and its item is chosen: the first own function is number
6, the next 7, and so on (an expression typed again, or one whose label is
that of a built-in function, chooses the item it has). It is written with
the variable x; + - * / and ^ (a power: x^2; -x^2 is -(x^2)); parentheses;
numbers with a decimal point (1.5, 2e-3), whatever the desktop's language;
the constants pi and e; and these functions, each with its argument in
parentheses, min and max of values separated by commas:
)" << functionNameLines()
              << R"(log is the logarithm to base 10, ln the natural one. Multiply with *
(2*x, not 2x). At most )"
              << maxExpressionLength << R"( characters. The function is computed in double
precision; a point where it has no value (sqrt(x) for x < 0) has no pixel
and no sign, and an overflow is an infinity. A text that is no expression is bad use:
its reason is printed (in Polish unless --lang en) with the character where it lies, e.g.
  --expression: Nieznana funkcja „foo” (znak 3)

Options:
  --lang pl|en        the language of the trace's texts, the messages and the
                      files written (default pl, Polish, whatever the
                      desktop's language); numbers keep their decimal point
  --mode ID           the screen-mode build whose geometry and name to use:
                      )"
              << modeList() << R"( (default 86lf)
  --script FILE       perform the actions in FILE (- for standard input), one
                      a line without the dashes, the value after one blank to
                      the end of the line; blank lines and lines starting with
                      # are skipped. May stand among other actions. At most
                      16 MiB.
  --draw              also print every line drawn and rectangle filled
  --describe          after the last action, print the run as a screen
                      reader reads the dialog's plot (a "description" line)
  --png FILE          write the plot area as the dialog shows it after the
                      last action, as a PNG picture
  --png-labels FILE   write the plot as the dialog's "Wykres" box shows it
                      after the last action, with the four range labels
                      around it and the function's label below, as a PNG
                      picture: what the dialog copies and saves. Drawn in the
                      build's font; no display is needed
  --csv FILE          write the steps of the list after the last action as
                      CSV: step,a,b,x,fx,converged,method (the bracket a
                      step started from, its point, the value there, and
                      the method that made it), then width,dx,error,
                      digits,order (|b-a|, |x_k-x_k-1|, |x_k-x*| from the
                      reference zero x*, the correct digits and the
                      empirical order), each empty where undefined: the
                      machine's format, with these column ids, a decimal
                      point and the method's id whatever the language
  --xlsx FILE         write the same steps as an XLSX workbook for a
                      spreadsheet: the header (k, a, b, x, f(x), the
                      method, the five measures) in the language of
                      --lang, in bold and frozen, every number a numeric
                      cell with the value its shortest digits give, the
                      method by its name, empty cells where undefined
  --convergence-png FILE
                      write the convergence chart after the last action as
                      a PNG picture 1920x1080: |f(x_k)| against the step k
                      for the list's run and for each other method run from
                      the applied interval to its own end, as the window
                      "Zbieżność..." shows it with "Porównaj metody" ticked,
                      with a dashed line where each stop test first holds
                      and a title line naming the function, the interval,
                      the precision and the methods
  --pdf FILE          write the lab report after the last action as a PDF
                      file, the pages the dialog's "Drukuj..." prints, on
                      A4: the function, the interval, the precision, the
                      method and today's date beside the plot (drawn as
                      vectors, with its range labels), the steps (k, a, b,
                      x, f(x), with the list's digits) over as many pages as
                      they take, the result, and the convergence chart of
                      the list's run when it has more than one step
  --slides FILE       write the run after the last action as slides, a PDF
                      file of landscape A4 pages, the pages the
                      presentation window's "Zapisz slajdy (PDF)..." saves:
                      a title page (the function, the interval, the
                      precision, the method, the result), an overview
                      (every chord, the step table), then a page a step,
                      the whole interval beside the same step zoomed to
                      where it moves the run, with the step's numbers (k,
                      a, b, x, f(x), |b - a|) in full; a list with no steps
                      is an error
  --figure FILE       write the presentation window's page of one step
                      (caption, plot, panel, legend) as the window's
                      "Zapisz rysunek..." does: a PNG, an SVG (the numbers
                      as text) or a one-page PDF, as the file's suffix says
  --figure-size WxH   its size in pixels (points in the PDF), 16 to 7680 a
                      side; 1920x1080
  --figure-step K     the step shown, 0 for the interval before the steps;
                      the last step unless given
  --figure-scale S    the text's scale, 1 to 4 (the window's 100 % to
                      400 %); 1 unless given
  --audio FILE        write the run after the last action as it sounds in
                      the presentation window (where A plays it and
                      Shift+A saves it), a WAV file of 16-bit stereo at
                      22050 Hz: the curve swept from the interval's start
                      to its end in 3 s, its pitch following f(x), a
                      reedier tone where f(x) < 0, panned with x; a click
                      at the x of every step; after 0.25 s,
                      the last step's bracket as a quieter tone lasting
                      3 s times |b - a| over the interval's width (at least
                      0.03 s); a run with nothing plotted is an error
  --compare METHOD[,METHOD...]
                      draw the slides and the figure as the presentation's
                      comparison does: the list's run beside each METHOD
                      (an id as --method takes, or "all") run afresh from
                      the applied interval, function and precision to its
                      own end, in panels at the same step k; the slides
                      have a page for each step of the longest run
  --overlay           with --compare, the figure draws the list's run and
                      the first METHOD over one plot, each in its colour
                      and line style
  -h, --help          print this help and exit

Limits: a session, scripts and command line together, has at most
)" << maxActions
              << R"( actions, among them at most )" << maxExpressions << R"( --expression, each of which
keeps a parser of its own; a longer one is refused before anything
runs. The list holds at most )"
              << maxListRows << R"( rows (each "compute" adds up to 201;
an "apply" of a new interval and "start-over" empty it): a session that
goes past that stops there, with exit status 2.

Each file option may be given once. A file is written whole or not at all:
when it cannot be (a full disk, a folder that may not be written in), the
file it would replace is left as it was. A device, a FIFO or /dev/stdout
is written where it is (a FIFO that no program reads is refused at once,
exit status 1); a file of another user is not taken over (root keeps its
owner and mode). FILE is used as given, byte for byte: an empty one, or
one not in UTF-8, is bad use.

Output, one event a line, fields separated by one tab:
  row TEXT                       a row appended to the iteration list
  clear                          every row of the list removed
  message CAPTION TEXT           a message box shown
  labels XMIN XMAX YMAX YMIN     the range labels, and then
  edits START END PRECISION      the edits, after the members were written
                                 back to the controls, or the range labels
                                 emptied by start-over
  line X0 Y0 X1 Y1 #rrggbb       (--draw) a line in whole-window pixels, the
                                 first pixel painted, the last one not
  fill X Y W H #rrggbb           (--draw) a solid rectangle
  derivative TEXT                after an apply with the method newton: the
                                 derivative it evaluates, "f'(x) = 3*x^2-2",
                                 or "f'(x): " and why there is no formula
  bracket A B KIND               (--scan) a finding of the scan, one a line in
                                 order of x and nothing else: the bracket
                                 from A to B holds a zero, a pole or a
                                 touching zero (KIND zero, pole or touch);
                                 A < B, each with the digits that read back
                                 to the same float
  note TEXT                      (--scan) after the brackets, what the scan
                                 window says below its list: where the
                                 function has no value or jumps, and where
                                 the scan may have missed zeros
  state NEXTROW PLOTSTATE FUNCTIONCHANGE CURRENTFUNCTION LASTFUNCTION
        BRACKETSTART BRACKETEND APPLIEDSTART APPLIEDEND APPLIEDPRECISION
        ESTIMATE                 the solver state; reals with 9 digits;
                                 plot state 0 none, 1 accepted, 2 a zero at
                                 an end; function change 0 no choice, 1 new
                                 function, 2 the same again; current
                                 function 0 before any choice, last
                                 function 10 then (a fifth own function
                                 is 10 too, once chosen)
  description TEXT               (--describe) the plot in words, as assistive
                                 technology reads it: "f(x) = x*x-4 na
                                 przedziale od 0 do 5; krok 12 z 12; ..."

Example: f(x) = x*x-4 on 0 to 5 with precision 0.001, run to the end:
  )" << programFileName
              << R"( --function 1 --start 0 --end 5 --precision 0.001 \
      --auto on --apply --compute --state
The same run printed as a lab report:
  )" << programFileName
              << R"( --function 1 --start 0 --end 5 --precision 0.001 \
      --auto on --apply --compute --pdf report.pdf
An own function, f(x) = x^3-2*x-5 on 2 to 3 with precision 0.00001:
  )" << programFileName
              << R"( --expression 'x^3-2*x-5' --start 2 --end 3 \
      --precision 0.00001 --auto on --apply --compute
The first example as a script, run with --script FILE:
  function 1
  start 0
  end 5
  precision 0.001
  auto on
  apply
  compute
  state

Where tan has its zeros and poles on 0.5 to 10:
  )" << programFileName
              << R"( --expression 'tan(x)' --start 0.5 --end 10 --precision 0.001 --scan

The cubic by the Illinois repair, with the chart of all six methods:
  )" << programFileName
              << R"( --function 2 --start 0 --end 5 --precision 0.001 \
      --auto on --method illinois --apply --compute \
      --convergence-png chart.png

Worksheets for a class, instead of a session:
  )" << programFileName
              << R"( --worksheet TEMPLATE --students N [--seed S] --out DIR [--force]
      makes a worksheet per student from TEMPLATE, each with its own
      numbers: DIR/student-NN.pdf (the function with its parameters
      filled in, the interval, the precision, the method, the plot
      without the steps, an empty table of the asked columns and steps,
      a name field), DIR/key.pdf (every student's table filled in),
      DIR/variants.csv (student,function,start,end,precision,method,
      steps, the parameters, the columns and their tolerances) and
      DIR/key.csv (student,step and the asked columns, as the students
      hand them in). The same seed (default 1) gives the same sheets. A
      file of an earlier run in DIR is replaced only with --force.
      TEMPLATE holds one KEY = VALUE a line, # starting a comment:
        function = a*x^3-b*x-5     f(x), with parameters
        a = 1..3 step 1            a parameter: one letter other than x
        b = 1..4 step 0.5          and e, a value or LOW..HIGH step H
        start = 2
        end = 3
        precision = 0.0001
        method = regula-falsi      as --method takes it (default)
        steps = 3                  1 to 30
        columns = a, b, x, fx, moved
        tolerance.x = 0.0001       optional: a, b, x within 0.0001 and
        tolerance.fx = 4 digits    fx to 4 significant digits by default
      Each student gets a variant whose interval has a sign change and
      whose steps each replace one end of the bracket (a or b, the
      column moved) without meeting the precision; a template with no
      such variant is refused with the reason.
  )" << programFileName
              << R"( --check ANSWERS --variants DIR/variants.csv [--report FILE]
      grades ANSWERS, a CSV file like key.csv (commas, or semicolons with
      decimal commas, as a spreadsheet saves it; XLSX is not read), each
      entry against the run of that student's variant, and prints
        wrong STUDENT STEP COLUMN GIVEN EXPECTED KIND
                              an entry out of its tolerance; KIND the
                              likely mistake: wrong-end, midpoint, sign,
                              rounding or other
        bad ROW REASON        a line of ANSWERS that could not be checked
                              (a cell missing or no number, more cells
                              than the header names, an unknown student
                              or step, a step given twice; REASON in
                              English whatever --lang, for scripts);
                              the check goes on with the rest
        missing STUDENT STEP  a step not handed in
        student STUDENT RIGHT TOTAL
                              the entries right of those asked
      and with --report a summary as a PDF file, in the language of
      --lang.

Exit status: 0 on success, 1 when a file could not be written (the reason
is printed) or the Qt platform QT_QPA_PLATFORM names could not start, 2 on
bad use (an unknown action or mode, a missing or wrong value, an
expression that does not parse, an option given twice, an unreadable
script or one over 16 MiB, a session beyond its limits, a template with
a fault or no good variant, a file of an earlier run in --out without
--force, an answers file without its header).
)";
}

// Texts, pictures and PDF files need an application object, made only for
// them: a trace costs no start of Qt. Without a display unless the user
// names a platform.
void prepareQt() {
    // Has to happen before the QApplication is made, since that is when Qt picks its platform. A
    // platform the user set stays; a variable that is set but empty counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes on its surroundings (no XDG_RUNTIME_DIR under cron or
    // ssh, say) are not the tool's messages; its failures still are.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Debug, information and warning messages are dropped; those that Qt ranks critical or
        // fatal get through with the tool's name in front.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << programFileName << ": " << message.toStdString() << '\n';
    });
    // A platform the user named that cannot start (xcb with no display)
    // is said so, instead of Qt's abort.
    sayWhyQtCannotStart(std::string(programFileName), "unset QT_QPA_PLATFORM to write the files without a display",
                        exitWriteFailed);
}

// --worksheet or --check, which take none of a session's actions or files.
int runClassTool(const CommandLine& line, char** argv) {
    // For options that are well formed one by one but do not go together. It gives the status to
    // return, so a check takes one statement.
    auto bad = [](const std::string& what) {
        std::cerr << programFileName << ": " << what << '\n';
        return exitBadUse;
    };
    // Actions read from a script count too, as they stand in line.actions by now.
    if (line.anySessionOption())
        return bad(trText("Batch",
                          "--worksheet i --check nie odtwarzają sesji: podaj je bez akcji, --mode, --draw "
                          "i opcji plików"));
    if (line.worksheetPath && line.checkPath) return bad(trText("Batch", "--worksheet i --check: podaj jedno z nich"));
    // The code here writes through the C++ streams, which therefore need not keep step with C's
    // stdio. The call comes while cout is still unused, because it has to be made before the
    // output.
    std::ios::sync_with_stdio(false);
    if (line.worksheetPath) {
        // These checks stand ahead of prepareQt, so bad use is reported without starting Qt.
        if (line.checkPath || line.variantsPath || line.reportPath)
            return bad(trText("Batch", "--worksheet: --variants i --report należą do --check"));
        if (!line.students) return bad(trText("Batch", "--worksheet: brak --students N"));
        if (!line.outDir) return bad(trText("Batch", "--worksheet: brak --out DIR"));
        // The order is fixed: prepareQt sets the platform and the message handler that the
        // QApplication uses as it starts, and qtStarted follows once the object stands.
        prepareQt();
        // Qt is shown the program's name alone, as it would otherwise look for options of its own
        // among the tool's. QApplication keeps a reference to this int, so it has to live as long
        // as app.
        int appArgc = 1;
        QApplication app(appArgc, argv);
        qtStarted();
        // On Unix QApplication sets the C locale from the environment, where the decimal point may
        // be a comma. This puts the point back for C functions that read or write numbers, so it
        // has to come after app is made.
        std::setlocale(LC_NUMERIC, "C");
        // The seed falls back to 1 here, so a run without --seed gives the same sheets each time,
        // as --seed 1 does.
        return makeWorksheets({*line.worksheetPath, *line.students, line.seed.value_or(1), *line.outDir, line.force},
                              std::cout, std::cerr);
    }
    // Reached when neither tool is named, as by --force or --seed alone; the message says which
    // tool the options belong to.
    if (!line.checkPath)
        return bad(trText("Batch",
                          "--students, --seed, --out i --force należą do --worksheet; --variants i --report do "
                          "--check"));
    if (line.students || line.seed || line.outDir || line.force)
        return bad(trText("Batch", "--check: --students, --seed, --out i --force należą do --worksheet"));
    if (!line.variantsPath) return bad(trText("Batch", "--check: brak --variants FILE"));
    const CheckRequest request{*line.checkPath, *line.variantsPath, line.reportPath};
    // Without a report there is no PDF to draw, so the grading runs with no application object at
    // all.
    if (!line.reportPath) return checkAnswers(request, std::cout, std::cerr);
    prepareQt();
    // The same sequence as for --worksheet, with the locale put back last and for the same
    // reasons.
    int appArgc = 1;
    QApplication app(appArgc, argv);
    qtStarted();
    std::setlocale(LC_NUMERIC, "C");
    return checkAnswers(request, std::cout, std::cerr);
}

}  // namespace

// Works in stages, and a failure in one cuts off the rest: the language, the parse, the help or a
// class tool, the session with its trace, then the files. The trace is flushed before the first
// file is tried, so a file that cannot be saved does not cost the trace.
int main(int argc, char** argv) {
    // Nothing to do is bad use, not an empty session: say how to use it.
    if (argc <= 1) {
        std::cerr << "Usage: " << programFileName << " [OPTION]... ACTION...\n"
                  << "Try '" << programFileName << " --help' for more information.\n";
        return exitBadUse;
    }
    const std::span<char* const> args(argv + 1, argc > 0 ? argc - 1 : 0);
    // The trace's texts in the language asked for; Qt's own, and those of
    // the pictures and the report, once an application object is made below.
    const Language language = languageOf(args).value_or(Language::Polish);
    // Set before the parse, because the parse translates its messages as it builds them.
    useTextLanguage(language);
    std::string error;
    const auto line = parseCommandLine(args, error);
    if (!line) {
        std::cerr << programFileName << ": " << error << '\n';
        return exitBadUse;
    }
    // Tested before the class options, so "--worksheet t.txt --help" prints the help too.
    if (line->help) {
        printHelp();
        return 0;
    }
    // Class tools leave here; below this line a session runs and its files are written.
    if (line->anyClassOption()) return runClassTool(*line, argv);

    // Frees cout from stdio, so it may hold a long trace in its own buffer. The flushes below
    // matter all the more for that.
    std::ios::sync_with_stdio(false);
    // Writes its events to cout as the actions run. It lives to the end of main, since the files
    // below are made from the state it is left in.
    batch::Session session(*line->mode, std::cout, line->draw);
    // The length of the list is looked at after each action, so a session that grows too long
    // stops between two actions and not in the middle of one.
    for (const Action& action : line->actions) {
        session.perform(action);
        // Known only as the session runs: Zatwierdź and Od nowa empty the
        // list, each Licz adds up to a run's budget of rows.
        if (session.dialog().window.rows().size() > maxListRows) {
            // Sends the trace so far ahead of the message. A session stopped here writes none of
            // its files, since those come after the loop.
            std::cout.flush();
            std::cerr << programFileName << ": "
                      << fillIn(trText("Batch",
                                       "lista ma więcej niż %1 wierszy: sesja kończy się tutaj (\"apply\" "
                                       "albo \"start-over\" opróżnia listę)"),
                                {std::to_string(maxListRows)})
                      << '\n';
            return exitBadUse;
        }
    }
    // Comes after the loop and before the flush, so it is the last line of the trace and is
    // covered by the check below.
    if (line->describe) std::cout << "description\t" << describeRun(session.dialog().session.runSummary()) << '\n';
    std::cout.flush();
    // A failed write may show only when the buffer is flushed, for example when stdout goes to a
    // full disk, so the stream's state is read after the flush.
    if (!std::cout) {
        std::cerr << programFileName << ": " << trText("Batch", "nie można wypisać śladu") << '\n';
        return exitWriteFailed;
    }

    // Decodes the name as the parse did in its UTF-8 test, lets write make the file, and prints
    // the reason if write gives one; an empty optional means success. The callers leave main on
    // false, so the first file that fails ends the run, and those saved before it stay.
    auto save = [&](std::string_view option, const std::string& file, auto write) {
        const QString path = QFile::decodeName(QByteArray::fromStdString(file));
        if (const std::optional<QString> reason = write(path)) {
            std::cerr << programFileName << ": " << option << ": "
                      << fillIn(trText("Batch", "nie można zapisać %1: %2"),
                                {pathInQuotes(file), reason->toStdString()})
                      << '\n';
            return false;
        }
        return true;
    };
    // Made from the picture in memory with no application object, as are the two tables and the
    // sound below. The files are tried in the order of this code, not in that of the command line.
    if (line->pngPath && !save("--png", *line->pngPath,
                               [&](const QString& path) { return savePng(path, toQImage(session.picture())); })) {
        return exitWriteFailed;
    }
    if (line->csvPath && !save("--csv", *line->csvPath, [&](const QString& path) {
            return saveStepTableCsv(path, session.dialog().session.steps());
        })) {
        return exitWriteFailed;
    }
    // Reads the same steps() as the CSV, with no action in between, so the two tables are made
    // from the same steps.
    if (line->xlsxPath && !save("--xlsx", *line->xlsxPath, [&](const QString& path) {
            return saveStepTableXlsx(path, session.dialog().session.steps());
        })) {
        return exitWriteFailed;
    }
    if (line->audioPath) {
        const RunView run = runView(session.dialog().session);
        // Tested before the path is touched: without a plot there is no curve to sweep, and a file
        // from an earlier run stays as it is.
        if (!run.plotted) {
            std::cerr << programFileName << ": --audio: " << trText("Batch", "brak wykresu do odsłuchania") << '\n';
            return exitWriteFailed;
        }
        // Passing stepCount() picks the state after the last step. The bytes are complete before
        // save opens anything.
        const std::vector<std::uint8_t> wav = wavBytes(audioTrace(run, run.stepCount()));
        if (!save("--audio", *line->audioPath, [&](const QString& path) {
                // This QByteArray constructor copies the bytes. The explicit size is needed
                // because sound data contains zero bytes, which would otherwise end the text
                // early.
                return saveFile(
                    path, QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size())));
            })) {
            return exitWriteFailed;
        }
    }
    // These five outputs draw text or make PDF pages. Another one of that sort has to go inside
    // this block and into this condition, or it would run without the QApplication it needs.
    if (line->framedPngPath || line->convergencePath || line->pdfPath || line->slidesPath || line->figurePath) {
        // The same order as in runClassTool: platform and handler first, then the QApplication,
        // then the locale that its start may have changed.
        prepareQt();
        int appArgc = 1;
        QApplication app(appArgc, argv);
        qtStarted();
        std::setlocale(LC_NUMERIC, "C");
        // Needs the application object to exist, unlike useTextLanguage above, which already
        // served the messages and the trace.
        useLanguage(language);
        // Declared out here and not inside a lambda, so it lives while the pages are drawn and is
        // the same object for --slides and --figure.
        ComparisonRuns compared;
        // Nothing runs until this is called, so the extra methods cost no time for the other
        // files. It dereferences line->compare, which both callers test first.
        auto comparedRuns = [&] { return comparedRunViews(session.dialog().session, compared, *line->compare); };
        if (line->framedPngPath && !save("--png-labels", *line->framedPngPath, [&](const QString& path) {
                const MemoryDialog& dialog = session.dialog();
                return savePng(path,
                               framedPlotImage(session.mode(), dialog.window.picture(), dialog.window, dialog.session));
            })) {
            return exitWriteFailed;
        }
        // The curves come from session.convergence(), the title line from the dialog's session;
        // the view ties the caption to the quantity that is drawn.
        if (line->convergencePath && !save("--convergence-png", *line->convergencePath, [&](const QString& path) {
                const ConvergenceView view{ChartQuantity::Residual, session.dialog().session.convergenceCaption(true)};
                return savePng(path, convergencePicture(session.convergence(), view));
            })) {
            return exitWriteFailed;
        }
        // Takes picture().drawing() where --png converts the picture to pixels, because the plot
        // in the report is drawn as vectors.
        if (line->pdfPath && !save("--pdf", *line->pdfPath, [&](const QString& path) {
                const MemoryDialog& dialog = session.dialog();
                return saveLabReportPdf(path, labReport(dialog.session, dialog.commands.members(), labReportDate()),
                                        session.mode(), dialog.window.picture().drawing());
            })) {
            return exitWriteFailed;
        }
        // --compare changes the kind of pages: with it the runs stand side by side in panels,
        // without it the list's run is shown alone.
        if (line->slidesPath && !save("--slides", *line->slidesPath, [&](const QString& path) {
                if (line->compare) return saveComparisonSlidesPdf(path, comparedRuns());
                return saveSlidesPdf(path, runView(session.dialog().session));
            })) {
            return exitWriteFailed;
        }
        if (line->figurePath && !save("--figure", *line->figurePath, [&](const QString& path) {
                FigureRequest request;
                request.size = QSize(line->figureWidth, line->figureHeight);
                // Still -1 when --figure-step was not given, which stands for the last step.
                request.step = line->figureStep;
                request.scale = line->figureScale;
                // True only together with line->compare, which the parse has made sure of, so the
                // plain figure below is not asked for an overlay.
                request.overlay = line->overlay;
                if (line->compare) return saveShowFigure(path, comparedRuns(), request);
                return saveShowFigure(path, runView(session.dialog().session), request);
            })) {
            return exitWriteFailed;
        }
    }
    // Reached when the session ran to its end and the files asked for were saved.
    return 0;
}
