/*
 * Shows the session's run as a table, one row for each step, with a summary and a warning above
 * it. The model copies no step values: it caches the row count and reads cells from the session
 * when the view asks, so a changed run has to pass through reload() before the view matches it.
 * The window subscribes to the session and funnels run changes, a new look and showing into
 * refresh(), which reloads the model and then rebuilds the labels and the actions' state. Copying
 * and saving are handed to the dialog's export menus.
 */
#include "step_table_window.h"

#include <QAction>
#include <QBrush>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>
#include <set>
#include <string>

#include "c_format.h"
#include "export_menus.h"
#include "metrics_text.h"
#include "readable_number.h"
#include "step_table_csv.h"
#include "text_zoom.h"
#include "window_look.h"
#include "window_palette.h"

namespace kalmerostin {

namespace {

// k, a, b, x, f(x), then the metrics, then the stop tests met first here.
constexpr int stepColumns = 5;
// The metric columns follow the five step columns and this one comes last. With five metrics, say,
// they would take columns 5 to 9, this would be 10 and columnCount() 11.
constexpr int testsColumn = stepColumns + static_cast<int>(allMetricColumns.size());

const QColor markedRowText(0, 0, 0);

// The length is passed along because a string_view need not end in a null character.
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QColor markedRowGround(ShowScheme scheme) {
    return scheme == ShowScheme::HighContrast ? QColor(255, 222, 100) : QColor(255, 244, 200);
}

StepTableModel::StepTableModel(const Session& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session) {}

// The table is flat, so a valid parent has no children. The count is the one cached by reload(),
// not the session's current one, so that it changes just inside a model reset.
int StepTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int StepTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : testsColumn + 1; }

// The count changes between the two reset calls, as Qt requires. A reset also makes the view drop
// its selection and current cell, so selected rows do not survive a reload.
void StepTableModel::reload() {
    beginResetModel();
    rows_ = static_cast<int>(session_.steps().size());
    endResetModel();
}

QVariant StepTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const steps[stepColumns] = {"k", "a", "b", "x", "f(x)"};
    if (section < stepColumns) return QString::fromUtf8(steps[section]);
    // Metric columns are counted from zero in their own array: section 5 is metric 0.
    if (section < testsColumn) return fromUtf8(metricColumnLabel(allMetricColumns[section - stepColumns]));
    return tr("Kryterium spełnione po raz pierwszy");
}

QVariant StepTableModel::data(const QModelIndex& index, int role) const {
    const RunMetrics& run = session_.steps();
    const auto row = static_cast<std::size_t>(index.row());
    // The row is checked against the live run, which may already be shorter than the cached count
    // if the session changed before a reload.
    if (!index.isValid() || row >= run.size()) return {};
    const int column = index.column();
    const std::string tests = stopTestsAt(run, row);

    if (role == Qt::TextAlignmentRole) {
        return column == testsColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The rows where a stop test first holds stand out, as marked rows on
    // paper: black on a light yellow (19:1), a deeper one in high contrast,
    // whatever colours the desktop gives the other rows.
    if (role == Qt::BackgroundRole && !tests.empty()) return QBrush(markedRowGround(showScheme()));
    if (role == Qt::ForegroundRole && !tests.empty()) return QBrush(markedRowText);
    if (role == Qt::FontRole && !tests.empty() && highContrast()) {
        // Bold is the one attribute set here; the view's delegate takes the rest, size included,
        // from the table's own font, so marked rows keep the zoomed size.
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    // A doubt about the metric in this cell goes before the row's stop test; without one, control
    // falls through to the tooltip below.
    if (role == Qt::ToolTipRole && column >= stepColumns && column < testsColumn) {
        const std::string why = metricDoubtText(run.at(row), allMetricColumns[column - stepColumns]);
        if (!why.empty()) return fromUtf8(why);
    }
    if (role == Qt::ToolTipRole && !tests.empty()) return tr("Tu po raz pierwszy: %1").arg(fromUtf8(tests));
    if (role != Qt::DisplayRole) return {};

    const StepRecord& s = run.records()[row];
    // The points with every digit a float has: rows of five decimals
    // that look alike are told apart.
    switch (column) {
        case 0: return QString::number(s.step);
        case 1: return fromUtf8(readableShortest(s.a));
        case 2: return fromUtf8(readableShortest(s.b));
        case 3: return fromUtf8(readableShortest(s.x));
        case 4: return fromUtf8(readableSignificant(s.fx, 9));
        default: break;
    }
    // This must come before the metric lookup: subtracting 5 from the last column gives an index
    // one past the end of allMetricColumns.
    if (column == testsColumn) return fromUtf8(tests);
    return fromUtf8(metricText(run.at(row), allMetricColumns[column - stepColumns]));
}

// The session and the export menus are held by reference and must outlive the window. Setters
// registered in texts_ run again from changeEvent() on a language switch.
StepTableWindow::StepTableWindow(const Session& session, ExportMenus& exports, QWidget& dialog)
    : QDialog(&dialog, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint),
      session_(session),
      exports_(exports) {
    texts_.add([this] { setWindowTitle(tr("Tabela kroków — Kalmerostin")); });
    setModal(false);

    summary_ = new QLabel(this);
    warning_ = new QLabel(this);
    for (QLabel* label : {summary_, warning_}) {
        label->setWordWrap(true);
        // Plain text keeps a "<" in a message from being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    warning_->hide();

    model_ = new StepTableModel(session, this);
    table_ = new QTableView(this);
    texts_.add([this] { table_->setAccessibleName(tr("Tabela kroków")); });
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // Rows as tall as the text, whatever its scale.
    zoom_ = new TextZoom(*this, QStringLiteral("stepTable/scale"), [this](double) {
        table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
        // The column widths were measured in the former font size, so they are taken again.
        table_->resizeColumnsToContents();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning_);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);

    copy_ = new QAction(this);
    copy_->setShortcut(QKeySequence::Copy);
    save_ = new QAction(this);
    texts_.add([this] {
        copy_->setText(tr("&Kopiuj wiersze"));
        save_->setText(tr("&Zapisz tabelę..."));
    });
    save_->setShortcut(QKeySequence::Save);
    for (QAction* action : {copy_, save_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // Adding the actions to the window itself lets their shortcuts work while the context menu
        // is closed.
        addAction(action);
    }
    connect(copy_, &QAction::triggered, this, &StepTableWindow::copyRows);
    // The list's own save: the same file, the same dialog, the same folder.
    connect(save_, &QAction::triggered, &exports, &ExportMenus::saveTable);
    menu_ = new QMenu(this);
    menu_->addActions({copy_, save_});
    auto* look = new WindowLook(*this, [this] {
        warning_->setStyleSheet(warningStyle(palette()));
        // The marked rows' colours come from the model, read again here.
        refresh();
    });
    // The callback above serves later changes of look; the first style is set here.
    warning_->setStyleSheet(warningStyle(palette()));
    menu_->addSeparator();
    menu_->addAction(look->highContrastAction());
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt gives this position in viewport coordinates. Mapping it through the
    // table instead would shift the menu by the header's height.
    connect(table_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->exec(table_->viewport()->mapToGlobal(at)); });

    resize(900, 480);
    // Subscribed last, when the widgets that refresh() touches exist. Other kinds of change leave
    // the table, its selection and its scroll position alone.
    subscription_ = session_.subscribe([this](Changes changes) {
        if (has(changes, Change::Run) || has(changes, Change::StartedOver)) refresh();
    });
}

// The model is reloaded first, since the column widths, the scrolling and the row count below
// depend on it.
void StepTableWindow::refresh() {
    if (!isVisible()) return;
    model_->reload();
    table_->resizeColumnsToContents();
    // The latest step is brought into view.
    if (model_->rowCount() > 0) table_->scrollToBottom();

    const RunMetrics& metrics = session_.steps();
    QString summary = QString::fromStdString(referenceText(metrics));
    if (const std::string order = orderText(metrics); !order.empty())
        summary += QStringLiteral("; ") + QString::fromStdString(order);
    summary_->setText(summary);
    const QString warning = QString::fromStdString(misleadingStopText(metrics));
    warning_->setText(warning);
    // Hidden when empty, so that it takes no room in the layout.
    warning_->setVisible(!warning.isEmpty());
    // Disabling the actions on an empty table also turns off their shortcuts.
    const bool rows = model_->rowCount() > 0;
    copy_->setEnabled(rows);
    save_->setEnabled(rows);
}

void StepTableWindow::copyRows() {
    // The list's "Kopiuj tabelę", of the rows selected here.
    std::set<std::size_t> rows;
    // One index comes back per selected row, and the set puts them in table order: rows picked as
    // 4, then 1, are passed on as 1, 4.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows.insert(static_cast<std::size_t>(index.row()));
    }
    exports_.copySheet(rows);
}

// The model is reloaded here directly because refresh() returns early in a hidden window.
void StepTableWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        texts_.retranslate();
        // The header and the cells' words come from the model.
        model_->reload();
        refresh();
    }
    QDialog::changeEvent(event);
}

// Catches up with changes skipped while hidden. Qt marks the widget visible before sending this
// event, so refresh() does not return early.
void StepTableWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refresh();
}

// Serves the window outside the table, which has its own handler. A menu asked for by key opens at
// the middle of the table, as the pointer may be elsewhere.
void StepTableWindow::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? table_->viewport()->mapToGlobal(table_->viewport()->rect().center())
                          : event->globalPos();
    menu_->exec(at);
}

}  // namespace kalmerostin
