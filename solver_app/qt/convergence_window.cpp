#include "convergence_window.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "convergence_layout.h"
#include "export_menus.h"
#include "metrics_text.h"
#include "text_zoom.h"
#include "window_look.h"
#include "window_palette.h"

namespace kalmerostin {

namespace {

// The chart's least size at 100 %, before its texts ask for more.
constexpr QSize baseMinimum(320, 220);

}  // namespace

ConvergenceWindow::ConvergenceWindow(const Session& session, ExportMenus& exports, QWidget& dialog)
    : QDialog(&dialog, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint),
      session_(session),
      exports_(exports) {
    texts_.add([this] { setWindowTitle(tr("Zbieżność — Kalmerostin")); });
    setModal(false);

    chart_ = new QChart;
    view_ = new QChartView(chart_);
    view_->setRenderHint(QPainter::Antialiasing);
    texts_.add([this] { view_->setAccessibleName(tr("Wykres zbieżności")); });
    view_->setMinimumSize(baseMinimum);
    compare_ = new QCheckBox(this);
    connect(compare_, &QCheckBox::toggled, this, &ConvergenceWindow::refresh);
    quantity_ = new QComboBox(this);
    for (const ChartQuantity q : {ChartQuantity::Residual, ChartQuantity::Error, ChartQuantity::Width})
        quantity_->addItem(QString::fromUtf8(chartQuantityLabel(q)));
    connect(quantity_, &QComboBox::currentIndexChanged, this, &ConvergenceWindow::refresh);
    auto* axisLabel = new QLabel(this);
    texts_.add([this, axisLabel] {
        compare_->setText(tr("&Porównaj metody"));
        quantity_->setToolTip(
            tr("Co pokazuje oś pionowa: wartość funkcji, odległość od miejsca zerowego x* albo szerokość przedziału"));
        axisLabel->setText(tr("&Oś pionowa:"));
    });
    axisLabel->setBuddy(quantity_);

    summary_ = new QLabel(this);
    warning_ = new QLabel(this);
    step_ = new QLabel(this);
    for (QLabel* label : {summary_, warning_, step_}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    warning_->hide();

    // The box and the axis' choice side by side, or one under the other
    // where the window is too narrow for them at its text scale.
    controls_ = new QBoxLayout(QBoxLayout::LeftToRight);
    controls_->addWidget(compare_, 0, Qt::AlignLeft);
    controls_->addStretch(1);
    auto* axis = new QHBoxLayout;
    axis->addWidget(axisLabel);
    axis->addWidget(quantity_);
    controls_->addLayout(axis);
    // Everything in a scroll area: where the window is too small for the
    // chart at its text scale, with its whole legend and a plot to read,
    // it scrolls rather than cutting the legend or squeezing the plot.
    auto* scroll = new QScrollArea(this);
    texts_.add([scroll] { scroll->setAccessibleName(tr("Wykres zbieżności z opisem")); });
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(view_, 1);
    layout->addLayout(controls_);
    layout->addWidget(warning_);
    layout->addWidget(summary_);
    layout->addWidget(step_);

    // The plot's two actions, with the keys a picture viewer has for them.
    QAction* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    QAction* save = new QAction(this);
    texts_.add([copy, save] {
        copy->setText(tr("&Kopiuj wykres"));
        save->setText(tr("&Zapisz wykres..."));
    });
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

    resize(720, 560);
    connect(chart_, &QChart::plotAreaChanged, this, &ConvergenceWindow::keepRoomForPlot);
    connect(chart_, &QGraphicsWidget::geometryChanged, this, &ConvergenceWindow::keepRoomForPlot);
    zoom_ = new TextZoom(*this, QStringLiteral("convergence/scale"), [this](double) {
        scaleChartText();
        stackControls();
    });
    subscription_ = session_.subscribe([this](Changes changes) {
        if (has(changes, Change::Run) || has(changes, Change::StartedOver)) refresh();
    });
    // The chart is drawn again in the scheme chosen in any window.
    auto* look = new WindowLook(*this, [this] {
        warning_->setStyleSheet(warningStyle(palette()));
        refresh();
    });
    warning_->setStyleSheet(warningStyle(palette()));
    menu_->addSeparator();
    menu_->addAction(look->highContrastAction());
}

void ConvergenceWindow::placeBeside(const QWidget& dialog) {
    // Right of the dialog where the screen has room, else as far right as
    // it goes: the dialog's controls on the left stay in sight.
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect d = dialog.frameGeometry();
    // On a screen of pixels 0 to 1919, a dialog ending at 599 puts a window 720 wide at 600. One
    // ending at 1399 would put it at 1400, so it stops at 1920 - 720 = 1200 and overlaps the
    // dialog. The outer max keeps the left edge in sight when the window is wider than the screen.
    const int x = std::max(screen.left(), std::min(d.right() + 1, screen.right() + 1 - frameGeometry().width()));
    move(x, std::max(screen.top(), d.top()));
}

ConvergenceView ConvergenceWindow::view() const {
    return {static_cast<ChartQuantity>(quantity_->currentIndex()), session_.convergenceCaption(compare_->isChecked())};
}

void ConvergenceWindow::refresh() {
    if (!isVisible()) return;
    series_ = session_.convergence(compare_->isChecked());
    showConvergence(*chart_, series_, view());
    scaleChartText();

    const RunMetrics& metrics = session_.steps();
    QString summary = QString::fromStdString(referenceText(metrics));
    if (const std::string order = orderText(metrics); !order.empty())
        summary += QStringLiteral("; ") + QString::fromStdString(order);
    if (!metrics.empty()) summary += tr("\nKryteria stopu: ") + QString::fromStdString(stopTestsText(metrics));
    summary_->setText(summary);
    const QString warning = QString::fromStdString(misleadingStopText(metrics));
    warning_->setText(warning);
    warning_->setVisible(!warning.isEmpty());

    showStep(session_.steps().size());
    // The list's run is the first series; hovering its points shows their step.
    const QList<QAbstractSeries*> all = chart_->series();
    if (auto* run = all.isEmpty() ? nullptr : qobject_cast<QLineSeries*>(all.front())) {
        connect(run, &QLineSeries::hovered, this, [this](const QPointF& point, bool over) {
            showStep(over ? static_cast<std::size_t>(std::lround(point.x())) : session_.steps().size());
        });
    }
}

void ConvergenceWindow::showStep(std::size_t k) {
    const RunMetrics& run = session_.steps();
    if (k == 0 || k > run.size()) {
        step_->clear();
        return;
    }
    step_->setText(QString::fromStdString(stepText(run.records()[k - 1], run.at(k - 1))));
}

void ConvergenceWindow::scaleChartText() {
    // The chart's texts in the window's font, as its widgets are: the
    // desktop's, at the window's text scale.
    const QFont f = font();
    chart_->setTitleFont(f);
    chart_->legend()->setFont(f);
    for (QAbstractAxis* axis : chart_->axes()) {
        axis->setLabelsFont(f);
        axis->setTitleFont(f);
    }
    // Drawn afresh at another scale, the chart may need more room than
    // it kept.
    view_->setMinimumSize(baseMinimum);
    fitConvergenceLayout(*chart_);
    keepRoomForPlot();
}

void ConvergenceWindow::keepRoomForPlot() {
    // The title, the axes and a legend under the plot take what they need
    // whatever the chart's size; the chart is made at least so large that
    // the rest is a plot to read: a few lines of the tick labels' text
    // each way.
    const QList<QAbstractAxis*> axes = chart_->axes();
    if (axes.isEmpty()) return;
    const double line = QFontMetricsF(axes.front()->labelsFont()).height();
    // Room too for the labels of the stop tests to stand clear of the
    // points: each about a line of the legend's text tall and a few wide.
    const QFontMetricsF labels(chart_->legend()->font());
    double widest = 0;
    for (const StopTest test : allStopTests)
        widest = std::max(widest, labels.horizontalAdvance(QString::fromUtf8(stopTestShortLabel(test))));
    const QSizeF least = leastConvergenceSize(
        *chart_, {std::max({200.0, 5 * line, 2.2 * widest}), std::max({120.0, 4 * line, 10 * labels.height()})});
    const int frame = 2 * view_->frameWidth();
    const QSize wanted =
        QSize(static_cast<int>(std::ceil(least.width())) + frame, static_cast<int>(std::ceil(least.height())) + frame)
            .expandedTo(view_->minimumSize());
    if (wanted != view_->minimumSize()) view_->setMinimumSize(wanted);
}

void ConvergenceWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    stackControls();
}

void ConvergenceWindow::stackControls() {
    const QLayout* axis = controls_->itemAt(2)->layout();
    const int side = compare_->sizeHint().width() + axis->sizeHint().width() + 3 * controls_->spacing();
    const QMargins m = layout()->contentsMargins();
    controls_->setDirection(side + 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + m.left() + m.right() +
                                        style()->pixelMetric(QStyle::PM_ScrollBarExtent) >
                                    width()
                                ? QBoxLayout::TopToBottom
                                : QBoxLayout::LeftToRight);
}

void ConvergenceWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The Menu key says nothing about a place on the chart, so the menu opens at its middle.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? view_->mapToGlobal(view_->rect().center())
                                                                     : event->globalPos();
    menu_->exec(at);
}

void ConvergenceWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        texts_.retranslate();
        refresh();
    }
    QDialog::changeEvent(event);
}

void ConvergenceWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt marks the window visible before it sends this event, so refresh() does not return early;
    // changes made while it was hidden are caught up here.
    refresh();
}

// The series are those of the last refresh, while the quantity and the caption are read at the
// time of the call.
QImage ConvergenceWindow::picture() const { return convergencePicture(series_, view()); }

void ConvergenceWindow::copyChart() { exports_.copyPicture(picture()); }

void ConvergenceWindow::saveChart() { exports_.saveChart(picture()); }

}  // namespace kalmerostin
