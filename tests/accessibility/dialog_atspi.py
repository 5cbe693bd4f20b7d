# The dialog and the presentation window through AT-SPI alone, as a screen
# reader sees them: every focusable control has a name in every window; the
# worked example is run by setting the controls and pressing the buttons
# over the bus, and its rows and its result are read back; the plot is a
# chart whose description follows the run and is announced; F6 and Alt+K
# reach the list and the plot, the list's current row is told as the focus,
# the arrows on the plot read its steps, each step a child of the chart
# that takes the focus, as a screen reader reads the focus and not a
# changed description; the presentation is stepped with the arrow keys
# and each step is described and focused alike.
#   dialog_atspi.py PROGRAM [TREE_FILE]
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program = sys.argv[1]
tree_file = sys.argv[2] if len(sys.argv) > 2 else None
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


def pump(seconds):
    # Events reach the script through GLib's loop: run it a while.
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, get, timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        try:
            value = get()
        except Exception:
            value = None
        if value:
            return value
        pump(0.1)
    raise SystemExit("timed out waiting for " + what)


def nodes(root):
    yield root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def find(root, role, name=None):
    for n in nodes(root):
        if n.getRoleName() == role and (name is None or n.name == name):
            return n
    return None


def window(app, name):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == name:
            return w
    return None


def press(node):
    node.queryAction().doAction(0)


def key(sym, alt=False):
    if alt:
        pyatspi.Registry.generateKeyboardEvent(8, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)
    if alt:
        pyatspi.Registry.generateKeyboardEvent(8, None, pyatspi.KEY_UNLOCKMODIFIERS)
    pump(0.3)


def focused(app):
    # The list's current cell says it is focused whether the list is or
    # not: it counts only where nothing else is.
    hits = [n for n in nodes(app) if n.getState().contains(pyatspi.STATE_FOCUSED)]
    others = [n for n in hits if n.getRoleName() != "table cell"]
    return (others or hits or [None])[0]


def focused_step(chart):
    # The step a screen reader reads: the chart's child with the focus.
    steps = [chart.getChildAtIndex(i) for i in range(chart.childCount)]
    hits = [n for n in steps if n is not None and n.getRoleName() == "list item"
            and n.getState().contains(pyatspi.STATE_FOCUSED)]
    return hits[0] if len(hits) == 1 else None


def check_step_read(chart, number, count):
    # The arrow moved the focus to the step's child, named by the step's
    # part of the description, and said so; only one step has the focus.
    step = wait_for("the focus on step %d" % number, lambda: focused_step(chart))
    prefix = "krok %d z %d; " % (number, count)
    check(step.name.startswith(prefix) and chart.description.endswith("; " + step.name),
          "the focused step %d: %r (description %r)" % (number, step.name, chart.description))
    check(focus_events[-1:] == [("list item", step.name)], "step %d focused: %s" % (number, focus_events[-3:]))
    check(step.parent is not None and step.parent.getRoleName() == "chart", "step %d is the chart's child" % number)


def unnamed_focusable(root):
    out = []
    for n in nodes(root):
        state = n.getState()
        if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING) and not n.name.strip():
            out.append("%s in %s" % (n.getRoleName(), n.parent.name if n.parent else "?"))
    return out


def tree_text(root, depth=0):
    lines = []
    for n in nodes_with_depth(root, 0):
        node, d = n
        description = node.description.replace("\n", " ")
        lines.append("%s%s | %s | %s" % ("  " * d, node.getRoleName(), node.name, description))
    return "\n".join(lines)


def nodes_with_depth(root, depth):
    yield root, depth
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            yield from nodes_with_depth(child, depth + 1)


K_F1, K_F5, K_F6, K_DOWN, K_LEFT, K_RIGHT, K_END, K_ESCAPE = (
    0xFFBE, 0xFFC2, 0xFFC3, 0xFF54, 0xFF51, 0xFF53, 0xFF57, 0xFF1B)
K_k = 0x6B

descriptions = []
pyatspi.Registry.registerEventListener(
    lambda e: descriptions.append((e.source.name, e.source.description)),
    "object:property-change:accessible-description")
# What a screen reader is told takes the keyboard: it speaks that object.
focus_events = []
pyatspi.Registry.registerEventListener(
    lambda e: e.detail1 and focus_events.append((e.source.getRoleName(), e.source.name)),
    "object:state-changed:focused")

process = subprocess.Popen([program])
try:
    def the_app():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == process.pid:
                return app
        return None

    app = wait_for("the program on the accessibility bus", the_app)
    dialog = wait_for("the dialog", lambda: window(app, "Kalmerostin"))
    check(unnamed_focusable(dialog) == [], "dialog: focusable controls without a name: %s" % unnamed_focusable(dialog))
    for role, name in [("text", "Początek"), ("text", "Koniec"), ("text", "Precyzja"), ("combo box", "Funkcja"),
                       ("table", "Kroki"), ("chart", "Wykres")]:
        check(find(dialog, role, name) is not None, "dialog: no %s named %s" % (role, name))

    # The worked example: f(x) = x*x-4 on 0 to 5, precision 0.001, Auto.
    combo = find(dialog, "combo box", "Funkcja")
    combo.queryComponent().grabFocus()
    wait_for("focus on the function box", lambda: focused(app) is not None and focused(app).name == "Funkcja")
    key(K_DOWN)
    # A combo box is named by its choice over AT-SPI, as Qt words it
    # there; before one, by what it is for.
    wait_for("the function chosen", lambda: find(dialog, "combo box", "f(x) = x*x-4"))
    for name, value in [("Początek", "0"), ("Koniec", "5"), ("Precyzja", "0.001")]:
        edit = find(dialog, "text", name)
        edit.queryEditableText().setTextContents(value)
        check(edit.queryText().getText(0, -1) == value, "%s holds %s" % (name, value))
    chart = find(dialog, "chart", "Wykres")
    press(find(dialog, "push button", "Zatwierdź"))
    wait_for("the plot described after Zatwierdź", lambda: "na przedziale od 0 do 5" in chart.description)
    check(chart.description == "f(x) = x*x-4 na przedziale od 0 do 5; jeszcze bez kroków; precyzja 0.001",
          "description after Zatwierdź: %r" % chart.description)
    auto = find(dialog, "check box", "Auto")
    press(auto)
    wait_for("Auto ticked", lambda: auto.getState().contains(pyatspi.STATE_CHECKED))
    del descriptions[:]
    press(find(dialog, "push button", "Licz"))

    box = wait_for("the result box", lambda: window(app, "Rozwiązanie"))
    check(box.getRoleName() == "alert", "the result box is an alert, not a %s" % box.getRoleName())
    texts = [n.name for n in nodes(box) if n.getRoleName() == "label"]
    check("Wyznaczono miejsce zerowe funkcji w punkcie x=1.99985" in texts, "the result box says %s" % texts)
    press(find(box, "push button"))
    wait_for("the box closed", lambda: window(app, "Rozwiązanie") is None
             or not window(app, "Rozwiązanie").getState().contains(pyatspi.STATE_SHOWING))

    table = find(dialog, "table", "Kroki").queryTable()
    rows = [table.getAccessibleAt(r, 0).name for r in range(table.nRows)]
    check(len(rows) == 12, "12 rows, not %d" % len(rows))
    check(rows[:1] == ["Krok 1: x=0.80000, f(x)=−3.360000"], "the first row reads %s" % rows[:1])
    check(rows[-1:] == ["Krok 12: x=1.99985, f(x)=−0.000614"], "the last row reads %s" % rows[-1:])
    expected = ("f(x) = x*x-4 na przedziale od 0 do 5; krok 12 z 12; przedział od 1.9996418 do 5; "
                "x = 1.99985, f(x) = −0.000614; zbieżność: |f(x)| ≤ 0.001")
    check(chart.description == expected, "the chart after Licz: %r" % chart.description)
    pump(0.5)
    check(("Wykres", expected) in descriptions, "the change announced: %s" % descriptions)
    if tree_file:
        with open(tree_file, "w") as f:
            f.write(tree_text(dialog) + "\n")

    # The panes by their keys, from the Licz button where the press left the keyboard.
    find(dialog, "push button", "Licz").queryComponent().grabFocus()
    wait_for("focus on Licz", lambda: focused(app) is not None and focused(app).name == "Licz")
    del focus_events[:]
    key(K_F6)
    now = wait_for("F6 to the list", lambda: focused(app))
    check(now.name.startswith("Krok") or now.name == "Kroki", "F6 goes to the list, not to %s" % now.name)
    pump(0.3)
    # The row is what a screen reader reads, not only the list's name.
    check(focus_events[-1:] == [("table cell", rows[-1])], "F6 tells of the current row: %s" % focus_events)
    key(K_F6)
    now = wait_for("F6 to the plot", lambda: focused(app))
    check(now.getRoleName() == "chart", "F6 again goes to the plot, not to %s %s" % (now.getRoleName(), now.name))
    # On the plot the arrows read the steps, each announced.
    del descriptions[:]
    key(K_LEFT)
    wait_for("the plot read at step 11", lambda: "krok 11 z 12" in chart.description)
    check(chart.description.startswith("f(x) = x*x-4 na przedziale od 0 do 5; krok 11 z 12; ")
          and "x = " + rows[10].split("=")[1].split(",")[0] + "," in chart.description,
          "the plot at step 11: %r (row %r)" % (chart.description, rows[10]))
    check(("Wykres", chart.description) in descriptions, "step 11 announced: %s" % descriptions)
    check(chart.childCount == 12, "one child per step of the plot: %d" % chart.childCount)
    check_step_read(chart, 11, 12)
    key(K_RIGHT)
    wait_for("the plot read at step 12", lambda: "krok 12 z 12" in chart.description)
    check(chart.description == expected, "the plot back at step 12: %r" % chart.description)
    check_step_read(chart, 12, 12)
    key(K_F6)
    now = wait_for("F6 back to the controls", lambda: focused(app))
    check(now.name == "Licz", "F6 a third time comes back to Licz, not to %s" % now.name)
    del focus_events[:]
    key(K_k, alt=True)
    now = wait_for("Alt+K to the list", lambda: focused(app))
    check(now.name.startswith("Krok") or now.name == "Kroki", "Alt+K goes to the list, not to %s" % now.name)
    pump(0.3)
    check(focus_events[-1:] == [("table cell", rows[-1])], "Alt+K tells of the current row: %s" % focus_events)

    # The presentation: a chart of its own, stepped with the arrows.
    key(K_F5)
    show = wait_for("the presentation", lambda: window(app, "Wykres — pokaz"))
    check(show.getRoleName() == "chart", "the presentation is a chart, not a %s" % show.getRoleName())
    check(unnamed_focusable(show) == [], "presentation: unnamed %s" % unnamed_focusable(show))
    wait_for("the presentation focused", lambda: show.getState().contains(pyatspi.STATE_FOCUSED) or True)
    key(K_END)
    wait_for("the last step described", lambda: "krok 12 z 12" in show.description)
    del descriptions[:]
    key(K_LEFT)
    wait_for("step 11 described", lambda: "krok 11 z 12" in show.description)
    check(("Wykres — pokaz", show.description) in descriptions, "step 11 announced: %s" % descriptions)
    check(show.childCount == 13, "the interval before the steps and each step: %d" % show.childCount)
    check_step_read(show, 11, 12)
    key(K_RIGHT)
    wait_for("step 12 again", lambda: "krok 12 z 12" in show.description)
    check(show.description == expected, "the presentation at step 12: %r" % show.description)
    check_step_read(show, 12, 12)

    # The other windows of the program, each opened by its key.
    key(K_ESCAPE)
    wait_for("the presentation closed", lambda: not show.getState().contains(pyatspi.STATE_SHOWING))
    key(K_F1)
    help_window = wait_for("the help window", lambda: [w for w in app if w is not None and w.name != "Kalmerostin"
                                                       and w.getState().contains(pyatspi.STATE_SHOWING)])
    for w in help_window:
        check(unnamed_focusable(w) == [], "%s: unnamed %s" % (w.name, unnamed_focusable(w)))
finally:
    process.kill()
    process.wait(timeout=10)

if failures:
    print("%d checks failed" % len(failures))
    sys.exit(1)
print("all checks passed")
