// Fuzzes own functions end to end: any text is read as an expression, and
// one that parses is added to a fresh dialog kept in memory, applied and
// computed on any interval and precision, and scanned for zeros. A text
// refused must come with a short reason and a place inside the text; one
// taken must be taken by the dialog too and be no longer than the limit;
// every session must end (the fuzzer's -timeout catches a hang) with one
// row per step, and the scan keep its promises (scan_check.h).
//
// Input layout, little-endian, missing bytes read as zero:
//   0..3 start   4..7 end   8..11 precision (floats)   12 "Auto" (odd: on)
//   13.. the expression's text

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "edit_number.h"
#include "expression.h"
#include "fuzz_check.h"
#include "memory_window.h"
#include "scan_check.h"
#include "utf8_text.h"

namespace {

using namespace kalmerostin;

float takeFloat(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    unsigned char buf[sizeof(float)] = {};
    if (offset < size) std::memcpy(buf, data + offset, std::min(sizeof buf, size - offset));
    float v;
    std::memcpy(&v, buf, sizeof v);
    return v;
}

void checkSession(const MemoryDialog& dialog) {
    const SolverState& state = dialog.session.state();
    CHECK(state.nextRow >= 1);
    CHECK(static_cast<std::int64_t>(dialog.window.rows().size()) == state.nextRow - 1);
    CHECK(dialog.session.steps().records().size() == dialog.window.rows().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t textAt = 13;
    const std::string_view text =
        size > textAt ? std::string_view(reinterpret_cast<const char*>(data) + textAt, size - textAt) : "";

    ExpressionError error;
    const std::optional<Expression> expression = Expression::parse(text, error);
    if (!expression) {
        CHECK(!error.reason.empty());
        // Characters as the user sees them, a stray byte one of its own.
        CHECK(error.position <= characterCount(text));
        // What the user typed is quoted by a short excerpt, however long.
        CHECK(describe(error).size() < 400);
        return 0;
    }
    CHECK(characterCount(expression->text()) <= maxExpressionLength);
    for (const float x : {0.0f, -1.0f, 1e30f, takeFloat(data, size, 0)}) (void)expression->evaluate(x);

    MemoryDialog dialog;
    CHECK(!dialog.commands.addOwnFunction(text));
    const int items = static_cast<int>(dialog.window.addedFunctionItems().size());
    // A built-in's label typed selects the built-in.
    CHECK(items == 1 ? dialog.window.functionSelection() == 5 : dialog.window.functionSelection() < 5);

    dialog.window.typeInto(EditId::Start, formatEditNumber(takeFloat(data, size, 0)));
    dialog.window.typeInto(EditId::End, formatEditNumber(takeFloat(data, size, 4)));
    dialog.window.typeInto(EditId::Precision, formatEditNumber(takeFloat(data, size, 8)));
    dialog.window.tickAuto(size > 12 && (data[12] & 1) != 0);
    dialog.commands.onApply();
    checkSession(dialog);
    dialog.commands.onScan();
    checkScan(dialog.session);
    checkSession(dialog);
    dialog.commands.onCompute();
    checkSession(dialog);
    dialog.commands.onApply();
    dialog.commands.onCompute();
    checkSession(dialog);
    return 0;
}
