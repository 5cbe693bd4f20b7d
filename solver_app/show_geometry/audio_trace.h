#pragma once
// The presentation heard: the curve swept from the interval's start to its
// end, its pitch following f(x) (two octaves from the lowest value to the
// highest), a reedier timbre where f(x) < 0 than the pure tone above the
// axis, and panned from left to right with x; a click at the point x_k of
// every step up to the one shown, panned where it falls; then, after a
// short rest, the bracket of the step shown as a quieter steady tone that
// lasts as long as the sweep would take to cross it. Speech is left to the
// screen reader; this says where the zero is and how the bracket closes.
// Plain samples, written as a WAV file by wavBytes.

#include <cstdint>
#include <vector>

#include "show_run.h"

namespace kalmerostin {

struct AudioTraceTiming {
    int sampleRate = 22050;
    double sweepSeconds = 3.0;  // the whole interval
    double restSeconds = 0.25;  // between the sweep and the bracket's tone
};

struct AudioTrace {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // stereo, left then right
    // Where each click begins, in seconds from the start, one per step.
    std::vector<double> clicks;
    double bandStart = 0;  // the bracket's tone, in seconds
    double bandSeconds = 0;

    double seconds() const { return samples.size() / 2.0 / sampleRate; }
};

// Steps 1 to `shown` click; the bracket is step `shown`'s (the interval
// for 0). Nothing when the run has nothing plotted.
AudioTrace audioTrace(const RunView& run, int shown, const AudioTraceTiming& timing = {});

// A RIFF WAVE file of 16-bit PCM, two channels.
std::vector<std::uint8_t> wavBytes(const AudioTrace& trace);

// What a sound output takes: its channels and the type of a sample.
struct PcmLayout {
    enum class Sample { UInt8, Int16, Int32, Float };
    int channels = 2;
    Sample sample = Sample::Int16;
};

// The trace's samples as an output of `layout` takes them, in the
// machine's byte order: the WAV file's data where the output takes 16-bit
// stereo; one channel the mean of the two; beyond two, left and right and
// silence in the rest. Nothing for no channels.
std::vector<std::uint8_t> pcmBytes(const AudioTrace& trace, const PcmLayout& layout);

}  // namespace kalmerostin
