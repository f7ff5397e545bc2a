"""Reads Bunkwick's main window as a screen reader does, through AT-SPI.

Usage: accessible-names.py SECONDS

Waits up to SECONDS for the window named "Bunkwick" to show its name box,
then prints one line per control a screen reader meets: role, name, and the
names of the labels that label it. Ends with status 1 when the window does
not come in time.
"""

import sys
import time

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


def controls():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is None or application.name.lower() != "bunkwick":
            continue
        found = [node for node in walk(application)
                 if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PUSH_BUTTON,
                                       pyatspi.ROLE_LABEL)]
        if any(node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) for node in found):
            return found
    return []


def main():
    deadline = time.monotonic() + float(sys.argv[1])
    while True:
        try:
            found = controls()
        except Exception as error:  # the application may still be coming up
            found = []
            last_error = error
        if found:
            break
        if time.monotonic() > deadline:
            print("no name box of Bunkwick reached through AT-SPI", file=sys.stderr)
            return 1
        time.sleep(0.1)
    for node in found:
        print("%s|%s|%s" % (node.getRoleName(), node.name, ";".join(labels_of(node))))
    return 0


sys.exit(main())
