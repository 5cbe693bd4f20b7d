#pragma once
// A table of a window beside the dialog draws its grid, in high contrast,
// in the palette's Mid: the Fusion style takes the grid's colour from the
// window's, a little darker (1.5:1 on white), and no palette role reaches
// it. Outside high contrast the table is drawn as the style draws it.

class QTableView;

namespace kalmerostin {

// Gives `table` the style that does so, once; it lives as long as the table.
void keepGridVisible(QTableView& table);

}  // namespace kalmerostin
