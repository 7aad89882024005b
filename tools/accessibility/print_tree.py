#!/usr/bin/env python3
"""Prints the accessibility tree of the running Orvan window as AT-SPI reports it: one line per
shown object, indented by depth: role, name, selected/focused and the description."""
import sys

import pyatspi


def line(accessible, depth):
    states = accessible.getState()
    marks = [name for name, state in (("selected", pyatspi.STATE_SELECTED),
                                      ("focused", pyatspi.STATE_FOCUSED))
             if states.contains(state)]
    text = "%s%s \"%s\"" % ("  " * depth, accessible.getRoleName(), accessible.name)
    if marks:
        text += " [" + ",".join(marks) + "]"
    if accessible.description:
        text += " — " + accessible.description.replace("\n", " / ")
    return text


def walk(accessible, depth, limit):
    if accessible is None or depth > limit:
        return
    if not accessible.getState().contains(pyatspi.STATE_SHOWING) and depth > 1:
        return
    print(line(accessible, depth))
    for child in accessible:
        walk(child, depth + 1, limit)


def main():
    limit = int(sys.argv[1]) if len(sys.argv) > 1 else 12
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name.lower().startswith("orvan"):
            walk(application, 0, limit)
            return 0
    print("no Orvan application on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
