// A monkey on the real main dialog: a seeded stream of random actions, as a
// student who types anything into the edits and presses anything in any
// order. Every message box is answered as it comes, by a click, Enter or
// Escape; the About box, the help, the window menu and the list's menu are
// opened and closed too, methods chosen, the convergence chart kept open
// beside, zeros scanned and chosen, and the dialog starts over now and
// then.
// After every action the list must hold nextRow - 1 rows, the dialog must
// still be open, and no box may be left waiting. Run in the sanitizer build,
// a memory error or undefined behaviour anywhere on the way ends the run.
//
// The seed is printed first; KALMEROSTIN_MONKEY_SEED=N replays a run and
// KALMEROSTIN_MONKEY_ACTIONS=N changes its length.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include "about_dialog.h"
#include "convergence_window.h"
#include "help_window.h"
#include "iteration_list.h"
#include "plot_canvas.h"
#include "scan_window.h"
#include "solver_dialog.h"

using namespace kalmerostin;

namespace {

unsigned long long environmentNumber(const char* name, unsigned long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// Texts a student might type: numbers that read, numbers at and beyond the
// edges of float, texts that almost read, and plain garbage.
class TextSource {
public:
    explicit TextSource(std::mt19937_64& random) : random_(random) {}

    QString next() {
        switch (pick(4)) {
            case 0: return QString::fromUtf8(plausible[pick(plausible.size())]);
            case 1: return number();
            case 2: return garbage(pick(12));
            default: return pick(10) == 0 ? garbage(32 + pick(100)) : number();
        }
    }

private:
    static constexpr std::array<const char*, 40> plausible = {
        "0",       "5",      "-5",      "2",        "3",          "-2",    "1",     "-1",    "0.001", "0.5",
        "0.00001", "-0.001", "1000000", "-1000000", "1e30",       "-1e30", "1e39",  "-1e39", "1e-45", "1e-60",
        "1e-400",  "1e400",  "0.0001",  "-0.0001",  "3.14159265", " 2 ",   "\t7\t", "0,5",   "-0",    "+0",
        ".0",      "00",     "1e",      "5x",       "inf",        "nan",   "0x10",  "",      "1e-38", "3.4028236e38",
    };

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    QString digits(std::size_t n) {
        QString s;
        for (std::size_t i = 0; i < n; ++i) s += QChar('0' + static_cast<int>(pick(10)));
        return s;
    }

    QString number() {
        QString s;
        if (pick(3) == 0) s += pick(2) ? '-' : '+';
        s += digits(pick(6));
        if (pick(2)) s += '.' + digits(pick(6));
        if (pick(3) == 0) s += QStringLiteral("e") + (pick(2) ? "-" : "") + digits(1 + pick(3));
        return s;
    }

    QString garbage(std::size_t length) {
        static const QString alphabet = QStringLiteral("0123456789.,+-eEx \t#$%&*()ąęłńóśźżĄŁ€\u200b\U0001F600abcXYZ");
        QString s;
        for (std::size_t i = 0; i < length; ++i) s += alphabet.at(static_cast<qsizetype>(pick(alphabet.size())));
        return s;
    }

    std::mt19937_64& random_;
};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomActionsKeepTheDialogSane();

private:
    // Answers whatever opened over the dialog: a message box, the About
    // box, the window menu or the list's menu. Runs from a zero timer, so
    // also inside the nested event loop of the box it answers.
    void answer();
    void act();
    void typeText();
    void pressButton(QPushButton* button, Qt::Key mnemonic);
    void keyInto(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QWidget* randomControl();
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    void count(const char* what) { ++counts_[what]; }

    std::mt19937_64 random_;
    CSolverDialog* dialog_ = nullptr;
    std::map<std::string, long> counts_;
};

namespace {

QtMessageHandler testHandler = nullptr;

// The offscreen platform says, for every window shown, what it cannot do.
void quietOffscreenPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    testHandler(type, context, message);
}

}  // namespace

void MonkeyTest::initTestCase() { testHandler = qInstallMessageHandler(quietOffscreenPlatform); }

void MonkeyTest::answer() {
    // The list's own menu, from Shift+F10 while the list has the focus.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup != dialog_->windowMenu()) {
        count("list menu: Escape");
        QTest::keyClick(popup, Qt::Key_Escape);
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup == dialog_->windowMenu()) {
        // Either the About item or away with Escape.
        const auto actions = dialog_->windowMenu()->actions();
        if (pick(2) == 0) {
            for (QAction* a : actions) {
                if (a->text().contains(QStringLiteral("About"))) {
                    count("window menu: About");
                    dialog_->windowMenu()->close();
                    // Later, from the event loop: the About box opened from
                    // here would wait on this very timer to close it.
                    QTimer::singleShot(0, a, &QAction::trigger);
                    return;
                }
            }
        }
        count("window menu: Escape");
        QTest::keyClick(popup, Qt::Key_Escape);
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        count("message box answered");
        switch (pick(3)) {
            case 0: box->button(QMessageBox::Ok)->click(); break;
            case 1: QTest::keyClick(box, Qt::Key_Return); break;
            default: QTest::keyClick(box, Qt::Key_Escape); break;
        }
    } else if (qobject_cast<CAboutDialog*>(modal)) {
        count("About box closed");
        QTest::keyClick(modal, pick(2) ? Qt::Key_Escape : Qt::Key_Return);
    }
}

QWidget* MonkeyTest::randomControl() {
    const SolverControls& c = dialog_->controls();
    QWidget* controls[] = {c.function, c.start,   c.end,           c.precision, c.apply,
                           c.compute,  c.autoRun, c.iterationList, dialog_};
    return controls[pick(std::size(controls))];
}

void MonkeyTest::keyInto(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    widget->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(widget, key, modifiers);
}

void MonkeyTest::typeText() {
    const SolverControls& c = dialog_->controls();
    QLineEdit* edits[] = {c.start, c.end, c.precision};
    QLineEdit* edit = edits[pick(3)];
    TextSource texts(random_);
    const QString text = texts.next();
    switch (pick(4)) {
        case 0: {
            // Typed key by key over the whole text; keys that are not
            // printable ASCII, and the tab that would move on, are pasted.
            count("typed");
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            for (const QChar ch : text) {
                if (ch.unicode() > ' ' && ch.unicode() < 127) {
                    QTest::keyClick(edit, ch.toLatin1());
                } else {
                    edit->insert(ch);
                }
            }
            break;
        }
        case 1:
            count("edited");  // a few keys inside what is there
            edit->setFocus(Qt::OtherFocusReason);
            for (std::size_t i = pick(4); i > 0; --i) {
                static constexpr Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                                   Qt::Key_Left,      Qt::Key_Right,  Qt::Key_1,    Qt::Key_Minus,
                                                   Qt::Key_E,         Qt::Key_Period};
                QTest::keyClick(edit, keys[pick(std::size(keys))]);
            }
            break;
        default:
            count("pasted");
            edit->selectAll();
            edit->insert(text);
            break;
    }
}

void MonkeyTest::pressButton(QPushButton* button, Qt::Key mnemonic) {
    switch (pick(20)) {
        case 0:
            // The mnemonic clicks a moment later, while the monkey goes on.
            count("mnemonic");
            QTest::keyClick(dialog_, mnemonic, Qt::AltModifier);
            break;
        case 1:
            count("space on a button");
            keyInto(button, Qt::Key_Space);
            break;
        default: QTest::mouseClick(button, Qt::LeftButton); break;
    }
}

void MonkeyTest::act() {
    const SolverControls& c = dialog_->controls();
    const std::size_t roll = pick(100);
    if (roll < 34) {
        typeText();
    } else if (roll < 40) {
        count("method chosen");
        const auto methods = dialog_->methodActions();
        methods[static_cast<qsizetype>(pick(static_cast<std::size_t>(methods.size())))]->trigger();
    } else if (roll < 42) {
        count("function chosen");
        if (pick(3) == 0) {
            keyInto(c.function, pick(2) ? Qt::Key_Down : Qt::Key_Up);
        } else {
            c.function->setCurrentIndex(static_cast<int>(pick(c.function->count())));
        }
    } else if (roll < 49) {
        count("Auto toggled");
        if (pick(2)) {
            QTest::mouseClick(c.autoRun, Qt::LeftButton);
        } else {
            keyInto(c.autoRun, Qt::Key_Space);
        }
    } else if (roll < 63) {
        count("Zatwierdź");
        pressButton(c.apply, Qt::Key_Z);
    } else if (roll < 82) {
        count("Licz");
        pressButton(c.compute, Qt::Key_L);
    } else if (roll < 84) {
        // The window stays open beside the dialog; a finding chosen from it
        // applies a zero's bracket or explains itself in a box.
        count("zeros scanned");
        dialog_->scanForZeros();
        if (ScanWindow* scan = dialog_->scanWindow(); scan && scan->list()->count() > 0 && pick(2)) {
            count("finding chosen");
            scan->list()->setCurrentRow(static_cast<int>(pick(static_cast<std::size_t>(scan->list()->count()))));
            scan->chooseButton()->click();
        }
    } else if (roll < 92) {
        count("Enter or Escape");
        static constexpr Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
        keyInto(randomControl(), keys[pick(std::size(keys))]);
    } else if (roll < 96) {
        count("focus moved");
        keyInto(randomControl(), pick(2) ? Qt::Key_Tab : Qt::Key_Backtab);
    } else if (roll < 97 && pick(4) == 0) {
        // Drawn anew at every press from here on; compared or not.
        count("convergence chart opened");
        dialog_->openConvergence();
        if (pick(2)) dialog_->convergenceWindow()->compareBox()->click();
    } else if (roll < 97) {
        count("About box opened");
        dialog_->openAbout();
    } else if (roll < 98) {
        // Called, not keyed: the offscreen platform leaves the dialog
        // inactive after a box, and a shortcut then goes nowhere.
        count("Od nowa");
        dialog_->onStartOver();
    } else if (roll < 99 && pick(2)) {
        // The help is no modal window: it stays open beside the dialog
        // until Escape ends it.
        if (HelpWindow* help = dialog_->helpWindow(); help && help->isVisible() && pick(2)) {
            count("help closed");
            QTest::keyClick(help, Qt::Key_Escape);
        } else {
            count("help opened");
            dialog_->openHelp();
        }
    } else {
        count("window menu opened");
        if (pick(2)) {
            keyInto(randomControl(), Qt::Key_F10, Qt::ShiftModifier);
        } else {
            keyInto(dialog_, Qt::Key_Menu);
        }
    }
}

void MonkeyTest::randomActionsKeepTheDialogSane() {
    const unsigned long long seed = environmentNumber("KALMEROSTIN_MONKEY_SEED", std::random_device{}());
    const unsigned long long actions = environmentNumber("KALMEROSTIN_MONKEY_ACTIONS", 20000);
    random_.seed(seed);
    const auto modes = screenModes();
    const ScreenMode& mode = modes[seed % modes.size()];
    std::printf("monkey seed %llu, %llu actions, screen mode %s (replay: KALMEROSTIN_MONKEY_SEED=%llu)\n", seed,
                actions, std::string(mode.id).c_str(), seed);
    std::fflush(stdout);
    QCoreApplication::setApplicationName(QString::fromStdString(programName(mode)));

    CSolverDialog dialog(mode);
    dialog_ = &dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTimer answerer;
    answerer.setInterval(0);
    connect(&answerer, &QTimer::timeout, this, &MonkeyTest::answer);
    answerer.start();

    const SolverControls& c = dialog.controls();
    int longestList = 0;
    for (unsigned long long i = 1; i <= actions; ++i) {
        act();
        QCoreApplication::processEvents();
        const int rows = c.iterationList->count();
        longestList = std::max(longestList, rows);
        const QByteArray where =
            QByteArray("after action ") + QByteArray::number(i) + " of seed " + QByteArray::number(seed);
        QVERIFY2(rows == dialog.state().nextRow - 1, where + ": " + QByteArray::number(rows) + " rows, nextRow " +
                                                         QByteArray::number(dialog.state().nextRow));
        QVERIFY2(dialog.isVisible(), where + ": the dialog was closed");
        QVERIFY2(QApplication::activeModalWidget() == nullptr, where + ": a modal window is still open");
    }
    // A mnemonic's click lands a moment after its key.
    QTest::qWait(200);
    QCOMPARE(c.iterationList->count(), dialog.state().nextRow - 1);
    answerer.stop();

    std::printf("monkey done: %llu actions, longest list %d rows\n", actions, longestList);
    for (const auto& [what, n] : counts_) std::printf("  %-24s %ld\n", what.c_str(), n);
    dialog_ = nullptr;
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
