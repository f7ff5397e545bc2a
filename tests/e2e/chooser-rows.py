"""Reads Bunkwick's chooser as a screen reader does, through AT-SPI.

Usage: chooser-rows.py SECONDS COPIES

Waits up to SECONDS for the list named "Copies of the game found" to hold
COPIES rows, then prints the list's line and one line per cell, in the order
a screen reader meets them, and one per push button: role, name. Ends with
status 1 when the list does not come in time.
"""

import sys
import time

import pyatspi

LIST_NAME = "Copies of the game found"


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def read(copies):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is None or application.name.lower() != "bunkwick":
            continue
        nodes = list(walk(application))
        lists = [node for node in nodes if node.name == LIST_NAME]
        if not lists:
            continue
        cells = [node for node in walk(lists[0]) if node is not lists[0] and node.name
                 and node.getRole() != pyatspi.ROLE_COLUMN_HEADER]
        if sum(1 for cell in cells if cell.name.startswith("My Documents\\")) < copies:
            continue
        buttons = [node for node in nodes if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        return [lists[0]] + cells + buttons
    return []


def main():
    deadline = time.monotonic() + float(sys.argv[1])
    copies = int(sys.argv[2])
    while True:
        try:
            found = read(copies)
        except Exception:  # the application may still be coming up
            found = []
        if found:
            break
        if time.monotonic() > deadline:
            print("no list of %d copies reached through AT-SPI" % copies, file=sys.stderr)
            return 1
        time.sleep(0.1)
    for node in found:
        print("%s|%s" % (node.getRoleName(), node.name))
    return 0


sys.exit(main())
