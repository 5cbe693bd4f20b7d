// Fuzzes whole sessions of the main dialog: a script of the batch tool's
// actions (typing any text into the edits, choosing functions, typing own
// ones, "Auto" and methods, pressing the two buttons, scanning for zeros),
// run in-process on the dialog kept in memory.
// Each line is parsed on its own, so a mangled line drops out and the rest
// still runs. After every action the iteration list must hold nextRow - 1
// rows, and the steps kept behind it as many; what is drawn in black, the
// axes and their ticks, must stay on the plot, and a wipe must cover the
// plot rectangle and three pixels around it, no more.
//
// An optional first line "# mode ID" picks the screen mode (a comment to the
// batch tool itself, so every seed is also a script it runs).

#include <cstdint>
#include <string_view>
#include <variant>

#include "actions.h"
#include "fuzz_check.h"
#include "memory_window.h"
#include "scan_check.h"

namespace {

using namespace kalmerostin;

const ScreenMode& modeOf(std::string_view& script) {
    constexpr std::string_view tag = "# mode ";
    if (!script.starts_with(tag)) return defaultScreenMode();
    const std::size_t newline = script.find('\n');
    const std::string_view id =
        script.substr(tag.size(), newline == std::string_view::npos ? newline : newline - tag.size());
    const ScreenMode* mode = findScreenMode(id);
    return mode ? *mode : defaultScreenMode();
}

// Ticks reach three pixels to each side of an axis at the plot's edge.
void checkDrawing(const PlotRect& r, const WindowEvent& event) {
    if (const auto* line = std::get_if<LineDrawn>(&event); line && line->colour == black) {
        for (const PixelPoint p : {line->from, line->to}) {
            CHECK(r.plotLeft - 3 <= p.column && p.column <= r.plotRight + 3);
            CHECK(r.plotTop - 3 <= p.row && p.row <= r.plotBottom + 3);
        }
    }
    if (const auto* fill = std::get_if<RectFilled>(&event)) {
        CHECK((fill->rect == PixelRect{r.plotLeft - 3, r.plotTop - 3, r.plotWidth + 6, r.plotHeight + 6}));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view script(reinterpret_cast<const char*>(data), size);
    const ScreenMode& mode = modeOf(script);
    MemoryDialog dialog(mode);
    const PlotRect rect = plotRect(mode);
    dialog.window.watch([&](const WindowEvent& event) { checkDrawing(rect, event); });
    // The combo box as the lines read so far leave it, so that a line may
    // choose an own function an earlier line added.
    FunctionCatalogue functions;

    while (!script.empty()) {
        const std::size_t newline = script.find('\n');
        const std::string_view line = script.substr(0, newline);
        script.remove_prefix(newline == std::string_view::npos ? script.size() : newline + 1);

        batch::ScriptError error;
        const auto actions = batch::parseScript(line, error, functions);
        if (!actions) continue;
        for (const batch::Action& action : *actions) {
            batch::perform(dialog, action);
            const SolverState& state = dialog.session.state();
            const auto rows = static_cast<std::int64_t>(dialog.window.rows().size());
            CHECK(state.nextRow >= 1);
            CHECK(rows == state.nextRow - 1);
            CHECK(dialog.session.steps().records().size() == dialog.window.rows().size());
            CHECK(state.currentFunction >= 0 && state.currentFunction <= dialog.session.catalogue().size());
            CHECK(dialog.session.catalogue().size() == functions.size());
            checkScan(dialog.session);
        }
    }
    return 0;
}
