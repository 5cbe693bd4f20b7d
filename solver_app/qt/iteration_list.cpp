#include "iteration_list.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QRawFont>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <cmath>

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

// Draws a row as the style's item does, but for its text: a row of plain
// ASCII (every row the steps write) is set glyph by glyph from a table of
// the font's glyphs and advances, without the shaping the style's item runs
// twice a row (to elide and to draw), which made the text of the 16 rows on
// view cost more than the 201 steps of "Licz" with "Auto" (the goal in
// bench/README.md: Licz in the real dialog within 6 M instructions). Any
// other row is drawn by the style itself.
class IterationList::RowPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        if (!isAscii(item.text)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = item.widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        // A row has neither a check box nor an icon: its text takes it all.
        const QRect textRect = item.rect;
        const QString& text = item.text;
        const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                                 : QPalette::Inactive;
        // The background and the selection, as the style draws them for an item.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);

        const Glyphs& glyphs = glyphsFor(item.font);
        QList<quint32> indexes;
        QList<QPointF> positions;
        indexes.reserve(text.size());
        positions.reserve(text.size());
        qreal x = 0;
        for (const QChar c : text) {
            const std::size_t code = c.unicode();
            indexes.append(glyphs.index[code]);
            positions.append({x, 0});
            x += glyphs.advance[code];
        }
        QGlyphRun run;
        run.setRawFont(glyphs.font);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);

        // Where the style sets one line: inside its text margins, centred
        // on the row's height.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QFontMetricsF metrics(item.font);
        const double top = textRect.top() + std::floor((textRect.height() - std::ceil(metrics.height())) / 2);
        painter->save();
        painter->setPen(item.palette.color(
            group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawGlyphRun(QPointF(textRect.left() + margin, top + metrics.ascent()), run);
        painter->restore();

        // The current row's focus frame, as the style's item ends with it.
        if (item.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(item);
            focus.rect = item.rect;
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor =
                item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    struct Glyphs {
        QString key;  // the font's, for which the table holds
        QRawFont font;
        std::array<quint32, 128> index{};
        std::array<qreal, 128> advance{};
    };

    static bool isAscii(const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; });
    }

    const Glyphs& glyphsFor(const QFont& font) const {
        if (glyphs_.key == font.key() && glyphs_.font.isValid()) return glyphs_;
        glyphs_.key = font.key();
        glyphs_.font = QRawFont::fromFont(font);
        const QFontMetricsF metrics(font);
        for (char16_t code = 32; code < 127; ++code) {
            const QList<quint32> index = glyphs_.font.glyphIndexesForString(QString(QChar(code)));
            glyphs_.index[code] = index.isEmpty() ? 0 : index.front();
            glyphs_.advance[code] = metrics.horizontalAdvance(QChar(code));
        }
        return glyphs_;
    }

    mutable Glyphs glyphs_;
};

IterationList::IterationList(QWidget* parent) : QTableView(parent), rows_(new Rows(this)) {
    asciiAdvances_.fill(-1);
    setModel(rows_);
    setItemDelegate(new RowPainter(this));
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

void IterationList::announceCurrentRow() {
    const int row = currentRow();
    if (row < 0 || !hasFocus() || !QAccessible::isActive()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* cell = table && table->tableInterface() ? table->tableInterface()->cellAt(row, 0) : nullptr;
    if (cell == nullptr) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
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
