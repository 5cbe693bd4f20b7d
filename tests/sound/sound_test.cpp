// The audio trace played on a real sound server, the test's own PulseAudio
// with a null sink (with_null_sink.sh): the player plays a trace to its
// end on it, and the server holds its stream meanwhile; in the
// presentation window A plays what Shift+A writes, byte for byte, and
// stops it; closing the window stops it; and when the server goes away in
// the middle, the window says so, and the next A writes the file.

#include <QAudioDevice>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

#include "audio_trace.h"
#include "box_answerer.h"
#include "show_window.h"
#include "solver_dialog.h"
#include "trace_player.h"
#include "typed_input.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

// The description of the null sink. initTestCase() requires it of the default output, and the
// first test expects the same from TracePlayer::deviceName(). The status text in the key test
// spells it out once more, so a new name has to go there too.
const QString sinkName = QStringLiteral("Kalmerostin test");

// The streams the server plays, one line each.
QStringList serverStreams() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("sink-inputs"), QStringLiteral("short")});
    // When pactl fails to start or to finish within ten seconds, the answer is one line of text
    // and not an empty list, so a wait for an empty list cannot take silence for "no streams".
    if (!pactl.waitForFinished(10000)) return {QStringLiteral("pactl did not answer")};
    // The output ends in a newline, and without SkipEmptyParts the empty piece behind it would
    // count as a stream. With nothing playing, the result equals QStringList().
    return QString::fromUtf8(pactl.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

// Qt Test runs the test slots in the order they are declared here, with init() before and
// cleanup() after each one. Whatever needs the server has to stand above the last slot.
class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aTracePlaysToItsEndOnTheServer();
    void keyAPlaysWhatTheFileHoldsAndStopsIt();
    void closingTheWindowStopsTheSound();
    // Last: it stops the server.
    void aServerGoneStopsTheSoundAndTheNextAWritesAFile();

private:
    ShowWindow* openShowAfterWorkedExample();

    // Both directories belong to the test object and last for the whole run, so a file written by
    // one test is still there in the next; only the dialog is made anew.
    QTemporaryDir settingsDir_;
    QTemporaryDir files_;
    std::unique_ptr<CSolverDialog> dialog_;
};

void SoundTest::initTestCase() {
    QVERIFY(settingsDir_.isValid() && files_.isValid());
    // Set before init() makes the first dialog, so that QSettings, which follows this variable on
    // Unix, works in the temporary directory and not in the user's own settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir_.path()));
    // The last test reads the server's process number from this variable. A failure anywhere in
    // initTestCase() keeps the test slots from running.
    QVERIFY2(qEnvironmentVariableIsSet("KALMEROSTIN_SOUND_SERVER_PID"), "run by with_null_sink.sh");
    QCOMPARE(QMediaDevices::defaultAudioOutput().description(), sinkName);
}

void SoundTest::init() {
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void SoundTest::cleanup() { dialog_.reset(); }

// Returns nullptr when the window doesn't become active, because QVERIFY cannot be used in a
// function that returns a value. The callers check the pointer before they send keys.
ShowWindow* SoundTest::openShowAfterWorkedExample() {
    const SolverControls& c = dialog_->controls();
    BoxAnswerer closer(dialog_.get());
    test::typeInput(c, 1, QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0.001"), true);
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QTest::mouseClick(c.compute, Qt::LeftButton);
    dialog_->openShow();
    ShowWindow* show = dialog_->showWindow();
    show->activateWindow();
    if (!QTest::qWaitForWindowActive(show)) return nullptr;
    // The path is answered without asking, and it is the same file each time, whether Shift+A
    // writes it or an A that cannot play.
    show->setSavePathAsker(
        [this](const QString&, const QString&, const QString&) { return files_.filePath(QStringLiteral("ślad.wav")); });
    return show;
}

void SoundTest::aTracePlaysToItsEndOnTheServer() {
    TracePlayer player;
    QSignalSpy ended(&player, &TracePlayer::ended);
    // A fifth of a second of a steady value, at the rate asked for.
    const auto render = [](int rate) {
        AudioTrace t;
        t.sampleRate = rate;
        // Two channels interleaved: at 22050 this is 4410 frames, 8820 samples.
        t.samples.assign(static_cast<std::size_t>(rate / 5 * 2), 1000);
        return t;
    };
    QVERIFY2(player.play(render), qPrintable(player.failure()));
    QVERIFY(player.isPlaying());
    QCOMPARE(player.deviceName(), sinkName);
    QCOMPARE(player.fedFormat().sampleRate(), 22050);
    QCOMPARE(player.fedFormat().channelCount(), 2);
    QCOMPARE(player.fedFormat().sampleFormat(), QAudioFormat::Int16);
    // 4410 frames of two 16-bit samples, four bytes a frame: 17640 bytes.
    QCOMPARE(player.fedBytes().size(), 22050 / 5 * 4);
    // The server learns of a stream some time after play() has returned, so its list is polled
    // here and wherever else it is checked.
    QTRY_COMPARE(serverStreams().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
    QCOMPARE(ended.at(0).at(0).value<TracePlayer::End>(), TracePlayer::End::Played);
    QVERIFY(!player.isPlaying());
    QTRY_COMPARE(serverStreams(), QStringList());
}

void SoundTest::keyAPlaysWhatTheFileHoldsAndStopsIt() {
    ShowWindow* show = openShowAfterWorkedExample();
    QVERIFY(show != nullptr);
    show->showStep(7);
    QTest::keyClick(show, Qt::Key_A);
    QVERIFY2(show->isSounding(), qPrintable(show->statusText()));
    QVERIFY2(show->statusText().contains(
                 QStringLiteral("odtwarzanie śladu dźwiękowego do kroku 7 z 12 na: Kalmerostin test; A zatrzymuje")),
             qPrintable(show->statusText()));
    QTRY_COMPARE(serverStreams().size(), 1);
    // What Shift+A writes is what the output was given.
    QTest::keyClick(show, Qt::Key_A, Qt::ShiftModifier);
    QVERIFY2(show->statusText().contains(QStringLiteral("ślad dźwiękowy zapisany w ślad.wav")),
             qPrintable(show->statusText()));
    QFile wav(files_.filePath(QStringLiteral("ślad.wav")));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const QByteArray written = wav.readAll();
    // Without this check, a file holding nothing but its header would match a player that was fed
    // nothing.
    QVERIFY(written.size() > 44);
    // The first 44 bytes are the WAV header; the samples follow. The sound still runs after the
    // comparison, so writing the file does not interrupt it.
    QCOMPARE(show->tracePlayer()->fedBytes(), written.mid(44));
    QVERIFY(show->isSounding());
    QTest::keyClick(show, Qt::Key_A);
    QVERIFY(!show->isSounding());
    QVERIFY2(show->statusText().contains(QStringLiteral("ślad dźwiękowy zatrzymany")), qPrintable(show->statusText()));
    QTRY_COMPARE(serverStreams(), QStringList());
}

void SoundTest::closingTheWindowStopsTheSound() {
    ShowWindow* show = openShowAfterWorkedExample();
    QVERIFY(show != nullptr);
    QTest::keyClick(show, Qt::Key_A);
    QVERIFY(show->isSounding());
    show->close();
    // Checked without waiting: the window has to stop its sound within close(), and has to outlive
    // close() to be asked. Only the server's list may lag behind.
    QVERIFY(!show->isSounding());
    QTRY_COMPARE(serverStreams(), QStringList());
}

void SoundTest::aServerGoneStopsTheSoundAndTheNextAWritesAFile() {
    ShowWindow* show = openShowAfterWorkedExample();
    QVERIFY(show != nullptr);
    QTest::keyClick(show, Qt::Key_A);
    QVERIFY(show->isSounding());
    // The server is stopped only once it holds the stream, so the sound breaks off in the middle
    // and does not merely fail to start.
    QTRY_COMPARE(serverStreams().size(), 1);
    // initTestCase() has made sure the variable is set. An unset one would read as 0, and kill()
    // with 0 signals the test's whole process group.
    QCOMPARE(::kill(qEnvironmentVariableIntValue("KALMEROSTIN_SOUND_SERVER_PID"), SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!show->isSounding(), 10000);
    QVERIFY2(show->statusText().contains(QStringLiteral("odtwarzanie przerwane: ")), qPrintable(show->statusText()));
    // An earlier test may have left this file in the shared directory; with it gone, the file read
    // below can only come from the next A.
    QFile::remove(files_.filePath(QStringLiteral("ślad.wav")));
    QTest::keyClick(show, Qt::Key_A);
    QVERIFY(!show->isSounding());
    QVERIFY2(show->statusText().contains(QStringLiteral("bez odtwarzania dźwięku (")) &&
                 show->statusText().contains(QStringLiteral("): ślad zapisany w ślad.wav")),
             qPrintable(show->statusText()));
    QFile wav(files_.filePath(QStringLiteral("ślad.wav")));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    QVERIFY(wav.readAll().startsWith("RIFF"));
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SoundTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sound_test.moc"
