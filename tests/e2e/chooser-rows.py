"""Reads Bunkwick's chooser as a screen reader does, through AT-SPI.

Usage: chooser-rows.py SECONDS COPIES

Waits up to SECONDS for the list named "Copies of the game found" to hold
COPIES rows, then prints the list's line and one line per cell, in the order
a screen reader meets them, and one per push button: role, name. Ends with
status 1 when the list does not come in time.
"""

import sys

import pyatspi

from atspi_reader import bunkwick_applications, read_until, role_name, walk

LIST_NAME = "Copies of the game found"


def read(copies):
    for application in bunkwick_applications():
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
    copies = int(sys.argv[2])
    found = read_until(float(sys.argv[1]), lambda: read(copies), "list of %d copies" % copies)
    if found is None:
        return 1
    for node in found:
        print("%s|%s" % (role_name(node), node.name))
    return 0


sys.exit(main())
