// The list of steps on its own, without a display: rows of one height
// however many there are, the column as wide as the widest row, the current
// row selected and in view, and Tab leaving the list.

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include "iteration_list.h"

using namespace kalmerostin;

class IterationListTest : public QObject {
    Q_OBJECT
private slots:
    void longListKeepsEveryRowAtOneHeight();
    void rowWiderThanTheListScrollsSideways();
    void tabLeavesTheList();
};

namespace {

QStringList numberedRows(int first, int count) {
    QStringList rows;
    for (int i = first; i < first + count; ++i) rows << QStringLiteral("x=%1      |      f(x)=-0.000614").arg(i);
    return rows;
}

}  // namespace

void IterationListTest::longListKeepsEveryRowAtOneHeight() {
    IterationList list;
    list.resize(216, 258);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    list.appendRows(numberedRows(0, 100000));
    list.appendRows(numberedRows(100000, 201));
    QCOMPARE(list.count(), 100201);
    QCOMPARE(list.rowText(0), QStringLiteral("x=0      |      f(x)=-0.000614"));
    QCOMPARE(list.rowText(100200), QStringLiteral("x=100200      |      f(x)=-0.000614"));

    const int height = list.rowHeight(0);
    QVERIFY(height >= list.fontMetrics().height());
    QCOMPARE(list.rowHeight(100200), height);

    // The newest row current, the only one selected, and wholly in view.
    list.setCurrentRow(100200);
    QCOMPARE(list.currentRow(), 100200);
    QCOMPARE(list.selectedRowTexts(), QStringList{list.rowText(100200)});
    const QRect shown = list.visualRowRect(100200);
    QVERIFY(shown.top() >= 0);
    QVERIFY(shown.bottom() <= list.viewport()->height());

    // A row back up the list takes the selection with it.
    list.setCurrentRow(7);
    QCOMPARE(list.selectedRowTexts(), QStringList{list.rowText(7)});
    QVERIFY(!list.isRowSelected(100200));
    QVERIFY(list.visualRowRect(7).top() >= 0);

    // A bigger font makes every row taller.
    QFont bigger = list.font();
    bigger.setPixelSize(list.fontMetrics().height() * 2);
    list.setFont(bigger);
    QVERIFY(list.rowHeight(0) > height);
    QCOMPARE(list.rowHeight(100200), list.rowHeight(0));

    list.clear();
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.currentRow(), -1);
    QVERIFY(list.selectedRowTexts().isEmpty());
}

void IterationListTest::rowWiderThanTheListScrollsSideways() {
    IterationList list;
    list.resize(216, 258);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QScrollBar* sideways = list.horizontalScrollBar();

    // The scroll bars follow the rows once the event loop runs.
    list.appendRows({QStringLiteral("x=0.8")});
    QTest::qWait(0);
    QCOMPARE(sideways->maximum(), 0);
    QCOMPARE(list.columnWidth(0), list.viewport()->width());  // a click anywhere on the row takes it

    const QString wide = QStringLiteral("x=0.80000      |      f(x)=-3.360000").repeated(3);
    list.appendRows({wide});
    QTRY_VERIFY(sideways->maximum() > 0);
    QVERIFY(list.columnWidth(0) >= list.fontMetrics().horizontalAdvance(wide));
    // Scrolled all the way, the end of the row is in view.
    sideways->setValue(sideways->maximum());
    QVERIFY(list.visualRowRect(1).right() <= list.viewport()->width());
    QVERIFY(list.visualRowRect(1).right() >= list.viewport()->width() - 16);

    list.clear();
    QTRY_COMPARE(sideways->maximum(), 0);
}

void IterationListTest::tabLeavesTheList() {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* list = new IterationList(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(list);
    layout->addWidget(edit);
    list->appendRows(numberedRows(0, 3));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Tab);
    QVERIFY(edit->hasFocus());
    QCOMPARE(list->currentRow(), 0);
}

QTEST_MAIN(IterationListTest)
#include "iteration_list_test.moc"
