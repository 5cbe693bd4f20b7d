#pragma once
// Runs of several methods on one page at the same step k: each run in a
// panel of its own (the presentation's page painted into a part of the
// area: its bracket, chords, marks and numbers, its method in the
// caption), or the first two over one plot, each in its colour and its
// line style. The window, its figures and the slides paint the same.

#include <QPainter>
#include <QRectF>

#include <span>
#include <vector>

#include "show_painter.h"
#include "show_run.h"
#include "show_scene.h"

namespace kalmerostin {

struct ComparisonView {
    std::span<const RunView> runs;  // the dialog's first
    int step = 0;                   // k, for every panel
    ViewState state;                // each panel's own, or with `shared` one for all
    bool shared = false;
    bool overlay = false;
};

// Where each of `count` panels goes in `area`: side by side up to three,
// in two rows beyond.
std::vector<QRectF> comparisonPanelRects(const QRectF& area, std::size_t count);

// Paints the comparison at step k filling `area`; `page` is as for the
// whole area (its unit the window's), each panel's text sized for the
// panel at the same scale. Gives each panel's scene (one for an overlay).
std::vector<ShowScene> paintComparison(QPainter& painter, const QRectF& area, const ComparisonView& view,
                                       const ShowPage& page);

}  // namespace kalmerostin
