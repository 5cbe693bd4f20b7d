#include "convergence_window.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "convergence.h"
#include "convergence_chart.h"
#include "export_menus.h"
#include "solver_commands.h"

namespace kalmerostin {

ConvergenceWindow::ConvergenceWindow(const SolverCommands& commands, ExportMenus& exports, QWidget& dialog)
    : QDialog(&dialog, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint),
      commands_(commands),
      exports_(exports) {
    setWindowTitle(QStringLiteral("Zbieżność — Kalmerostin"));
    setModal(false);

    chart_ = new QChart;
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(320, 220);
    compare_ = new QCheckBox(QStringLiteral("&Porównaj metody"), this);
    connect(compare_, &QCheckBox::toggled, this, &ConvergenceWindow::refresh);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(compare_);

    // The plot's two actions, with the keys a picture viewer has for them.
    QAction* copy = new QAction(QStringLiteral("&Kopiuj wykres"), this);
    copy->setShortcut(QKeySequence::Copy);
    QAction* save = new QAction(QStringLiteral("&Zapisz wykres..."), this);
    save->setShortcut(QKeySequence::Save);
    for (QAction* action : {copy, save}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(copy, &QAction::triggered, this, &ConvergenceWindow::copyChart);
    connect(save, &QAction::triggered, this, &ConvergenceWindow::saveChart);
    menu_ = new QMenu(this);
    menu_->addActions({copy, save});
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->exec(view_->mapToGlobal(at)); });

    resize(640, 440);
}

void ConvergenceWindow::placeBeside(const QWidget& dialog) {
    // Right of the dialog where the screen has room, else as far right as
    // it goes: the dialog's controls on the left stay in sight.
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect d = dialog.frameGeometry();
    const int x = std::max(screen.left(), std::min(d.right() + 1, screen.right() + 1 - frameGeometry().width()));
    move(x, std::max(screen.top(), d.top()));
}

void ConvergenceWindow::refresh() {
    if (!isVisible()) return;
    showConvergence(*chart_, commands_.convergence(compare_->isChecked()));
}

void ConvergenceWindow::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? view_->mapToGlobal(view_->rect().center())
                                                                     : event->globalPos();
    menu_->exec(at);
}

void ConvergenceWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refresh();
}

QImage ConvergenceWindow::picture() const { return chartViewPicture(*view_); }

void ConvergenceWindow::copyChart() { exports_.copyPicture(picture()); }

void ConvergenceWindow::saveChart() { exports_.saveChart(picture()); }

}  // namespace kalmerostin
