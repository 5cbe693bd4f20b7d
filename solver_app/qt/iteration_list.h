#pragma once
// The list of steps: one line of text a row, every row kept and shown.
//
// A list view lays out all its rows again after each insertion it shows, so
// a press on a list of 100,000 rows would cost as much as the rows held. A
// table of one column, rows of one fixed height, appends at the cost of the
// rows appended; the column is as wide as the widest row, so a row wider
// than the list can be scrolled to rather than being cut off.

#include <QStringList>
#include <QTableView>

#include <array>

namespace kalmerostin {

class IterationList : public QTableView {
    Q_OBJECT
public:
    explicit IterationList(QWidget* parent = nullptr);

    void appendRows(const QStringList& rows);
    void clear();

    int count() const;
    QString rowText(int row) const;
    const QStringList& rowTexts() const;
    // The selected rows, top to bottom.
    QStringList selectedRowTexts() const;
    bool isRowSelected(int row) const;

    // -1 when there is none.
    int currentRow() const;
    // Makes `row` the current and only selected row and scrolls it into view.
    void setCurrentRow(int row);
    // Tells assistive technology that the current row has the keyboard.
    // A list that takes the focus is announced as a whole, and a screen
    // reader would read its current row only after the next arrow key.
    // Nothing is drawn.
    void announceCurrentRow();
    // Where `row` is drawn, in viewport coordinates.
    QRect visualRowRect(int row) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Rows;
    class RowPainter;

    void noteWidth(const QString& row);
    int roughWidth(const QString& row);
    void fitRowHeight();
    void fitColumn();

    Rows* rows_;
    QString widestRow_;
    int widestRoughWidth_ = 0;
    std::array<int, 128> asciiAdvances_;  // -1 until asked for
};

}  // namespace kalmerostin
