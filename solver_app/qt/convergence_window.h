#pragma once
// The window "Zbieżność": the convergence chart of the run in the list,
// |f(x_k)| against the step k, drawn anew after every press; with
// "Porównaj metody" ticked, beside it the other four methods run from the
// applied interval. Not modal: the dialog stays in use while it is open.
// Its picture is copied and saved as the plot's is.

#include <QDialog>
#include <QImage>

class QAction;
class QChart;
class QChartView;
class QCheckBox;
class QMenu;

namespace kalmerostin {

class ExportMenus;
class SolverCommands;

class ConvergenceWindow : public QDialog {
    Q_OBJECT

public:
    // Owned by `dialog`, over which it stands.
    ConvergenceWindow(const SolverCommands& commands, ExportMenus& exports, QWidget& dialog);

    QChart* chart() const { return chart_; }
    QCheckBox* compareBox() const { return compare_; }
    QMenu* menu() const { return menu_; }
    // The chart as the window shows it: what is copied and saved.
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
    // The Menu key or Shift+F10 anywhere in the window, a right click
    // beside the chart: the chart's menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const SolverCommands& commands_;
    ExportMenus& exports_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QCheckBox* compare_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace kalmerostin
