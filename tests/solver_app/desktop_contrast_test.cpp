// The desktop's wish for contrast, heard from its settings portal over a
// session bus of the suite's own (dbus-run-session), where a fake portal
// answers: the windows beside the dialog follow it from the start and as
// it changes, a choice in their menu outweighs it, and a portal that is
// slow, old or missing holds nothing up.

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "colour_scheme.h"
#include "desktop_contrast.h"
#include "program_settings.h"
#include "solver_dialog.h"
#include "step_table_window.h"
#include "window_palette.h"

using namespace kalmerostin;

namespace {

const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");

// The settings portal as a desktop runs it, on a connection of its own.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    enum class Kind { Answers, Holds, Old };
    Kind kind = Kind::Answers;
    uint contrast = 1;
    int questions = 0;
    QList<QDBusMessage> held;

public slots:
    QDBusVariant ReadOne(const QString& group, const QString& key) {
        ++questions;
        if (kind == Kind::Old) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        if (kind == Kind::Holds) {
            setDelayedReply(true);
            held << message();
            return {};
        }
        return QDBusVariant(value(group, key));
    }
    // Version 1: the value inside a second variant.
    QDBusVariant Read(const QString& group, const QString& key) {
        ++questions;
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value(group, key))));
    }

private:
    QVariant value(const QString& group, const QString& key) {
        if (group != appearance || key != QLatin1String("contrast")) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such key"));
            return {};
        }
        return QVariant::fromValue(contrast);
    }
};

// What the program hears of the portal's changes, heard beside it: once
// this has heard one, so has the program.
class Listener : public QObject {
    Q_OBJECT

public:
    int heard = 0;

public slots:
    void settingChanged(const QString&, const QString&, const QDBusVariant&) { ++heard; }
};

// Whether `w` is coloured in `scheme`: the roles that tell the two apart.
bool colouredIn(const QWidget* w, ShowScheme scheme) {
    const QPalette expected = schemePalette(QApplication::palette(), scheme);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Text, QPalette::Highlight, QPalette::Mid}) {
        if (w->palette().color(role) != expected.color(role)) return false;
    }
    return true;
}

}  // namespace

class DesktopContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void followedFromTheStartAndAsItChanges();
    void aChoiceInTheMenuOutweighsTheDesktop();
    void aSlowPortalHoldsNothingUp();
    void anOlderPortalIsReadToo();
    void withoutAPortalTheStartIsPlain();

private:
    void tell(uint contrast);
    void forgetTheChoice();

    QTemporaryDir settingsDir_;
    QDBusConnection portalBus_{QString()};
    FakePortal portal_;
    Listener listener_;
    std::unique_ptr<CSolverDialog> dialog_;
};

void DesktopContrastTest::initTestCase() {
    QVERIFY(settingsDir_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir_.path()));
    qunsetenv("GTK_THEME");
    // Never the user's bus: the suite runs under a bus of its own.
    QVERIFY(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").contains(QLatin1String("/tmp")));
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    portalBus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake portal"));
    QVERIFY(portalBus_.registerObject(portalPath, &portal_, QDBusConnection::ExportAllSlots));
    QVERIFY(portalBus_.registerService(portalName));
    qRegisterMetaType<QDBusVariant>();
    QVERIFY(QDBusConnection::sessionBus().connect(portalName, portalPath, settingsInterface,
                                                  QStringLiteral("SettingChanged"), &listener_,
                                                  SLOT(settingChanged(QString, QString, QDBusVariant))));
}

void DesktopContrastTest::init() {
    forgetTheChoice();
    portal_.kind = FakePortal::Kind::Answers;
    portal_.contrast = 1;
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
}

void DesktopContrastTest::cleanup() {
    dialog_.reset();
    followDesktopContrast(false);
    setShowScheme(ShowScheme::Default);
}

void DesktopContrastTest::forgetTheChoice() {
    QFile::remove(settingsDir_.filePath(QStringLiteral("Kalmerostin/Kalmerostin.conf")));
}

// The portal tells a change of contrast, and the program has heard it.
void DesktopContrastTest::tell(uint contrast) {
    const int before = listener_.heard;
    QDBusMessage change = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
    change << appearance << QStringLiteral("contrast")
           << QVariant::fromValue(QDBusVariant(QVariant::fromValue(contrast)));
    QVERIFY(portalBus_.send(change));
    QTRY_COMPARE(listener_.heard, before + 1);
    QCoreApplication::processEvents();
}

void DesktopContrastTest::followedFromTheStartAndAsItChanges() {
    // The program's start: the scheme remembered, none chosen, and the
    // portal asked in passing.
    useRememberedScheme();
    QCOMPARE(showScheme(), ShowScheme::Default);
    QTRY_COMPARE(showScheme(), ShowScheme::HighContrast);
    QCOMPARE(portal_.questions, 1);
    dialog_->openStepTable();
    StepTableWindow* table = dialog_->stepTableWindow();
    QVERIFY(colouredIn(table, ShowScheme::HighContrast));
    const QPalette dialogPalette = dialog_->palette();

    // Taken back on the desktop, and again: every open window follows.
    tell(0);
    QCOMPARE(showScheme(), ShowScheme::Default);
    QVERIFY(colouredIn(table, ShowScheme::Default));
    tell(1);
    QCOMPARE(showScheme(), ShowScheme::HighContrast);
    QCOMPARE(table->palette().color(QPalette::Highlight), QColor(0, 0, 128));
    // A value the portal may add later means no preference.
    tell(7);
    QCOMPARE(showScheme(), ShowScheme::Default);
    QCOMPARE(dialog_->palette(), dialogPalette);
    // Nothing was remembered of the desktop's wishes.
    QVERIFY(!readSetting(QStringLiteral("show/highContrast")).isValid());
}

void DesktopContrastTest::aChoiceInTheMenuOutweighsTheDesktop() {
    useRememberedScheme();
    tell(1);
    QCOMPARE(showScheme(), ShowScheme::HighContrast);
    dialog_->openStepTable();
    QAction* entry = nullptr;
    for (QAction* a : dialog_->stepTableWindow()->menu()->actions()) {
        if (a->text() == QStringLiteral("Wysoki kon&trast")) entry = a;
    }
    QVERIFY(entry && entry->isChecked());
    entry->trigger();
    QCOMPARE(showScheme(), ShowScheme::Default);
    // The desktop changes its mind twice; the person's choice stands.
    tell(0);
    tell(1);
    QCOMPARE(showScheme(), ShowScheme::Default);
    QVERIFY(!entry->isChecked());
    // And at the next start.
    useRememberedScheme();
    QCOMPARE(showScheme(), ShowScheme::Default);
}

void DesktopContrastTest::aSlowPortalHoldsNothingUp() {
    portal_.kind = FakePortal::Kind::Holds;
    const int before = portal_.questions;
    DesktopContrast desktop;
    QSignalSpy settled(&desktop, &DesktopContrast::settled);
    // Asked, and not waited for: the dialog works and its windows open in
    // the plain colours while the portal keeps its answer.
    QTRY_COMPARE(portal_.questions, before + 1);
    dialog_->openStepTable();
    QVERIFY(dialog_->stepTableWindow()->isVisible());
    QCOMPARE(showScheme(), ShowScheme::Default);
    QCOMPARE(settled.count(), 0);
    // The answer, late, is still taken.
    QCOMPARE(portal_.held.size(), 1);
    QVERIFY(portalBus_.send(
        portal_.held.takeFirst().createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(uint{1}))))));
    QTRY_COMPARE(settled.count(), 1);
    QCOMPARE(showScheme(), ShowScheme::HighContrast);
    QCOMPARE(dialog_->stepTableWindow()->palette().color(QPalette::Highlight), QColor(0, 0, 128));
}

void DesktopContrastTest::anOlderPortalIsReadToo() {
    portal_.kind = FakePortal::Kind::Old;
    const int before = portal_.questions;
    DesktopContrast desktop;
    QSignalSpy settled(&desktop, &DesktopContrast::settled);
    QTRY_COMPARE(settled.count(), 1);
    // ReadOne refused, Read asked.
    QCOMPARE(portal_.questions, before + 2);
    QCOMPARE(showScheme(), ShowScheme::HighContrast);
}

void DesktopContrastTest::withoutAPortalTheStartIsPlain() {
    QVERIFY(portalBus_.unregisterService(portalName));
    const int before = portal_.questions;
    {
        DesktopContrast desktop;
        QSignalSpy settled(&desktop, &DesktopContrast::settled);
        QTRY_COMPARE(settled.count(), 1);
        QCOMPARE(showScheme(), ShowScheme::Default);
    }
    // Nor without a session bus at all: settled at once, nothing asked.
    {
        const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(settingsDir_.path()));
        DesktopContrast desktop;
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("XDG_RUNTIME_DIR", runtime);
        QSignalSpy settled(&desktop, &DesktopContrast::settled);
        QTRY_COMPARE(settled.count(), 1);
    }
    QCOMPARE(portal_.questions, before);
    QCOMPARE(showScheme(), ShowScheme::Default);
    dialog_->openStepTable();
    QVERIFY(dialog_->stepTableWindow()->isVisible());
    QVERIFY(portalBus_.registerService(portalName));
}

QTEST_MAIN(DesktopContrastTest)
#include "desktop_contrast_test.moc"
