#include "iteration_list.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

#include "accessible_chart.h"
#include "run_description.h"

namespace kalmerostin {

// The rows' texts, appended many at a time and never edited.
class IterationList::Rows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(texts_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
        if (role == Qt::DisplayRole) return texts_.at(index.row());
        // The rows are the steps from the first: a screen reader says which.
        if (role == Qt::AccessibleTextRole) {
            return QString::fromStdString(
                describeRow(index.row() + 1, texts_.at(index.row()).toStdString(), qtTranslated));
        }
        return {};
    }

    void append(const QStringList& rows) {
        if (rows.isEmpty()) return;
        const int first = static_cast<int>(texts_.size());
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
        texts_.append(rows);
        endInsertRows();
    }

    void clear() {
        if (texts_.isEmpty()) return;
        beginResetModel();
        texts_.clear();
        endResetModel();
    }

    const QStringList& texts() const { return texts_; }

private:
    QStringList texts_;
};

IterationList::IterationList(QWidget* parent) : QTableView(parent), rows_(new Rows(this)) {
    asciiAdvances_.fill(-1);
    setModel(rows_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTextElideMode(Qt::ElideNone);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list, as it leaves any other control.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The header never asks a row how high it wants to be: that question,
    // put to every row, is what made the list slow.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    fitRowHeight();
}

void IterationList::appendRows(const QStringList& rows) {
    for (const QString& row : rows) noteWidth(row);
    rows_->append(rows);
    fitColumn();
}

void IterationList::clear() {
    rows_->clear();
    widestRow_.clear();
    widestRoughWidth_ = 0;
    fitColumn();
}

int IterationList::count() const { return static_cast<int>(rows_->texts().size()); }

QString IterationList::rowText(int row) const { return rows_->texts().value(row); }

const QStringList& IterationList::rowTexts() const { return rows_->texts(); }

QStringList IterationList::selectedRowTexts() const {
    QModelIndexList selected = selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList texts;
    for (const QModelIndex& index : selected) texts.append(rowText(index.row()));
    return texts;
}

bool IterationList::isRowSelected(int row) const { return selectionModel()->isRowSelected(row, QModelIndex()); }

int IterationList::currentRow() const { return currentIndex().row(); }

void IterationList::setCurrentRow(int row) {
    const QModelIndex index = rows_->index(row, 0);
    if (!index.isValid()) return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

QRect IterationList::visualRowRect(int row) const { return visualRect(rows_->index(row, 0)); }

bool IterationList::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::Resize) return QTableView::viewportEvent(event);
    // The scroll bars come and go with the rows, and the viewport with them.
    fitColumn();
    // They are laid out after the list has scrolled to its newest row, and
    // a bar that comes then would cover that row: the current row, if it
    // showed whole before, is scrolled to again once the view has taken
    // its new size.
    const QModelIndex current = currentIndex();
    const QRect shown = current.isValid() ? visualRect(current) : QRect();
    const auto wholeIn = [&](int height) { return shown.isValid() && shown.top() >= 0 && shown.bottom() < height; };
    const bool wasWhole = wholeIn(static_cast<const QResizeEvent*>(event)->oldSize().height());
    const bool handled = QTableView::viewportEvent(event);
    if (wasWhole && !wholeIn(viewport()->height())) scrollTo(current);
    return handled;
}

void IterationList::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        widestRow_.clear();
        widestRoughWidth_ = 0;
        asciiAdvances_.fill(-1);
        for (const QString& row : rows_->texts()) noteWidth(row);
        fitRowHeight();
        fitColumn();
    }
}

void IterationList::noteWidth(const QString& row) {
    const int width = roughWidth(row);
    if (width > widestRoughWidth_) {
        widestRoughWidth_ = width;
        widestRow_ = row;
    }
}

int IterationList::roughWidth(const QString& row) {
    // Shaping every row would cost more than the rest of a press: the sum of
    // the characters' advances picks the widest row, which alone is shaped.
    int width = 0;
    for (const QChar c : row) {
        const char16_t code = c.unicode();
        if (code >= asciiAdvances_.size()) return fontMetrics().horizontalAdvance(row);
        int& advance = asciiAdvances_[code];
        if (advance < 0) advance = fontMetrics().horizontalAdvance(c);
        width += advance;
    }
    return width;
}

void IterationList::fitRowHeight() {
    // As high as the style makes a row of one line of text.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("x=0");
    const int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    verticalHeader()->setDefaultSectionSize(std::max(height, fontMetrics().height()));
}

void IterationList::fitColumn() {
    // The widest row as the style lays it out, margins and all.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = widestRow_;
    const int widest = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    const int wanted = std::max(viewport()->width(), widest);
    if (columnWidth(0) != wanted) setColumnWidth(0, wanted);
}

}  // namespace kalmerostin
