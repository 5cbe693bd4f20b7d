// "Własna funkcja..." on real widgets, without a display: how the entry of
// the function combo box and the window menu open the dialog (and how
// arrowing through the closed box does not), what OK and Anuluj do, the
// message of a text that is no expression, and the expressions remembered
// in the settings. Under the Polish locale, like the main dialog's tests.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>

#include "box_answerer.h"
#include "own_function_dialog.h"
#include "remembered_store.h"
#include "solver_dialog.h"
#include "typing.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

QPushButton* button(OwnFunctionDialog* d, const QString& text) {
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
        if (b->text() == text) return b;
    }
    return nullptr;
}

}  // namespace

class OwnFunctionDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chosenFromTheOpenListByKey();
    void chosenFromTheOpenListByClick();
    void arrowingThroughTheClosedBoxPassesItBy();
    void windowMenuOpensItAndAnulujKeepsTheChoice();
    void aTextThatIsNoExpressionKeepsTheDialogOpen_data();
    void aTextThatIsNoExpressionKeepsTheDialogOpen();
    void writeBackKeepsTheOwnItemAfterZatwierdz();
    void rememberedExpressionsAreOfferedNewestFirst();
    void aListThatCannotBeReadOrWrittenIsSaidSo_data();
    void aListThatCannotBeReadOrWrittenIsSaidSo();

private:
    // Runs `act` on "Własna funkcja" once it is open, from the event loop
    // of the dialog itself; `open` is what opens it. Fails when it never
    // opens.
    void withOwnDialog(const std::function<void()>& open, const std::function<void(OwnFunctionDialog*)>& act);
    void chooseOwnEntryByKey();

    QTemporaryDir settingsDir_;
    std::unique_ptr<CSolverDialog> dialog_;
};

void OwnFunctionDialogTest::initTestCase() {
    // The user's own settings stay untouched: Qt looks the folder up in
    // XDG_CONFIG_HOME each time.
    QVERIFY(settingsDir_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir_.path()));
}

void OwnFunctionDialogTest::init() {
    QFile::remove(rememberedExpressionsPath());
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void OwnFunctionDialogTest::cleanup() { dialog_.reset(); }

void OwnFunctionDialogTest::withOwnDialog(const std::function<void()>& open,
                                          const std::function<void(OwnFunctionDialog*)>& act) {
    bool seen = false;
    QTimer poller;
    poller.setInterval(5);
    connect(&poller, &QTimer::timeout, &poller, [&] {
        // Once: `act` runs inside the dialog's loop, where this timer goes on.
        if (auto* d = qobject_cast<OwnFunctionDialog*>(QApplication::activeModalWidget());
            !seen && d && d->isVisible()) {
            seen = true;
            act(d);
        }
    });
    poller.start();
    open();
    QTRY_VERIFY(seen);
    poller.stop();
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
}

void OwnFunctionDialogTest::chooseOwnEntryByKey() {
    FunctionBox* box = dialog_->controls().function;
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentIndex().row(), box->count() - 1);
    QTest::keyClick(list, Qt::Key_Return);
}

// The whole of a student's session: the entry, the cubic, the buttons.
void OwnFunctionDialogTest::chosenFromTheOpenListByKey() {
    const SolverControls& c = dialog_->controls();
    c.function->setCurrentIndex(2);
    withOwnDialog([&] { chooseOwnEntryByKey(); },
                  [&](OwnFunctionDialog* d) {
                      QCOMPARE(d->windowTitle(), QStringLiteral("Własna funkcja"));
                      QVERIFY(d->findChild<QLabel*>()->text() == QStringLiteral("f(x) ="));
                      QVERIFY(d->expressionBox()->isEditable());
                      QVERIFY(button(d, QStringLiteral("OK")));
                      QVERIFY(button(d, QStringLiteral("Anuluj")));
                      // While it is open the combo box still shows the function chosen before.
                      QCOMPARE(c.function->currentIndex(), 2);
                      QTest::keyClicks(d->expressionBox()->lineEdit(), QStringLiteral(" x^3-2*x-5 "));
                      QTest::keyClick(d->expressionBox()->lineEdit(), Qt::Key_Return);  // Enter is OK here
                  });
    QCOMPARE(c.function->functionCount(), 6);
    QCOMPARE(c.function->itemText(5), QStringLiteral("f(x) = x^3-2*x-5"));
    QCOMPARE(c.function->currentIndex(), 5);
    QCOMPARE(c.function->itemText(c.function->count() - 1), QStringLiteral("Własna funkcja..."));
    QCOMPARE(rememberedExpressions(), QStringList{QStringLiteral("x^3-2*x-5")});

    // The main dialog is active again, so its mnemonics work.
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    BoxAnswerer closer(dialog_.get());
    typeInto(c.start, QStringLiteral("2"));
    typeInto(c.end, QStringLiteral("3"));
    typeInto(c.precision, QStringLiteral("0.00001"));
    QTest::mouseClick(c.autoRun, Qt::LeftButton);
    QTest::keyClick(dialog_.get(), Qt::Key_Z, Qt::AltModifier);
    QTRY_COMPARE(c.yMax->text(), QStringLiteral("16.0"));
    QTest::keyClick(dialog_.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(c.iterationList->count(), 12);
    QCOMPARE(c.iterationList->rowText(11), QStringLiteral("x=2.09455      |      f(x)=-0.000007"));
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    QCOMPARE(closer.boxes[0].text, QStringLiteral("Wyznaczono miejsce zerowe funkcji w punkcie x=2.09455"));
    QCOMPARE(c.function->currentIndex(), 5);
}

void OwnFunctionDialogTest::chosenFromTheOpenListByClick() {
    FunctionBox* box = dialog_->controls().function;
    withOwnDialog(
        [&] {
            box->showPopup();
            QAbstractItemView* list = box->view();
            QTRY_VERIFY(list->isVisible());
            // A release right after the list opens belongs to the click that opened it.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            const QPoint at = list->visualRect(list->model()->index(box->count() - 1, 0)).center();
            QTest::mouseMove(list->viewport(), at);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        },
        [&](OwnFunctionDialog* d) {
            d->expressionBox()->lineEdit()->setText(QStringLiteral("sin(x)/x"));
            QTest::mouseClick(button(d, QStringLiteral("OK")), Qt::LeftButton);
        });
    QCOMPARE(box->currentText(), QStringLiteral("f(x) = sin(x)/x"));
}

// Arrowing, End and typing a letter reach the last function and no further:
// the entry never opens the dialog, nor stays selected.
void OwnFunctionDialogTest::arrowingThroughTheClosedBoxPassesItBy() {
    FunctionBox* box = dialog_->controls().function;
    box->setFocus();
    BoxAnswerer closer(dialog_.get());
    for (int i = 0; i < 9; ++i) QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), 4);
    QTest::keyClick(box, Qt::Key_End);
    QCOMPARE(box->currentIndex(), 4);
    QTest::keyClick(box, Qt::Key_W);  // the entry's first letter
    QCOMPARE(box->currentIndex(), 4);
    // End and Page Down from anywhere: the fifth function, not a refused entry.
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(box->currentIndex(), 0);
    QTest::keyClick(box, Qt::Key_End);
    QCOMPARE(box->currentIndex(), 4);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_PageDown);
    QCOMPARE(box->currentIndex(), 4);
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->currentIndex(), 3);
    QTest::qWait(20);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(closer.boxes.empty());
    // Set from code, the entry is refused the same way.
    box->setCurrentIndex(box->count() - 1);
    QCOMPARE(box->currentIndex(), 3);
    box->setCurrentIndex(box->count() - 2);  // the separator
    QCOMPARE(box->currentIndex(), 3);
}

void OwnFunctionDialogTest::windowMenuOpensItAndAnulujKeepsTheChoice() {
    const SolverControls& c = dialog_->controls();
    c.function->setCurrentIndex(1);
    withOwnDialog(
        [&] {
            QTimer::singleShot(0, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                QTest::keyClick(menu, Qt::Key_F);  // "Własna &funkcja..."
            });
            QTest::keyClick(c.autoRun, Qt::Key_Menu);
        },
        [&](OwnFunctionDialog* d) {
            d->expressionBox()->lineEdit()->setText(QStringLiteral("x^2"));
            QTest::mouseClick(button(d, QStringLiteral("Anuluj")), Qt::LeftButton);
        });
    QCOMPARE(c.function->currentIndex(), 1);
    QCOMPARE(c.function->functionCount(), 5);
    QVERIFY(rememberedExpressions().isEmpty());

    // Escape is Anuluj too.
    withOwnDialog([&] { dialog_->chooseOwnFunction(); },
                  [&](OwnFunctionDialog* d) { QTest::keyClick(d->expressionBox()->lineEdit(), Qt::Key_Escape); });
    QCOMPARE(c.function->currentIndex(), 1);
}

void OwnFunctionDialogTest::aTextThatIsNoExpressionKeepsTheDialogOpen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("how");  // "set" as the edit's text, "typed" or "pasted"
    const QString set = QStringLiteral("set");
    QTest::newRow("unknown function") << QStringLiteral("2*foo(x)") << QStringLiteral("Nieznana funkcja „foo” (znak 3)")
                                      << 2 << set;
    QTest::newRow("decimal comma") << QStringLiteral("1,5*x")
                                   << QStringLiteral(
                                          "Przecinek poza argumentami funkcji: ułamki pisz z kropką "
                                          "dziesiętną, na przykład 1.5 (znak 2)")
                                   << 1 << set;
    QTest::newRow("missing parenthesis") << QStringLiteral("sin(x") << QStringLiteral("Brak nawiasu zamykającego") << 5
                                         << set;
    QTest::newRow("empty") << QString() << QStringLiteral("Wpisz wyrażenie, na przykład x^3-2*x-5") << 0 << set;
    // The place counts characters: the Polish letter is one, and so is
    // the letter beyond the basic plane, two units of a QString.
    QTest::newRow("letters") << QStringLiteral("ą+\U0001D465") << QStringLiteral("Niedozwolony znak „ą” (znak 1)") << 0
                             << set;
    QTest::newRow("after a wide letter") << QStringLiteral("x+(\U0001D465")
                                         << QStringLiteral("Niedozwolony znak „\U0001D465” (znak 4)") << 3 << set;
    // Never cut: a text longer than the limit is refused as the batch tool
    // refuses it, at its 257th character, whether typed or pasted.
    QString tooLong;
    for (int i = 0; i < 150; ++i) tooLong += QStringLiteral("x+");
    tooLong += QStringLiteral("1");
    const QString overLimit = QStringLiteral("Wyrażenie jest dłuższe niż 256 znaków (znak 257)");
    QTest::newRow("longer than 256, typed") << tooLong << overLimit << 256 << QStringLiteral("typed");
    QTest::newRow("longer than 256, pasted") << tooLong << overLimit << 256 << QStringLiteral("pasted");
    QTest::newRow("a page pasted") << QString(40000, QLatin1Char('x')) << overLimit << 256 << QStringLiteral("pasted");
}

void OwnFunctionDialogTest::aTextThatIsNoExpressionKeepsTheDialogOpen() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, cursor);
    QFETCH(QString, how);
    const SolverControls& c = dialog_->controls();
    c.function->setCurrentIndex(2);
    BoxAnswerer closer(dialog_.get());
    bool stayedOpen = false;
    int cursorAfter = -1;
    QString textAfter;
    withOwnDialog([&] { dialog_->chooseOwnFunction(); },
                  [&](OwnFunctionDialog* d) {
                      QLineEdit* edit = d->expressionBox()->lineEdit();
                      if (how == QLatin1String("pasted")) {
                          QGuiApplication::clipboard()->setText(text);
                          QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                      } else if (how == QLatin1String("typed")) {
                          QTest::keyClicks(edit, text);
                      } else {
                          edit->setText(text);
                      }
                      QTest::mouseClick(button(d, QStringLiteral("OK")), Qt::LeftButton);
                      stayedOpen = d->isVisible();
                      cursorAfter = edit->cursorPosition();
                      textAfter = edit->text();
                      QTest::mouseClick(button(d, QStringLiteral("Anuluj")), Qt::LeftButton);
                  });
    QVERIFY(stayedOpen);
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    QCOMPARE(closer.boxes[0].caption, QStringLiteral("Błąd w wyrażeniu"));
    QCOMPARE(closer.boxes[0].text, message);
    QCOMPARE(closer.boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(cursorAfter, utf16Index(text, static_cast<std::size_t>(cursor)));
    QCOMPARE(textAfter, text);
    QCOMPARE(c.function->functionCount(), 5);
    QCOMPARE(c.function->currentIndex(), 2);
    QVERIFY(rememberedExpressions().isEmpty());
}

// The own "x*x" begins like the built-in "x*x-4": after Zatwierdź the
// write-back keeps the own item.
void OwnFunctionDialogTest::writeBackKeepsTheOwnItemAfterZatwierdz() {
    const SolverControls& c = dialog_->controls();
    withOwnDialog([&] { dialog_->chooseOwnFunction(); },
                  [&](OwnFunctionDialog* d) {
                      d->expressionBox()->lineEdit()->setText(QStringLiteral("x*x"));
                      QTest::mouseClick(button(d, QStringLiteral("OK")), Qt::LeftButton);
                  });
    BoxAnswerer closer(dialog_.get());
    typeInto(c.start, QStringLiteral("-1"));
    typeInto(c.end, QStringLiteral("2"));
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QCOMPARE(c.function->currentIndex(), 5);
    QCOMPARE(dialog_->state().currentFunction, 6);
    QCOMPARE(c.yMax->text(), QStringLiteral("4.0"));
}

void OwnFunctionDialogTest::rememberedExpressionsAreOfferedNewestFirst() {
    for (const char* text : {"x", "sin(x)", "x^3-2*x-5", "sin(x)"}) rememberExpressionUsed(QString::fromUtf8(text));
    QStringList offered;
    withOwnDialog([&] { dialog_->chooseOwnFunction(); },
                  [&](OwnFunctionDialog* d) {
                      for (int i = 0; i < d->expressionBox()->count(); ++i) offered << d->expressionBox()->itemText(i);
                      QVERIFY(d->expressionBox()->currentText().isEmpty());
                      // Picked from the list and confirmed.
                      d->expressionBox()->setCurrentIndex(1);
                      QTest::mouseClick(button(d, QStringLiteral("OK")), Qt::LeftButton);
                  });
    QCOMPARE(offered, (QStringList{QStringLiteral("sin(x)"), QStringLiteral("x^3-2*x-5"), QStringLiteral("x")}));
    QCOMPARE(dialog_->controls().function->currentText(), QStringLiteral("f(x) = x^3-2*x-5"));
    QCOMPARE(rememberedExpressions(),
             (QStringList{QStringLiteral("x^3-2*x-5"), QStringLiteral("sin(x)"), QStringLiteral("x")}));
}

// What stands under the list's name or its lock's, made by a hand or
// another program: the dialog neither freezes on it nor hides it.
void OwnFunctionDialogTest::aListThatCannotBeReadOrWrittenIsSaidSo_data() {
    QTest::addColumn<QString>("what");    // made under the name, before the dialog opens
    QTest::addColumn<QString>("before");  // the box before the dialog, or empty
    QTest::addColumn<QString>("after");   // the box after OK, or empty
    const QString notRead = QStringLiteral("Nie wczytano zapamiętanych wyrażeń.");
    const QString notKept = QStringLiteral("nie zostało zapamiętane na następny raz.");
    QTest::newRow("the list a FIFO") << QStringLiteral("fifo") << notRead + QStringLiteral("\nPod nazwą ") << QString();
    QTest::newRow("the list a folder") << QStringLiteral("folder") << QStringLiteral("jest folder, nie zwykły plik")
                                       << QString();
    QTest::newRow("the lock a folder") << QStringLiteral("lock folder") << QString()
                                       << notKept + QStringLiteral("\nPod nazwą pliku blokady ");
    QTest::newRow("the lock a FIFO") << QStringLiteral("lock fifo") << QString() << QStringLiteral("jest potok (FIFO)");
    QTest::newRow("the lock not a lock") << QStringLiteral("lock garbage") << QString()
                                         << QStringLiteral("nie jest blokadą tego programu");
}

void OwnFunctionDialogTest::aListThatCannotBeReadOrWrittenIsSaidSo() {
    QFETCH(QString, what);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QString path = rememberedExpressionsPath();
    const QString lock = path + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (what == QLatin1String("fifo")) QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (what == QLatin1String("folder")) QVERIFY(QDir().mkdir(path));
    if (what == QLatin1String("lock folder")) QVERIFY(QDir().mkdir(lock));
    if (what == QLatin1String("lock fifo")) QCOMPARE(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    if (what == QLatin1String("lock garbage")) {
        QFile garbage(lock);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        QByteArray bytes(5000, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
        garbage.write(bytes);
    }
    BoxAnswerer closer(dialog_.get());
    withOwnDialog([&] { dialog_->chooseOwnFunction(); },
                  [&](OwnFunctionDialog* d) {
                      d->expressionBox()->lineEdit()->setText(QStringLiteral("x^2-2"));
                      QTest::mouseClick(button(d, QStringLiteral("OK")), Qt::LeftButton);
                  });
    // The function is added whatever became of its offer next time.
    QCOMPARE(dialog_->controls().function->currentText(), QStringLiteral("f(x) = x^2-2"));
    QStringList said;
    for (const ShownBox& box : closer.boxes) {
        QCOMPARE(box.caption, QStringLiteral("Zapamiętane wyrażenia"));
        said << box.text;
    }
    QStringList expected;
    for (const QString& text : {before, after}) {
        if (!text.isEmpty()) expected << text;
    }
    QCOMPARE(said.size(), expected.size());
    for (int i = 0; i < said.size(); ++i) QVERIFY2(said[i].contains(expected[i]), qPrintable(said[i]));
    // Nothing of ours is left in their place, and theirs is still there.
    QFile::remove(lock);
    QDir().rmdir(lock);
    QFile::remove(path);
    QDir().rmdir(path);
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{});
}

QTEST_MAIN(OwnFunctionDialogTest)
#include "own_function_dialog_test.moc"
