#include "trace_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <algorithm>
#include <utility>

namespace kalmerostin {

namespace {

std::optional<PcmLayout::Sample> layoutSample(QAudioFormat::SampleFormat format) {
    switch (format) {
        case QAudioFormat::UInt8: return PcmLayout::Sample::UInt8;
        case QAudioFormat::Int16: return PcmLayout::Sample::Int16;
        case QAudioFormat::Int32: return PcmLayout::Sample::Int32;
        case QAudioFormat::Float: return PcmLayout::Sample::Float;
        default: return std::nullopt;
    }
}

}  // namespace

TracePlayer::TracePlayer(QObject* parent) : QObject(parent), devices_(std::make_unique<QMediaDevices>()) {
    connect(devices_.get(), &QMediaDevices::audioOutputsChanged, this, &TracePlayer::onOutputsChanged);
}

TracePlayer::~TracePlayer() {
    if (sink_ != nullptr) release();
}

std::optional<QAudioFormat> TracePlayer::formatFor(const QAudioDevice& device, int rate) {
    if (device.isNull()) return std::nullopt;
    QAudioFormat ours;
    ours.setSampleRate(rate);
    ours.setChannelCount(2);
    ours.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(ours)) return ours;
    // The output's own format, where its samples are of a type we write.
    QAudioFormat theirs = device.preferredFormat();
    if (theirs.channelCount() < 1 || !layoutSample(theirs.sampleFormat()) || !device.isFormatSupported(theirs)) {
        return std::nullopt;
    }
    return theirs;
}

bool TracePlayer::play(const Render& render) {
    stop();
    failure_.clear();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        failure_ = tr("brak urządzenia dźwięku");
        return false;
    }
    const AudioTrace first = render(AudioTraceTiming{}.sampleRate);
    const std::optional<QAudioFormat> format = formatFor(device, first.sampleRate);
    if (!format) {
        failure_ = tr("urządzenie dźwięku %1 nie przyjmuje żadnego z formatów").arg(device.description());
        return false;
    }
    const AudioTrace trace = format->sampleRate() == first.sampleRate ? first : render(format->sampleRate());
    const std::vector<std::uint8_t> pcm =
        pcmBytes(trace, {format->channelCount(), *layoutSample(format->sampleFormat())});
    bytes_ = QByteArray(reinterpret_cast<const char*>(pcm.data()), static_cast<qsizetype>(pcm.size()));
    format_ = *format;
    deviceId_ = device.id();
    deviceName_ = device.description();

    sink_ = new QAudioSink(device, format_);
    // A device the sound server no longer has, as after the server went
    // away: Qt makes a sink with nothing behind it.
    if (sink_->isNull()) {
        delete std::exchange(sink_, nullptr);
        failure_ = tr("urządzenie dźwięku %1 niedostępne").arg(deviceName_);
        return false;
    }
    // The sink reads its source until it is gone itself: the source is
    // its child, to go with it.
    buffer_ = new QBuffer(sink_);
    buffer_->setData(bytes_);
    buffer_->open(QIODevice::ReadOnly);
    // Pulled from the buffer as the output asks for it. A sink that cannot
    // open says so in a signal from start(), which is told here instead.
    sink_->start(buffer_);
    connect(sink_, &QAudioSink::stateChanged, this, &TracePlayer::onState);
    if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
        release();
        failure_ = tr("urządzenie dźwięku %1 nie zaczęło odtwarzać").arg(deviceName_);
        return false;
    }
    return true;
}

void TracePlayer::stop() {
    if (sink_ != nullptr) finish(End::Stopped);
}

void TracePlayer::onState(QAudio::State state) {
    if (sink_ == nullptr) return;
    // Idle: the buffer is played to its end. An error, in any state, ends it.
    if (sink_->error() != QAudio::NoError && sink_->error() != QAudio::UnderrunError) {
        finish(End::Failed, tr("błąd urządzenia dźwięku %1").arg(deviceName_));
    } else if (state == QAudio::IdleState && buffer_->atEnd()) {
        finish(End::Played);
    } else if (state == QAudio::StoppedState) {
        finish(End::Failed, tr("urządzenie dźwięku %1 przestało odtwarzać").arg(deviceName_));
    }
}

void TracePlayer::onOutputsChanged() {
    if (sink_ == nullptr) return;
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    const bool there =
        std::any_of(outputs.begin(), outputs.end(), [&](const QAudioDevice& d) { return d.id() == deviceId_; });
    if (!there) finish(End::Failed, tr("urządzenie dźwięku %1 zniknęło").arg(deviceName_));
}

void TracePlayer::release() {
    // Taken out first: stopping the sink tells its state once more.
    QAudioSink* sink = std::exchange(sink_, nullptr);
    buffer_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    // Deleted by the event loop itself, from the top: Qt's PulseAudio sink
    // runs the event loop while it is deleted, which inside its own signal,
    // or inside a window being deleted, would deliver events to what is
    // half gone. It has no parent, so nothing else deletes it.
    sink->deleteLater();
}

void TracePlayer::finish(End end, const QString& failure) {
    release();
    if (end == End::Failed) failure_ = failure;
    emit ended(end);
}

}  // namespace kalmerostin
