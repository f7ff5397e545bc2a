"""Reads Bunkwick's main window as a screen reader does, through AT-SPI.

Usage: accessible-names.py SECONDS

Waits up to SECONDS for the window named "Bunkwick" to show its name box,
then prints one line per control a screen reader meets: role, name, and the
names of the labels that label it. Ends with status 1 when the window does
not come in time.
"""

import sys

import pyatspi

from atspi_reader import bunkwick_applications, read_until, role_name, walk


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


def controls():
    for application in bunkwick_applications():
        found = [node for node in walk(application)
                 if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PUSH_BUTTON,
                                       pyatspi.ROLE_LABEL)]
        if any(node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) for node in found):
            return found
    return []


def main():
    found = read_until(float(sys.argv[1]), controls, "name box of Bunkwick")
    if found is None:
        return 1
    for node in found:
        print("%s|%s|%s" % (role_name(node), node.name, ";".join(labels_of(node))))
    return 0


sys.exit(main())
