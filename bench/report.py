"""The table of bench/run.sh: every goal as a ratio of two medians taken in
the same run, with the instruction counts that callgrind gave for the
figures small enough for a shared machine's noise to swamp them.

    python3 report.py DIR

DIR holds presses.json, dialog.json, show.json and process.json (Google Benchmark's
JSON output), inputs.tsv (the inputs: name, the worked interval it is
compared with) and instructions.tsv (name, instructions per run).

The goals are what a user can feel: every press (the scan of "Znajdź
zera..." among them) within a tenth of a 60 Hz frame, a press on a long
list as quick as on an empty one, an own function added as quickly to a
hundred thousand as to ten thousand, the presentation window redrawn and
stepped within half a frame, a start-up like a plain Qt dialog's, and the
batch tool an order of magnitude ahead of the script a student would write
instead. The other rows are figures, kept to show where the time goes.
"""

import json
import os
import sys

FRAME_US = 1e6 / 60  # one frame at 60 Hz
PRESS_US = FRAME_US / 10  # what no user can tell from instant
REDRAW_US = FRAME_US / 2  # a redraw that keeps up with a 60 Hz screen


def load(directory):
    medians = {}
    counters = {}
    for name in ("presses", "dialog", "show", "process"):
        path = os.path.join(directory, name + ".json")
        if not os.path.exists(path):
            continue
        with open(path) as f:
            data = json.load(f)
        runs = {}
        for b in data["benchmarks"]:
            if b.get("error_occurred"):
                sys.exit("report.py: %s failed: %s" % (b["name"], b.get("error_message", "")))
            if b.get("run_type") != "iteration":
                continue
            key = b["run_name"].split("/iterations:")[0].replace("/real_time", "")
            # In-process figures by CPU time, which a busy neighbour does not
            # stretch; whole processes by the wall clock a user waits on.
            seconds = (b["real_time"] if name == "process" else b["cpu_time"]) * unit_seconds(b["time_unit"])
            runs.setdefault(key, []).append(seconds * 1e6)
            if "max_rss_kib" in b:
                counters[key] = b["max_rss_kib"]
            if "evaluations" in b:
                counters[key] = b["evaluations"]
        for key, values in runs.items():
            values.sort()
            n = len(values)
            medians[key] = values[n // 2] if n % 2 else (values[n // 2 - 1] + values[n // 2]) / 2
    instructions = {}
    path = os.path.join(directory, "instructions.tsv")
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                key, count = line.rstrip("\n").split("\t")
                instructions[key] = float(count)
    return medians, counters, instructions


def unit_seconds(unit):
    return {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[unit]


def duration(us):
    if us >= 1e6:
        return "%.2f s" % (us / 1e6)
    if us >= 1e3:
        return "%.2f ms" % (us / 1e3)
    return "%.1f µs" % us


def count(n):
    return "%.0f k" % (n / 1e3) if n < 1e7 else "%.1f M" % (n / 1e6)


class Table:
    def __init__(self):
        self.rows = []
        self.failed = []

    def add(self, name, median, reference, ratio, goal, holds, instructions=""):
        self.rows.append((name, median, instructions, reference, ratio, goal, holds))
        if holds == "no":
            self.failed.append(name)

    def section(self, title):
        self.rows.append(("## " + title,))

    def print(self):
        header = ("benchmark", "median", "instr.", "reference", "ratio", "goal", "holds")
        body = [r for r in self.rows if len(r) > 1]
        widths = [max(len(str(r[i])) for r in body + [header]) for i in range(len(header))]
        line = lambda r: "  ".join(str(v).ljust(w) for v, w in zip(r, widths)).rstrip()
        print(line(header))
        print(line(["-" * w for w in widths]))
        for r in self.rows:
            print(r[0] if len(r) == 1 else line(r))


def main(directory):
    medians, counters, instructions = load(directory)
    t = Table()

    def us(key):
        if key not in medians:
            sys.exit("report.py: no result for %s" % key)
        return medians[key]

    def instr(key):
        return count(instructions[key]) if key in instructions else ""

    def instr_ratio(a, b):
        if a in instructions and b in instructions:
            return " (%.2fx instr.)" % (instructions[a] / instructions[b])
        return ""

    def at_most(key, ref_key, ref_label, limit, label):
        ratio = us(key) / us(ref_key)
        t.add(label, duration(us(key)), ref_label + " " + duration(us(ref_key)),
              "%.2fx%s" % (ratio, instr_ratio(key, ref_key)), "<= %gx" % limit,
              "yes" if ratio <= limit else "no", instr(key))

    def figure(label, key, ref_key, ref_label):
        ratio = us(key) / us(ref_key)
        t.add(label, duration(us(key)), ref_label + " " + duration(us(ref_key)),
              "%.2fx%s" % (ratio, instr_ratio(key, ref_key)), "(figure)", "", instr(key))

    def within_press(label, key):
        t.add(label, duration(us(key)), "1/10 of a 60 Hz frame", "%.3f" % (us(key) / PRESS_US),
              "<= 1.67 ms", "yes" if us(key) <= PRESS_US else "no", instr(key))

    inputs = []
    with open(os.path.join(directory, "inputs.tsv")) as f:
        for line in f:
            name, reference, own = (line.rstrip("\n").split("\t") + ["", ""])[:3]
            inputs.append((name, reference, own == "own"))

    t.section("Presses without widgets, drawing included: Zatwierdź, and Licz running all 201 steps")
    for name, _, _ in inputs:
        within_press("apply " + name, "apply/" + name)
    for name, _, _ in inputs:
        within_press("compute " + name, "compute/" + name)

    t.section("Znajdź zera...: the scan for zeros, poles and touching zeros of each interval")
    for name, _, _ in inputs:
        within_press("scan " + name, "scan/" + name)

    t.section("The scan of sin(1/x) on 0.01..1 (31 zeros) against a plain sampler of 4096 cells")
    scan, sampler = "oscillation/scan", "oscillation/sampler"
    t.add("scan sin(1/x), %d evaluations" % counters[scan], duration(us(scan)),
          "sampler, %d evaluations, %s" % (counters[sampler], duration(us(sampler))),
          "%.2fx%s" % (us(scan) / us(sampler), instr_ratio(scan, sampler)), "<= 1.67 ms",
          "yes" if us(scan) <= PRESS_US else "no", instr(scan))

    t.section("Zatwierdź against the evaluations it cannot avoid, and the worst inputs against the worked ones")
    for name, _, _ in inputs:
        figure("apply " + name, "apply/" + name, "floor/" + name, "floor")
    # Sine and cosine of huge arguments take the math library's slow path,
    # so on those inputs the evaluations alone cost more than a whole press
    # on the worked interval.
    for name, reference, own in inputs:
        if reference and not own:
            figure("apply " + name, "apply/" + name, "apply/" + reference, "apply " + reference)
            figure("floor " + name, "floor/" + name, "floor/" + reference, "floor " + reference)

    t.section("An own function (muparser) against the same presses on the built-in")
    for name, reference, own in inputs:
        if own:
            for press in ("apply", "compute", "floor"):
                figure(press + " " + name, press + "/" + name, press + "/" + reference, press + " " + reference)

    t.section("Własna funkcja... confirmed again and again, each time with a new expression: per press")
    per_press = {}
    for presses in (10000, 100000):
        key = "own functions/%d" % presses
        per_press[presses] = us(key) / presses
    t.add("own function added, 10,000 presses", duration(per_press[10000]), "", "", "(figure)", "")
    ratio = per_press[100000] / per_press[10000]
    t.add("own function added, 100,000 presses", duration(per_press[100000]),
          "10,000 presses " + duration(per_press[10000]), "%.2fx" % ratio, "<= 2x", "yes" if ratio <= 2 else "no")

    t.section("Licz in the real dialog, 201 steps with rows, selection and painting")
    empty = "compute/201 steps, empty list"
    held = "compute/201 steps, 100000 rows"
    within_press("compute, empty list", empty)
    if "licz/201 steps" in instructions:
        n = instructions["licz/201 steps"]
        t.add("compute, empty list: instructions", count(n), "", "", "<= 6 M", "yes" if n <= 6e6 else "no")
    at_most(held, empty, "empty list", 1.5, "compute, 100,000 rows held")

    t.section("Licz one step a press, on a run holding real steps made by the same presses")
    fresh = "held/one step, fresh run"
    at_most("held/one step, 100000 steps", fresh, "fresh run", 1.5, "one step, 100,000 steps held")
    at_most("held/one step, 1000000 steps", fresh, "fresh run", 2, "one step, 1,000,000 steps held")
    at_most("one step/100000 steps", "one step/fresh run", "fresh run", 1.5,
            "one step in the dialog, 100,000 steps held")

    t.section("The presentation window at 1920x1080 over a run of 201 steps, offscreen")

    def within_redraw(label, key):
        t.add(label, duration(us(key)), "1/2 of a 60 Hz frame", "%.3f" % (us(key) / REDRAW_US),
              "<= 8.33 ms", "yes" if us(key) <= REDRAW_US else "no")

    within_redraw("redraw, 201 chords", "show/redraw 1920x1080, 201 chords")
    within_redraw("redraw following the bracket", "show/redraw 1920x1080, 201 chords, following the bracket")
    within_redraw("a step of playback (select, redraw)", "show/playback step")
    within_redraw("redraw at 200 %, every mark labelled", "show/redraw 1920x1080 at 200 %, 201 chords, every mark labelled")
    within_redraw("a step of playback at 200 %", "show/playback step at 200 %")
    plain, scaled = "show/redraw at 1", "show/redraw at 2"
    if plain in instructions and scaled in instructions:
        ratio = instructions[scaled] / instructions[plain]
        t.add("redraw at 200 %, in instructions", "", "at 100 %% %s" % count(instructions[plain]), "%.2fx" % ratio,
              "<= 1.2x", "yes" if ratio <= 1.2 else "no", count(instructions[scaled]))

    t.section("The presentation's comparison at 1920x1080, the run of 201 steps beside other methods' runs")

    def within_redraw_counted(label, key, counted):
        t.add(label, duration(us(key)), "1/2 of a 60 Hz frame", "%.3f" % (us(key) / REDRAW_US),
              "<= 8.33 ms", "yes" if us(key) <= REDRAW_US else "no", instr(counted))

    within_redraw_counted("redraw, one run (for the count)", "show/redraw 1920x1080, 201 chords", "show/redraw at 1")
    within_redraw_counted("redraw, beside Illinois (two panels)", "show/redraw 1920x1080, two panels",
                          "show/redraw of 2 panels")
    within_redraw_counted("redraw, beside the five others (six panels)", "show/redraw 1920x1080, six panels",
                          "show/redraw of 6 panels")

    t.section("Whole processes, offscreen")
    main_dialog = "startup/main dialog"
    minimal = "startup/minimal Qt dialog"
    batch = "batch/worked example --png"
    peer = "peer/matplotlib worked example"
    at_most(main_dialog, minimal, "minimal Qt dialog", 1.1, "start-up to first paint, 86lf")
    ratio = us(peer) / us(batch)
    t.add("kalmerostin-batch worked example --png", duration(us(batch)), "matplotlib peer " + duration(us(peer)),
          "%.1fx faster" % ratio, ">= 10x faster", "yes" if ratio >= 10 else "no")
    t.add("start-up to first paint, 86lf", duration(us(main_dialog)), "matplotlib peer " + duration(us(peer)),
          "%.1fx faster" % (us(peer) / us(main_dialog)), "(figure)", "")
    memory = "memory/main dialog after the worked example"
    for key, label, ref, ref_label in ((memory, "max RSS after the worked example, 86lf", minimal,
                                        "minimal Qt dialog"),
                                       (batch, "max RSS, kalmerostin-batch --png", peer, "matplotlib peer")):
        if key in counters and ref in counters:
            t.add(label, "%.1f MiB" % (counters[key] / 1024), "%s %.1f MiB" % (ref_label, counters[ref] / 1024),
                  "%.2fx" % (counters[key] / counters[ref]), "(figure)", "")

    t.print()
    print("\nMedians: CPU time for the presses (interleaved repetitions), wall clock for whole processes;"
          "\ninstr.: instructions per run under callgrind.")
    if t.failed:
        print("\nGoals that do not hold: " + "; ".join(t.failed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
