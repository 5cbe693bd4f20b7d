// Fuzzes whole sessions of the main dialog: a script of the batch tool's
// actions (typing any text into the edits, choosing functions, "Auto",
// pressing the two buttons), run in-process on the dialog's own commands.
// Each line is parsed on its own, so a mangled line drops out and the rest
// still runs. After every action the iteration list, counted from the
// trace as the rows are added and cleared, must hold nextRow - 1 rows, and
// the steps kept behind it as many; the axes must stay on the plot.
//
// An optional first line "# mode ID" picks the screen mode (a comment to the
// batch tool itself, so every seed is also a script it runs).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "batch/actions.h"
#include "batch/session.h"
#include "fuzz/fuzz_check.h"
#include "solver_app/screen_modes.h"

namespace {

using namespace kalmerostin;

// Reads the trace as it is written: keeps the list's row count (a "row"
// event adds one, a "clear" event empties the list) and checks what is
// drawn in black, the axes and their ticks, against the plot rectangle:
// ticks reach three pixels to each side of an axis. The wipe must cover
// the rectangle and three pixels around it, no more.
class TraceReader : public std::streambuf {
public:
    explicit TraceReader(const PlotRect& rect) : rect_(rect) {}

    long rows = 0;

protected:
    int_type overflow(int_type c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        if (c != '\n') {
            line_ += static_cast<char>(c);
            return c;
        }
        if (line_.starts_with("row\t")) ++rows;
        if (line_ == "clear") rows = 0;
        int a, b, w, h;
        char colour[8];
        if (std::sscanf(line_.c_str(), "line\t%d\t%d\t%d\t%d\t%7s", &a, &b, &w, &h, colour) == 5 &&
            std::string_view(colour) == "#000000") {
            for (const auto& [column, row] : {std::pair{a, b}, std::pair{w, h}}) {
                CHECK(rect_.plotLeft - 3 <= column && column <= rect_.plotRight + 3);
                CHECK(rect_.plotTop - 3 <= row && row <= rect_.plotBottom + 3);
            }
        }
        if (std::sscanf(line_.c_str(), "fill\t%d\t%d\t%d\t%d", &a, &b, &w, &h) == 4) {
            CHECK(a == rect_.plotLeft - 3 && b == rect_.plotTop - 3);
            CHECK(w == rect_.plotWidth + 6 && h == rect_.plotHeight + 6);
        }
        line_.clear();
        return c;
    }

private:
    PlotRect rect_;
    std::string line_;
};

const ScreenMode& modeOf(std::string_view& script) {
    constexpr std::string_view tag = "# mode ";
    if (!script.starts_with(tag)) return defaultScreenMode();
    const std::size_t newline = script.find('\n');
    const std::string_view id =
        script.substr(tag.size(), newline == std::string_view::npos ? newline : newline - tag.size());
    const ScreenMode* mode = findScreenMode(id);
    return mode ? *mode : defaultScreenMode();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view script(reinterpret_cast<const char*>(data), size);
    const ScreenMode& mode = modeOf(script);
    TraceReader reader(plotRect(mode));
    std::ostream trace(&reader);
    batch::Session session(mode, trace, true);

    while (!script.empty()) {
        const std::size_t newline = script.find('\n');
        const std::string_view line = script.substr(0, newline);
        script.remove_prefix(newline == std::string_view::npos ? script.size() : newline + 1);

        batch::ScriptError error;
        const auto actions = batch::parseScript(line, error);
        if (!actions) continue;
        for (const batch::Action& action : *actions) {
            session.perform(action);
            trace.flush();
            const SolverState& state = session.state();
            CHECK(state.nextRow >= 1);
            CHECK(reader.rows == state.nextRow - 1);
            CHECK(session.steps().size() == static_cast<std::size_t>(reader.rows));
            CHECK(state.currentFunction >= 0 && state.currentFunction <= 5);
        }
    }
    return 0;
}
