# The batch tool's --audio on the worked example: a WAV of 16-bit stereo
# whose length is the 3 s sweep, the 0.25 s rest and the last bracket's
# tone; a click where each step's x falls in the sweep (clicks closer than
# one click's length sound as one), panned to its side; and silence in the
# rest between the sweep and the bracket.
#   check_audio.py BATCH_TOOL FOLDER
import os
import subprocess
import sys
import wave

tool, folder = sys.argv[1], sys.argv[2]
path = os.path.join(folder, "worked_example.wav")
trace = subprocess.run([tool, "--function", "1", "--start", "0", "--end", "5", "--precision", "0.001", "--auto",
                        "on", "--apply", "--compute", "--audio", path], check=True, capture_output=True, text=True)
xs = [float(line.split("\t")[1].split()[0][2:]) for line in trace.stdout.splitlines() if line.startswith("row\t")]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


check(len(xs) == 12, "12 rows, not %d" % len(xs))
with wave.open(path) as w:
    check(w.getnchannels() == 2 and w.getsampwidth() == 2 and w.getframerate() == 22050,
          "16-bit stereo at 22050 Hz, not %s" % (w.getparams(),))
    rate = w.getframerate()
    frames = w.readframes(w.getnframes())
samples = [int.from_bytes(frames[i:i + 2], "little", signed=True) for i in range(0, len(frames), 2)]
left, right = samples[0::2], samples[1::2]

# The last step's bracket is [1.9996418, 5]: 3 s times 3.0003582 / 5.
band = 3.0 * (5 - 1.9996418) / 5
check(abs(len(left) / rate - (3.0 + 0.25 + band)) < 2 / rate,
      "%.4f s long, not %.4f" % (len(left) / rate, 3.0 + 0.25 + band))

# The curve's tone stays below 0.4 of full scale in either channel; a click
# lifts it past 0.5 for a moment.
loud = 0.5 * 32767
quiet_gap = int(0.002 * rate)
onsets = []
last_loud = None
for i in range(int(3.0 * rate)):
    if abs(left[i]) > loud or abs(right[i]) > loud:
        if last_loud is None or i - last_loud > quiet_gap:
            onsets.append(i / rate)
        last_loud = i
# A click is loud for its first 3.5 ms of 4; clicks that begin less than
# 2 ms after the one before is loud sound as one.
expected = []
end = None
for x in xs:
    t = 3.0 * x / 5
    if end is None or t - end > 0.002:
        expected.append(t)
    end = max(end or 0, t + 0.0035)
check(len(onsets) == len(expected), "%d clicks heard, %d expected: %s against %s" % (
    len(onsets), len(expected), ["%.4f" % t for t in onsets], ["%.4f" % t for t in expected]))
for heard, due in zip(onsets, expected):
    check(-1 / rate <= heard - due < 0.003, "a click at %.4f s, due at %.4f s" % (heard, due))

# The first click, at x = 0.8 of 0 to 5, is louder on the left.
first = int(expected[0] * rate)
peak_left = max(abs(v) for v in left[first:first + 90])
peak_right = max(abs(v) for v in right[first:first + 90])
check(peak_left > peak_right, "the click at x = 0.8 is on the left: %d against %d" % (peak_left, peak_right))
rest = left[int(3.0 * rate) + 10:int(3.25 * rate) - 10]
check(max(abs(v) for v in rest) == 0, "silence between the sweep and the bracket's tone")

if failures:
    sys.exit(1)
print("audio ok:", len(onsets), "clicks,", "%.3f s" % (len(left) / rate))
