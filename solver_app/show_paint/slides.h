#pragma once
// The run as slides: a title page (the function, the interval, the
// precision, the method, the result), an overview (every chord on the
// whole interval beside the step table), then one landscape page a step,
// the whole interval beside the same step zoomed to where it moves the
// run, each with the step's numbers below.
// Painted by the presentation's own drawing, so the window's menu and
// kalmerostin-batch --slides give the same pages.

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <optional>
#include <span>

#include "show_run.h"

namespace kalmerostin {

// A4 landscape, edge to edge: the slide keeps its own margin, in
// proportion to the page.
QPageLayout slidesPageLayout();

// The title page and the overview, filling `page`.
void paintTitleSlide(QPainter& painter, const QRectF& page, const RunView& run);
void paintOverviewSlide(QPainter& painter, const QRectF& page, const RunView& run);
// Slide `step` (1 to the run's steps) filling `page`.
void paintSlide(QPainter& painter, const QRectF& page, const RunView& run, int step);

// The title page, the overview and every step's slide, a page each, on
// `device`; gives the number of pages,
// or 0 when painting could not begin. Needs a QGuiApplication, for the fonts.
int paintSlides(QPagedPaintDevice& device, const RunView& run);

// The slides as a PDF file, written whole or not at all; nothing on
// success, else the reason (a run with no steps has no slides).
std::optional<QString> saveSlidesPdf(const QString& path, const RunView& run);

// Runs of several methods as slides: one page a step of the longest run,
// the runs' panels side by side at that step (a run that ended before it
// at its last step), as the presentation's comparison shows them. A
// single run gives its own slides.
int paintComparisonSlides(QPagedPaintDevice& device, std::span<const RunView> runs);
std::optional<QString> saveComparisonSlidesPdf(const QString& path, std::span<const RunView> runs);

}  // namespace kalmerostin
