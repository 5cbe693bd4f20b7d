# A program's first window over AT-SPI: every focusable control it shows
# has a name. For the programs the dialog suite does not walk (the
# launcher).
#   names_atspi.py PROGRAM
import subprocess
import sys
import time

import pyatspi

process = subprocess.Popen([sys.argv[1]])
try:
    end = time.time() + 20
    window = None
    while window is None and time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == process.pid and app.childCount > 0:
                window = app.getChildAtIndex(0)
        time.sleep(0.2)
    if window is None:
        sys.exit("the program's window never reached the accessibility bus")
    time.sleep(0.5)

    def nodes(root):
        yield root
        for i in range(root.childCount):
            child = root.getChildAtIndex(i)
            if child is not None:
                yield from nodes(child)

    unnamed = ["%s in %s" % (n.getRoleName(), window.name) for n in nodes(window)
               if n.getState().contains(pyatspi.STATE_FOCUSABLE) and n.getState().contains(pyatspi.STATE_SHOWING)
               and not n.name.strip()]
    focusable = [n for n in nodes(window) if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
    if unnamed or not focusable:
        sys.exit("focusable controls without a name: %s (of %d)" % (unnamed, len(focusable)))
    print("%s: %d focusable controls, each named" % (window.name, len(focusable)))
finally:
    process.kill()
    process.wait(timeout=10)
