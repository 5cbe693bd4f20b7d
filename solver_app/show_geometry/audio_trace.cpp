#include "audio_trace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace kalmerostin {

namespace {

constexpr double lowHz = 220;  // the lowest value's pitch; the highest is two octaves up
constexpr double curveLevel = 0.4;
constexpr double clickLevel = 0.55;
constexpr double clickSeconds = 0.004;
constexpr double clickHz = 2000;
constexpr double bandLevel = 0.15;
constexpr double bandHz = 330;
// The bracket's tone is never shorter than a listener can hear.
constexpr double shortestBand = 0.03;

// Equal power from left (0) to right (1).
void pan(double where, double& left, double& right) {
    const double angle = std::clamp(where, 0.0, 1.0) * std::numbers::pi / 2;
    left = std::cos(angle);
    right = std::sin(angle);
}

// Odd harmonics, scaled to the pure tone's peak: the sound of a value
// below the axis.
double reedy(double phase) { return (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5) / 1.1; }

std::int16_t pcm(double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); }

void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

AudioTrace audioTrace(const RunView& run, int shown, const AudioTraceTiming& timing) {
    AudioTrace trace;
    trace.sampleRate = timing.sampleRate;
    if (!run.plotted) return trace;
    const double lo = std::min(run.start, run.end), hi = std::max(run.start, run.end);
    const double width = hi - lo;
    const double rate = timing.sampleRate;
    const auto sweepSamples = static_cast<std::size_t>(std::lround(timing.sweepSeconds * rate));
    shown = std::clamp(shown, 0, run.stepCount());

    // The values' range over the sweep, for the pitch.
    std::vector<double> values(sweepSamples);
    double least = INFINITY, most = -INFINITY;
    for (std::size_t i = 0; i < sweepSamples; ++i) {
        const double x = lo + width * (static_cast<double>(i) / static_cast<double>(sweepSamples));
        values[i] = run.function.inDouble(x);
        if (std::isfinite(values[i])) {
            least = std::min(least, values[i]);
            most = std::max(most, values[i]);
        }
    }

    const double bracket =
        shown == 0
            ? width
            : std::fabs(static_cast<double>(run.steps[shown - 1].b) - static_cast<double>(run.steps[shown - 1].a));
    trace.bandStart = timing.sweepSeconds + timing.restSeconds;
    trace.bandSeconds = std::max(shortestBand, width > 0 ? timing.sweepSeconds * bracket / width : 0.0);
    const auto total = static_cast<std::size_t>(std::lround((trace.bandStart + trace.bandSeconds) * rate));
    std::vector<double> left(total), right(total);

    double phase = 0;
    for (std::size_t i = 0; i < sweepSamples; ++i) {
        const double v = values[i];
        // No value, no sound: a gap in the curve is a gap in the tone.
        if (!std::isfinite(v)) continue;
        const double share = most > least ? (v - least) / (most - least) : 0.5;
        phase += 2 * std::numbers::pi * lowHz * std::exp2(2 * share) / rate;
        const double s = curveLevel * (v < 0 ? reedy(phase) : std::sin(phase));
        double l, r;
        pan(static_cast<double>(i) / static_cast<double>(sweepSamples), l, r);
        left[i] += s * l;
        right[i] += s * r;
    }

    const auto clickLength = static_cast<std::size_t>(clickSeconds * rate);
    for (int k = 0; k < shown; ++k) {
        const double where = width > 0 ? (run.steps[k].x - lo) / width : 0.5;
        if (!std::isfinite(where) || where < 0 || where > 1) continue;
        const double at = timing.sweepSeconds * where;
        trace.clicks.push_back(at);
        double l, r;
        pan(where, l, r);
        const auto first = static_cast<std::size_t>(std::lround(at * rate));
        for (std::size_t j = 0; j < clickLength && first + j < total; ++j) {
            const double t = j / rate;
            // Steady, then faded out over its last eighth, so that it ends
            // without a crack of its own.
            const double remaining = static_cast<double>(clickLength - j) / static_cast<double>(clickLength);
            const double s = clickLevel * std::sin(2 * std::numbers::pi * clickHz * t) * std::min(1.0, 8 * remaining);
            left[first + j] += s * l;
            right[first + j] += s * r;
        }
    }

    const auto bandFirst = static_cast<std::size_t>(std::lround(trace.bandStart * rate));
    for (std::size_t i = bandFirst; i < total; ++i) {
        const double s = bandLevel * std::sin(2 * std::numbers::pi * bandHz * (i - bandFirst) / rate);
        left[i] += s;
        right[i] += s;
    }

    trace.samples.reserve(2 * total);
    for (std::size_t i = 0; i < total; ++i) {
        trace.samples.push_back(pcm(left[i]));
        trace.samples.push_back(pcm(right[i]));
    }
    return trace;
}

std::vector<std::uint8_t> wavBytes(const AudioTrace& trace) {
    const auto dataBytes = static_cast<std::uint32_t>(trace.samples.size() * 2);
    const std::uint32_t channels = 2, bits = 16;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (const char c : {'R', 'I', 'F', 'F'}) out.push_back(static_cast<std::uint8_t>(c));
    put(out, 36 + dataBytes, 4);
    for (const char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(static_cast<std::uint8_t>(c));
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, channels, 2);
    put(out, static_cast<std::uint32_t>(trace.sampleRate), 4);
    put(out, static_cast<std::uint32_t>(trace.sampleRate) * channels * bits / 8, 4);
    put(out, channels * bits / 8, 2);
    put(out, bits, 2);
    for (const char c : {'d', 'a', 't', 'a'}) out.push_back(static_cast<std::uint8_t>(c));
    put(out, dataBytes, 4);
    for (const std::int16_t s : trace.samples) put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

std::vector<std::uint8_t> pcmBytes(const AudioTrace& trace, const PcmLayout& layout) {
    using Sample = PcmLayout::Sample;
    std::vector<std::uint8_t> out;
    if (layout.channels < 1) return out;
    const std::size_t size = layout.sample == Sample::UInt8 ? 1 : layout.sample == Sample::Int16 ? 2 : 4;
    const std::size_t frames = trace.samples.size() / 2;
    out.resize(frames * static_cast<std::size_t>(layout.channels) * size);
    std::uint8_t* at = out.data();
    // A 16-bit value in the output's type, scaled as its full range is.
    const auto write = [&](int value) {
        switch (layout.sample) {
            case Sample::UInt8: *at = static_cast<std::uint8_t>((value >> 8) + 128); break;
            case Sample::Int16: {
                const auto v = static_cast<std::int16_t>(value);
                std::memcpy(at, &v, size);
                break;
            }
            case Sample::Int32: {
                const auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << 16);
                std::memcpy(at, &v, size);
                break;
            }
            case Sample::Float: {
                const float v = static_cast<float>(value) / 32768.0f;
                std::memcpy(at, &v, size);
                break;
            }
        }
        at += size;
    };
    for (std::size_t f = 0; f < frames; ++f) {
        const int left = trace.samples[2 * f], right = trace.samples[2 * f + 1];
        if (layout.channels == 1) {
            // Rounded towards zero: the mean of two 16-bit values is one.
            write((left + right) / 2);
            continue;
        }
        write(left);
        write(right);
        for (int c = 2; c < layout.channels; ++c) write(0);
    }
    return out;
}

}  // namespace kalmerostin
