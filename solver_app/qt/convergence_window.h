#pragma once
// The window "Zbieżność": the convergence chart of the run in the list
// against the step k, drawn anew whenever the run changes: |f(x_k)|, the error
// |x_k − x*| or the bracket's width, as the box under it chooses, with a
// dashed line where each stop test first holds; with "Porównaj metody"
// ticked, beside it the other methods run from the applied interval. Under
// the chart the reference zero, the order, where each stop test holds, a
// warning when |f| stopped the run far from the zero, and the values of
// the step under the mouse (the last step otherwise). Not modal: the
// dialog stays in use while it is open. Where the window is too small for
// the chart at its text scale, it scrolls. Its picture is copied and saved
// at 1920x1080, with a title line that says what was solved.

#include <QDialog>
#include <QFont>
#include <QImage>

#include <optional>
#include <vector>

#include "convergence.h"
#include "convergence_chart.h"
#include "retranslated.h"
#include "solver_session.h"

class QChart;
class QChartView;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;

namespace kalmerostin {

class ExportMenus;
class TextZoom;

class ConvergenceWindow : public QDialog {
    Q_OBJECT

public:
    // Owned by `dialog`, over which it stands; follows `session`.
    ConvergenceWindow(const Session& session, ExportMenus& exports, QWidget& dialog);

    QChart* chart() const { return chart_; }
    QCheckBox* compareBox() const { return compare_; }
    // |f(x_k)|, the error or the width, in ChartQuantity's order.
    QComboBox* quantityBox() const { return quantity_; }
    QMenu* menu() const { return menu_; }
    // The reference zero, the order and the stop tests; the warning; the
    // step under the mouse.
    QLabel* summary() const { return summary_; }
    QLabel* warning() const { return warning_; }
    QLabel* stepLine() const { return step_; }
    // The chart as it is copied and saved: convergencePictureSize, with
    // the title line.
    QImage picture() const;
    // Where it first opens: beside `dialog`, as far as the screen allows.
    void placeBeside(const QWidget& dialog);

public slots:
    // Draws the chart from the list's steps, and with the box ticked from
    // fresh runs of the other methods. Does nothing while the window is
    // hidden; showing it draws.
    void refresh();
    void copyChart();
    void saveChart();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The Menu key or Shift+F10 anywhere in the window, a right click
    // beside the chart: the chart's menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ConvergenceView view() const;
    // The values of step `k` (from 1) of the list's run under the chart.
    void showStep(std::size_t k);
    // Keeps the chart large enough that beside its title, axes and legend
    // its plot area is large enough to read.
    void keepRoomForPlot();
    // The controls under the chart in a row, or stacked where the row is
    // wider than the window.
    void stackControls();
    // The chart's own fonts: the window's.
    void scaleChartText();

    const Session& session_;
    Session::Subscription subscription_;
    ExportMenus& exports_;
    Retranslated texts_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QBoxLayout* controls_ = nullptr;
    QCheckBox* compare_ = nullptr;
    QComboBox* quantity_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* warning_ = nullptr;
    QLabel* step_ = nullptr;
    QMenu* menu_ = nullptr;
    // What the chart shows now.
    std::vector<ConvergenceSeries> series_;
    TextZoom* zoom_ = nullptr;
};

}  // namespace kalmerostin
