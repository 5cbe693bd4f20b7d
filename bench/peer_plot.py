# The worked example as a student would script it instead of using the
# program: f(x) = x*x-4 on 0 to 5, the method of false position to a
# precision of 0.001, the curve, both axes, a chord and a marker for every
# step that has not converged, saved as a PNG of the plot area's size.
#
#   python3 peer_plot.py OUT.png
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def f(x):
    return x * x - 4


def main(path):
    start, end, precision = 0.0, 5.0, 0.001
    samples = 491
    xs = [start + (end - start) * i / (samples - 1) for i in range(samples)]

    fig, ax = plt.subplots(figsize=(4.96, 4.5), dpi=100)
    ax.plot(xs, [f(x) for x in xs], color="red", linewidth=1)
    ax.axhline(0, color="black", linewidth=1)
    ax.axvline(0, color="black", linewidth=1)

    a, b = start, end
    chords = 0
    for _ in range(201):
        fa, fb = f(a), f(b)
        x = b - fb * (b - a) / (fb - fa)
        fx = f(x)
        if abs(fx) <= precision:
            break
        ax.plot([b, a], [fb, fa], color="blue", linewidth=1)
        ax.plot([x, x], [0, fx], color=(164 / 255, 164 / 255, 164 / 255), linewidth=1)
        chords += 1
        if (fx < 0) == (fa < 0):
            a = x
        else:
            b = x

    fig.savefig(path)
    if chords != 11:
        sys.exit("peer_plot.py: %d chords, not 11" % chords)


main(sys.argv[1])
