#pragma once
// Where the four range labels stand in the "Wykres" box and what each
// shows, for the dialog's labels and for the framed picture alike. A label
// keeps its template rectangle while its text fits; a longer text grows it
// away from its anchor (xMin to the right, the others to the left) within
// the box, over nothing else; where even that is too little, the text is
// cut on the far side and the cut marked with "…".

#include <QFont>
#include <QRect>
#include <QString>

#include <array>
#include <cstddef>

#include "screen_modes.h"
#include "solver_window.h"

class QPainter;

namespace kalmerostin {

struct PlacedRangeLabel {
    QRect rect;               // in client-area pixels
    Qt::Alignment alignment;  // the anchor's side, and the top
    QString shown;            // the whole text, or what of it fits and "…"
};

// Texts and places indexed by LabelId.
using RangeLabelTexts = std::array<QString, 4>;
using RangeLabelPlaces = std::array<PlacedRangeLabel, 4>;

constexpr std::size_t labelIndex(LabelId id) { return static_cast<std::size_t>(id); }

// Where a range label stands as the template places it, in client-area
// pixels: xMin left-aligned below the plot's left end, the other three
// right-aligned at the plot's right. A text too long for it grows the
// label away from that side.
PixelRect rangeLabelAnchor(const ScreenMode& mode, LabelId label);

RangeLabelPlaces placeRangeLabels(const ScreenMode& mode, const QFont& font, const RangeLabelTexts& texts);

// The labels where `font` places them, in client-area pixels, in the
// painter's own font and pen: the saved picture and the vectors draw them
// alike.
void drawRangeLabels(QPainter& painter, const ScreenMode& mode, const QFont& font, const RangeLabelTexts& texts);

inline constexpr char plotGroupTitleText[] = QT_TRANSLATE_NOOP("CSolverDialog", "Wykres");
// That title in the interface language.
QString plotGroupTitleInLanguage();

}  // namespace kalmerostin
