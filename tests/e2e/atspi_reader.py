"""What the end-to-end scripts read of Bunkwick through AT-SPI, as a screen
reader does: its accessible tree, and a wait for what a script looks for."""

import sys
import time

import pyatspi


def walk(node, depth=0):
    """Every node below `node`, itself first, depth first."""
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def role_name(node):
    """The name of the node's role, one name whatever the AT-SPI release:
    newer ones call a push button a "button"."""
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return node.getRoleName()


def bunkwick_applications():
    """Each application on the desktop that is Bunkwick."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is not None and application.name.lower() == "bunkwick":
            yield application


def read_until(seconds, read, wanted):
    """Calls `read` until it answers a non-empty list, for at most `seconds`;
    that list, or None after saying on standard error that `wanted` was not
    reached."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = read()
        except Exception:  # the application may still be coming up
            found = []
        if found:
            return found
        if time.monotonic() > deadline:
            print("no %s reached through AT-SPI" % wanted, file=sys.stderr)
            return None
        time.sleep(0.1)
