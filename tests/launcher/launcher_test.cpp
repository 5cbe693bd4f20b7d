// The launcher on real widgets (offscreen): what it offers, how its layout
// holds up in other fonts, which program each mode starts and with what
// arguments, what the keys do, and the messages when there is nothing to
// start or it cannot be started. The builds are stand-ins copied into a
// temporary ScreenMode/ folder; each logs its starts beside itself.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "icon.h"
#include "launcher_dialog.h"
#include "screen_modes.h"

using kalmerostin::launcher::CLauncherDialog;

namespace {

const QStringList modeLabels = {
    QStringLiteral("640x480 (Small Fonts)"),  QStringLiteral("640x480 (Large Fonts)"),
    QStringLiteral("800x600 (Small Fonts)"),  QStringLiteral("800x600 (Large Fonts)"),
    QStringLiteral("1024x768 (Small Fonts)"), QStringLiteral("1024x768 (Large Fonts)"),
};
const QStringList buildNames = {
    QStringLiteral("Kalmerostin_64sf"), QStringLiteral("Kalmerostin_64lf"), QStringLiteral("Kalmerostin_86sf"),
    QStringLiteral("Kalmerostin_86lf"), QStringLiteral("Kalmerostin_17sf"), QStringLiteral("Kalmerostin_17lf"),
};

// Long enough for a stand-in that was wrongly started to have logged.
constexpr int graceMs = 500;
constexpr int startTimeoutMs = 10000;

// A base folder with ScreenMode/ holding a stand-in under each build's name,
// or without ScreenMode/ at all.
class BuildsFolder {
public:
    explicit BuildsFolder(bool withBuilds = true) {
        if (!withBuilds) return;
        QDir(dir_.path()).mkdir(QStringLiteral("ScreenMode"));
        for (const QString& name : buildNames) {
            const QString path = buildPath(name);
            if (!QFile::copy(QStringLiteral(KALMEROSTIN_STANDIN), path))
                qFatal("cannot copy the stand-in to %s", qPrintable(path));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    QString base() const { return dir_.path(); }
    QString buildPath(const QString& name) const { return dir_.filePath(QStringLiteral("ScreenMode/") + name); }

    // One line per start of the build: "argc=1" when it got no arguments.
    QStringList starts(const QString& name) const {
        QFile log(buildPath(name) + QStringLiteral(".log"));
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QStringList startedBuilds() const {
        QStringList started;
        for (const QString& name : buildNames)
            if (!starts(name).isEmpty()) started << name;
        return started;
    }

private:
    QTemporaryDir dir_;
};

QComboBox* comboOf(QWidget& dialog) { return dialog.findChild<QComboBox*>(); }
QPushButton* runButtonOf(QWidget& dialog) { return dialog.findChild<QPushButton*>(); }

// Answers with OK every message box that opens while it lives, and keeps
// what each said.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer() { poll(); }

    struct Shown {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QWidget* parent;
        int width;
        int captionWidth;  // the caption in a bold title font
    };
    std::vector<Shown> boxes;

private:
    // From a timer, so that it also runs inside the event loop of the box.
    void poll() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            QFont bold = box->font();
            bold.setBold(true);
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->parentWidget(), box->width(),
                             QFontMetrics(bold).horizontalAdvance(box->windowTitle())});
            box->accept();
        }
        QTimer::singleShot(1, this, &BoxAnswerer::poll);
    }
};

// The dialog on screen and active, as a user finds it.
std::unique_ptr<CLauncherDialog> openLauncher(const QString& baseDir) {
    auto dialog = std::make_unique<CLauncherDialog>(baseDir);
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.get())) return nullptr;
    return dialog;
}

}  // namespace

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { defaultFont_ = QApplication::font(); }
    void cleanup() { QApplication::setFont(defaultFont_); }

    void programForMode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("program");  // relative to the base folder; empty for none
        for (int i = 0; i < modeLabels.size(); ++i)
            QTest::newRow(qPrintable(modeLabels[i])) << modeLabels[i] << QStringLiteral("ScreenMode/") + buildNames[i];
        QTest::newRow("no mode chosen") << QString() << QString();
        QTest::newRow("other case") << QStringLiteral("1024x768 (large fonts)") << QString();
        QTest::newRow("trailing blank") << QStringLiteral("800x600 (Small Fonts) ") << QString();
        QTest::newRow("leading blank") << QStringLiteral(" 800x600 (Small Fonts)") << QString();
        QTest::newRow("prefix of a label") << QStringLiteral("640x480") << QString();
        QTest::newRow("label with more after it") << QStringLiteral("640x480 (Small Fonts)x") << QString();
        QTest::newRow("backslash path with .exe") << QStringLiteral("ScreenMode\\Kalmerostin_64sf.exe") << QString();
    }

    void programForMode() {
        QFETCH(QString, text);
        QFETCH(QString, program);
        const QString base = QStringLiteral("/opt/some where/kalmerostin");
        const QString expected = program.isEmpty() ? QString() : base + QLatin1Char('/') + program;
        QCOMPARE(kalmerostin::launcher::programForMode(text, base), expected);
    }

    // Every raster size is a resource that loads, without any SVG support.
    void iconHasEverySize() {
        const QIcon icon = kalmerostinIcon();
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // The picture is on white, not a blank or transparent square.
            QCOMPARE(image.pixelColor(size / 2, size / 8).alpha(), 255);
        }
        QVERIFY(QFile::exists(QStringLiteral(":/icons/kalmerostin.svg")));

        // Between sizes and beyond them: never larger than asked, never
        // larger than the largest picture.
        QCOMPARE(icon.pixmap(QSize(40, 40), 1.0).size(), QSize(40, 40));
        QCOMPARE(icon.pixmap(QSize(40, 30), 1.0).size(), QSize(30, 30));
        QCOMPARE(icon.pixmap(QSize(300, 300), 1.0).size(), QSize(256, 256));
        QCOMPARE(icon.actualSize(QSize(300, 300)), QSize(256, 256));
        // The red curve goes grey when disabled.
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).toImage().pixelColor(10, 22), QColor(255, 7, 7));
        const QColor grey = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage().pixelColor(10, 22);
        QVERIFY(grey.red() < 255);
        QCOMPARE(grey.red(), grey.green());
        QCOMPARE(grey.green(), grey.blue());

        // Windows get the sizes up to 64 pixels, the same pictures.
        const QIcon window = kalmerostinWindowIcon();
        QCOMPARE(window.availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
        QCOMPARE(window.pixmap(QSize(48, 48), 1.0).toImage(), icon.pixmap(QSize(48, 48), 1.0).toImage());
        QCOMPARE(window.pixmap(QSize(128, 128), 1.0).size(), QSize(64, 64));
    }

    void opensWithNoModeChosen() {
        BuildsFolder folder;
        auto dialog = openLauncher(folder.base());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Projekt KALMEROSTIN"));
        QVERIFY(!dialog->windowIcon().isNull());
        QCOMPARE(dialog->pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());

        QComboBox* combo = comboOf(*dialog);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        QCOMPARE(items, modeLabels);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QString());

        // The combo box has the focus and Tab leads to the button, then back.
        QCOMPARE(QApplication::focusWidget(), combo);
        QTest::keyClick(combo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), runButtonOf(*dialog));
        QTest::keyClick(runButtonOf(*dialog), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), combo);

        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
        for (const char* text :
             {"KALMEROSTIN", "wersja 3.03", "Wybierz rozdzielczość:",
              "Program wyznaczający miejsca zerowe funkcji metodą Kalmerostin", "powstał na zaliczenie laboratorium"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        QCOMPARE(runButtonOf(*dialog)->text(), QStringLiteral("&Uruchom"));
    }

    // The scale comes from the font: whatever the desktop's font, every text
    // fits its control and no two controls overlap.
    void textsFitTheirControls_data() {
        QTest::addColumn<QFont>("font");
        QTest::newRow("default") << QApplication::font();
        QTest::newRow("sans 7 pt") << QFont(QStringLiteral("Sans Serif"), 7);
        QTest::newRow("sans 11 pt") << QFont(QStringLiteral("Sans Serif"), 11);
        QTest::newRow("sans 20 px bold") << [] {
            QFont font(QStringLiteral("Sans Serif"));
            font.setPixelSize(20);
            font.setBold(true);
            return font;
        }();
        QTest::newRow("monospace 10 pt") << QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }

    void textsFitTheirControls() {
        QFETCH(QFont, font);
        QApplication::setFont(font);
        CLauncherDialog dialog(QDir::tempPath());
        const QFontMetrics metrics(dialog.font());
        const QRect client = dialog.rect();

        const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(controls.size(), 16);  // combo, button, icon and 13 texts
        for (const QWidget* control : controls) {
            const QRect r = control->geometry();
            QVERIFY2(client.contains(r), qPrintable(control->objectName() + control->metaObject()->className()));
            if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
                QVERIFY2(metrics.horizontalAdvance(label->text()) < r.width(), qPrintable(label->text()));
                QVERIFY2(metrics.height() <= r.height(), qPrintable(label->text()));
            } else if (!qobject_cast<const QLabel*>(control)) {
                QVERIFY2(control->sizeHint().width() <= r.width(), control->metaObject()->className());
                QVERIFY2(control->sizeHint().height() <= r.height(), control->metaObject()->className());
            }
            for (const QWidget* other : controls)
                QVERIFY2(other == control || !other->geometry().intersects(r),
                         qPrintable(QStringLiteral("%1 overlaps %2")
                                        .arg(control->metaObject()->className(), other->metaObject()->className())));
        }
    }

    // Writing modeText back selects the first item it begins, ignoring case,
    // and leaves the selection alone when it begins none.
    void writingModeTextSelects_data() {
        QTest::addColumn<QString>("modeText");
        QTest::addColumn<int>("selected");
        QTest::newRow("whole label") << modeLabels[3] << 3;
        QTest::newRow("other case") << QStringLiteral("1024X768 (LARGE") << 5;
        QTest::newRow("first of several") << QStringLiteral("800") << 2;
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("no item begins so") << QStringLiteral("Fonts") << 1;
    }

    void writingModeTextSelects() {
        QFETCH(QString, modeText);
        QFETCH(int, selected);
        CLauncherDialog dialog(QDir::tempPath());
        comboOf(dialog)->setCurrentIndex(1);
        dialog.modeText = modeText;
        dialog.updateData(false);
        QCOMPARE(comboOf(dialog)->currentIndex(), selected);
    }

    // Each press starts one new instance of the chosen build, with no
    // arguments, and leaves the launcher open with its selection.
    void eachModeStartsItsBuild_data() {
        QTest::addColumn<int>("mode");
        for (int i = 0; i < modeLabels.size(); ++i) QTest::newRow(qPrintable(modeLabels[i])) << i;
    }

    void eachModeStartsItsBuild() {
        QFETCH(int, mode);
        BuildsFolder folder;
        auto dialog = openLauncher(folder.base());
        QVERIFY(dialog);
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        comboOf(*dialog)->setCurrentIndex(mode);

        QTest::mouseClick(runButtonOf(*dialog), Qt::LeftButton);
        QTest::mouseClick(runButtonOf(*dialog), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(folder.starts(buildNames[mode]), (QStringList{"argc=1", "argc=1"}), startTimeoutMs);
        QTest::qWait(graceMs);
        QCOMPARE(folder.startedBuilds(), QStringList{buildNames[mode]});
        QVERIFY(dialog->isVisible());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(comboOf(*dialog)->currentIndex(), mode);
    }

    // "&Uruchom" or Enter with no mode chosen asks for one and starts nothing.
    void noModeChosenAsksForOne_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Uruchom") << false;
        QTest::newRow("Enter on the combo box") << true;
    }

    void noModeChosenAsksForOne() {
        QFETCH(bool, byEnter);
        BuildsFolder folder;
        auto dialog = openLauncher(folder.base());
        QVERIFY(dialog);
        BoxAnswerer answerer;
        if (byEnter)
            QTest::keyClick(comboOf(*dialog), Qt::Key_Return);
        else
            QTest::mouseClick(runButtonOf(*dialog), Qt::LeftButton);
        QTest::qWait(graceMs);

        QCOMPARE(answerer.boxes.size(), std::size_t{1});
        QCOMPARE(answerer.boxes[0].text, QStringLiteral("Wybierz rozdzielczość"));
        QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Projekt KALMEROSTIN"));
        QCOMPARE(answerer.boxes[0].parent, dialog.get());
        // Wide enough for its caption beside the title bar's icon and buttons.
        QVERIFY2(answerer.boxes[0].width >= answerer.boxes[0].captionWidth + 100,
                 qPrintable(QStringLiteral("%1 for a caption of %2")
                                .arg(answerer.boxes[0].width)
                                .arg(answerer.boxes[0].captionWidth)));
        QCOMPARE(folder.startedBuilds(), QStringList{});
        QVERIFY(dialog->isVisible());
        QCOMPARE(comboOf(*dialog)->currentIndex(), -1);
    }

    // A build that cannot be started (here ScreenMode/ is missing) is
    // reported with its path and the reason; the launcher stays open with
    // the same selection.
    void failedStartIsReported() {
        BuildsFolder folder(false);
        auto dialog = openLauncher(folder.base());
        QVERIFY(dialog);
        comboOf(*dialog)->setCurrentIndex(4);
        BoxAnswerer answerer;

        QTest::keyClick(comboOf(*dialog), Qt::Key_Return);
        QTest::qWait(graceMs);

        QCOMPARE(answerer.boxes.size(), std::size_t{1});
        const QString head = QStringLiteral("Nie można uruchomić programu\n") + folder.base() +
                             QStringLiteral("/ScreenMode/Kalmerostin_17sf\n");
        QVERIFY2(answerer.boxes[0].text.startsWith(head), qPrintable(answerer.boxes[0].text));
        QVERIFY2(answerer.boxes[0].text.size() > head.size(), "no reason given");
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(answerer.boxes[0].parent, dialog.get());
        QVERIFY(dialog->isVisible());
        QCOMPARE(comboOf(*dialog)->currentIndex(), 4);
    }

    // What each control takes or does, in Polish.
    void controlsExplainThemselves() {
        CLauncherDialog dialog(QDir::tempPath());
        QVERIFY(comboOf(dialog)->toolTip().contains(QStringLiteral("Enter")));
        QVERIFY(runButtonOf(dialog)->toolTip().contains(QStringLiteral("Uruchamia")));
    }

    // A mode is chosen first, so a key that wrongly pressed "&Uruchom" would
    // show as a start.
    void keys_data() {
        QTest::addColumn<bool>("onButton");  // the focus: the button, else the combo box
        QTest::addColumn<int>("key");        // 0: the window is asked to close (close box, Alt+F4)
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<int>("result");  // how the dialog ended, when it closes
        QTest::addColumn<bool>("starts");

        const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
        const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
        const int rejected = QDialog::Rejected;
        QTest::newRow("Escape on the combo box") << false << int(Qt::Key_Escape) << none << false << rejected << false;
        QTest::newRow("Escape on the button") << true << int(Qt::Key_Escape) << none << false << rejected << false;
        QTest::newRow("Return on the combo box") << false << int(Qt::Key_Return) << none << true << 0 << true;
        QTest::newRow("keypad Enter on the combo box") << false << int(Qt::Key_Enter) << keypad << true << 0 << true;
        QTest::newRow("Return on the button") << true << int(Qt::Key_Return) << none << true << 0 << true;
        QTest::newRow("keypad Enter on the button") << true << int(Qt::Key_Enter) << keypad << true << 0 << true;
        QTest::newRow("Alt+U on the combo box")
            << false << int(Qt::Key_U) << Qt::KeyboardModifiers(Qt::AltModifier) << true << 0 << true;
        QTest::newRow("close request") << false << 0 << none << false << rejected << false;
    }

    void keys() {
        QFETCH(bool, onButton);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, staysOpen);
        QFETCH(int, result);
        QFETCH(bool, starts);

        BuildsFolder folder;
        auto dialog = openLauncher(folder.base());
        QVERIFY(dialog);
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        comboOf(*dialog)->setCurrentIndex(5);
        QWidget* target = onButton ? static_cast<QWidget*>(runButtonOf(*dialog)) : comboOf(*dialog);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);

        if (key == 0)
            dialog->close();
        else
            QTest::keyClick(target, Qt::Key(key), modifiers);

        if (starts) QTRY_COMPARE_WITH_TIMEOUT(folder.starts(buildNames[5]), QStringList{"argc=1"}, startTimeoutMs);
        QTest::qWait(graceMs);
        QCOMPARE(folder.startedBuilds(), starts ? QStringList{buildNames[5]} : QStringList{});
        QCOMPARE(dialog->isVisible(), staysOpen);
        if (staysOpen) {
            QCOMPARE(finished.count(), 0);
            QCOMPARE(comboOf(*dialog)->currentIndex(), 5);
        } else {
            QCOMPARE(finished.count(), 1);
            QCOMPARE(finished.at(0).at(0).toInt(), result);
        }
    }

private:
    QFont defaultFont_;
};

QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"
