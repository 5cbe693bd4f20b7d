#pragma once
// What the palette cannot darken, darkened in high contrast for the widgets
// of a window beside the dialog: the Fusion style draws a table's grid and
// a radio button's ring from the window's colour, a little darker (1.5:1
// and 2.1:1 on white), and no other role reaches them. In high contrast
// the grid takes the palette's Mid and the ring comes out in it; outside
// it the widget is drawn as the style draws it.

class QWidget;

namespace kalmerostin {

// Gives `widget` the style that does so, once; it lives as long as the
// widget. For tables and radio buttons: other widgets draw nothing of it.
void useContrastStyle(QWidget& widget);

}  // namespace kalmerostin
