#pragma once
// The audio trace played on the desktop's sound output, through Qt
// Multimedia: the default output, in the first format of ours it takes
// (16-bit stereo at the trace's rate, else the output's own rate, channels
// and type of sample), fed from memory as it asks, so that nothing waits
// on it. An output that is missing, refuses, fails or goes away while it
// plays leaves the player stopped and says so; whoever asked falls back on
// a WAV file.

#include <QAudio>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "audio_trace.h"

class QAudioDevice;
class QAudioSink;
class QBuffer;
class QMediaDevices;

namespace kalmerostin {

class TracePlayer : public QObject {
    Q_OBJECT

public:
    // The trace at a sample rate.
    using Render = std::function<AudioTrace(int sampleRate)>;

    enum class End { Played, Stopped, Failed };

    explicit TracePlayer(QObject* parent = nullptr);
    ~TracePlayer() override;

    // Starts playing the trace `render` gives on the default output; false,
    // with nothing playing and why in failure(), where there is no output
    // or none of the formats is taken.
    bool play(const Render& render);
    // Ends the playing, if any, with End::Stopped.
    void stop();
    bool isPlaying() const { return sink_ != nullptr; }
    // The output playing, or that played last, as the desktop names it.
    QString deviceName() const { return deviceName_; }
    // Why the last play failed or could not start.
    QString failure() const { return failure_; }
    // What the output was given, and in what format: the same samples as
    // the WAV file's where it takes 16-bit stereo at the trace's rate.
    const QByteArray& fedBytes() const { return bytes_; }
    QAudioFormat fedFormat() const { return format_; }

    // The format of ours that `device` takes, at `rate` if it can.
    static std::optional<QAudioFormat> formatFor(const QAudioDevice& device, int rate);

signals:
    void ended(kalmerostin::TracePlayer::End end);

private:
    void onState(QAudio::State state);
    void onOutputsChanged();
    void release();
    void finish(End end, const QString& failure = {});

    std::unique_ptr<QMediaDevices> devices_;
    QAudioSink* sink_ = nullptr;  // playing; without a parent (release())
    QByteArray deviceId_;
    QByteArray bytes_;
    QBuffer* buffer_ = nullptr;  // the sink's source
    QAudioFormat format_;
    QString deviceName_;
    QString failure_;
};

}  // namespace kalmerostin
