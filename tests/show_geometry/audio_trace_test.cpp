// The plot heard: where a run has nothing plotted there is nothing to hear;
// the bracket's tone follows the step shown; a function without a value
// over part of the interval is silent there; and the WAV header says what
// the samples are.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "audio_trace.h"
#include "session.h"
#include "show_run.h"

namespace kalmerostin {
namespace {

using test::Session;

void runWorkedExample(Session& s) {
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    s.compute();
}

int peak(const AudioTrace& t, double from, double to) {
    int most = 0;
    const auto first = static_cast<std::size_t>(from * t.sampleRate) * 2;
    const auto last = std::min(t.samples.size(), static_cast<std::size_t>(to * t.sampleRate) * 2);
    for (std::size_t i = first; i < last; ++i) most = std::max(most, std::abs(static_cast<int>(t.samples[i])));
    return most;
}

TEST(AudioTrace, NothingPlottedIsSilence) {
    Session s;
    const AudioTrace trace = audioTrace(runView(s.dialog.session), 0);
    EXPECT_TRUE(trace.samples.empty());
    EXPECT_TRUE(trace.clicks.empty());
}

TEST(AudioTrace, TheBracketsToneFollowsTheStepShown) {
    Session s;
    runWorkedExample(s);
    const RunView run = runView(s.dialog.session);
    struct Case {
        int shown;
        std::size_t clicks;
        double band;  // 3 s times the bracket's share of the interval
    };
    for (const Case& c :
         {Case{0, 0, 3.0}, Case{1, 1, 3.0}, Case{2, 2, 3.0 * (5 - 0.8) / 5}, Case{12, 12, 3.0 * (5 - 1.9996418) / 5}}) {
        const AudioTrace trace = audioTrace(run, c.shown);
        EXPECT_EQ(trace.clicks.size(), c.clicks) << c.shown;
        EXPECT_NEAR(trace.bandSeconds, c.band, 1e-5) << c.shown;
        EXPECT_NEAR(trace.seconds(), 3.25 + c.band, 1.0 / trace.sampleRate) << c.shown;
        if (c.clicks > 0) {
            EXPECT_NEAR(trace.clicks.front(), 3.0 * 0.8 / 5, 1e-6);
        }
        // The band is quieter than the curve.
        EXPECT_LT(peak(trace, trace.bandStart, trace.seconds()), peak(trace, 0.1, 0.4) / 2) << c.shown;
    }
}

TEST(AudioTrace, NoValueNoSound) {
    Session s;
    // sqrt has no value left of 0: the first half of the sweep is silent.
    ASSERT_FALSE(s.dialog.commands.addOwnFunction("sqrt(x)-1"));
    s.dialog.window.typeInto(EditId::Start, "-4");
    s.dialog.window.typeInto(EditId::End, "4");
    s.dialog.window.typeInto(EditId::Precision, "0.001");
    s.apply();
    const AudioTrace trace = audioTrace(runView(s.dialog.session), 0);
    ASSERT_FALSE(trace.samples.empty());
    EXPECT_EQ(peak(trace, 0, 1.45), 0);
    EXPECT_GT(peak(trace, 1.6, 3.0), 5000);
}

TEST(AudioTrace, TheWavHeaderSaysSixteenBitStereo) {
    Session s;
    runWorkedExample(s);
    const AudioTrace trace = audioTrace(runView(s.dialog.session), 12);
    const std::vector<std::uint8_t> wav = wavBytes(trace);
    ASSERT_EQ(wav.size(), 44 + trace.samples.size() * 2);
    const auto word = [&](std::size_t at, int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | wav[at + i];
        return v;
    };
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(word(4, 4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(word(20, 2), 1u);  // PCM
    EXPECT_EQ(word(22, 2), 2u);  // channels
    EXPECT_EQ(word(24, 4), 22050u);
    EXPECT_EQ(word(32, 2), 4u);   // bytes a frame
    EXPECT_EQ(word(34, 2), 16u);  // bits a sample
    EXPECT_EQ(word(40, 4), trace.samples.size() * 2);
}

// What a sound output is fed: the WAV file's data where it takes 16-bit
// stereo (on this little-endian machine), and each other layout the same
// frames, the same values at its own width.
TEST(AudioTrace, AnOutputIsFedTheWavsSamplesInItsOwnLayout) {
    Session s;
    runWorkedExample(s);
    const AudioTrace trace = audioTrace(runView(s.dialog.session), 12);
    const std::vector<std::uint8_t> wav = wavBytes(trace);
    EXPECT_EQ(pcmBytes(trace, {}), std::vector<std::uint8_t>(wav.begin() + 44, wav.end()));

    AudioTrace few;
    few.sampleRate = 8000;
    few.samples = {-32768, 32767, 1000, -999, 0, 257};
    using Sample = PcmLayout::Sample;
    const auto as = [](const std::vector<std::uint8_t>& bytes, auto type) {
        std::vector<decltype(type)> values(bytes.size() / sizeof type);
        std::memcpy(values.data(), bytes.data(), bytes.size());
        return values;
    };
    EXPECT_EQ(as(pcmBytes(few, {1, Sample::Int16}), std::int16_t{}), (std::vector<std::int16_t>{0, 0, 128}));
    EXPECT_EQ(as(pcmBytes(few, {3, Sample::Int16}), std::int16_t{}),
              (std::vector<std::int16_t>{-32768, 32767, 0, 1000, -999, 0, 0, 257, 0}));
    EXPECT_EQ(pcmBytes(few, {2, Sample::UInt8}), (std::vector<std::uint8_t>{0, 255, 131, 124, 128, 129}));
    EXPECT_EQ(as(pcmBytes(few, {2, Sample::Int32}), std::int32_t{}),
              (std::vector<std::int32_t>{INT32_MIN, 32767 << 16, 1000 << 16, -999 * 65536, 0, 257 << 16}));
    EXPECT_EQ(as(pcmBytes(few, {2, Sample::Float}), float{}),
              (std::vector<float>{-1.0f, 32767 / 32768.0f, 1000 / 32768.0f, -999 / 32768.0f, 0, 257 / 32768.0f}));
    EXPECT_TRUE(pcmBytes(few, {0, Sample::Int16}).empty());
}

}  // namespace
}  // namespace kalmerostin
