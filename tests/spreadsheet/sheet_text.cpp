// Writes what "Kopiuj tabelę" puts on the clipboard as text, for the test
// that pastes it into a spreadsheet: the worked example, then an own
// function whose run stops where it has no value. Usage: sheet_text
// SEPARATOR FILE, the separator "," or ".".
#include <fstream>
#include <iostream>

#include "session.h"
#include "step_sheet.h"

int main(int argc, char** argv) {
    using namespace kalmerostin;
    if (argc != 3) {
        std::cerr << "usage: sheet_text SEPARATOR FILE\n";
        return 2;
    }
    test::Session s;
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    s.compute();
    StepSheet sheet = stepSheet(s.dialog.session.steps());
    test::Session dead;
    if (dead.dialog.commands.addOwnFunction("x/sqrt(x^2-0.01)")) return 1;
    dead.dialog.window.typeInto(EditId::Start, "-1");
    dead.dialog.window.typeInto(EditId::End, "1");
    dead.dialog.window.typeInto(EditId::Precision, "0.001");
    dead.dialog.window.tickAuto(true);
    dead.apply();
    dead.compute();
    for (auto& row : stepSheet(dead.dialog.session.steps()).rows) {
        sheet.rows.push_back(std::move(row));
    }
    std::ofstream(argv[2], std::ios::binary) << sheetText(sheet, argv[1][0]);
    return 0;
}
