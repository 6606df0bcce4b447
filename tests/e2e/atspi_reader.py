#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets from one program over the accessibility bus, for scenarios_atspi.py.

    /usr/bin/python3 atspi_reader.py PID

Run by the system's Python, which has pyatspi (python3-pyatspi). Reads one JSON request a line
on stdin and answers each with one JSON line on stdout:

    {"op": "tree"}    -> {"ok": true, "tree": NODE}, the application PID's whole tree, where
                         NODE is {"name", "role", "states": [...], "actions": [...],
                         "text": {"all", "caret", "line"} or null, "children": [NODE...]};
                         {"ok": false, "error"} while the program is not on the bus
    {"op": "press", "path": [NAME...]}
                      -> does the first action ("press", "toggle", "click") of the node reached
                         from the application by the children named PATH in turn (an element
                         {"role": ROLE} is the first child of that role)
"""

import json
import sys

import pyatspi
from gi.repository import Atspi

PRESS = ("press", "toggle", "click", "activate")
MAX_DEPTH = 12


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                # Nothing kept from an earlier look: every question goes to the program.
                app.set_cache_mask(Atspi.Cache.NONE)
                app.clear_cache()
                return app
        except Exception:  # an application that left the bus while we looked
            continue
    raise LookupError(f"no application of process {pid} on the accessibility bus")


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    caret = text.caretOffset
    line = text.getTextAtOffset(max(caret, 0), pyatspi.TEXT_BOUNDARY_LINE_START)
    return {"all": text.getText(0, -1), "caret": caret, "line": line[0]}


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def dump(node, depth=0):
    states = node.getState()
    out = {
        "name": node.name or "",
        "role": node.getRoleName(),
        "states": sorted(pyatspi.stateToString(s) for s in states.getStates()),
        "actions": actions_of(node),
        "text": text_of(node),
        "children": [],
    }
    if depth < MAX_DEPTH:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                out["children"].append(dump(child, depth + 1))
    return out


def press(app, path):
    node = app
    for name in path:
        found = None
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            if (child.getRoleName() == name["role"]) if isinstance(name, dict) else (child.name or "") == name:
                found = child
                break
        if found is None:
            raise LookupError(f"no child named {name!r} under {node.name!r}")
        node = found
    names = actions_of(node)
    lower = [n.lower() for n in names]
    for wanted in PRESS:
        if wanted in lower:
            node.queryAction().doAction(lower.index(wanted))
            return names[lower.index(wanted)]
    raise LookupError(f"{path[-1]!r} has no press action, only {names}")


def main():
    pid = int(sys.argv[1])
    for line in sys.stdin:
        request = json.loads(line)
        try:
            app = application(pid)
            if request["op"] == "tree":
                answer = {"ok": True, "tree": dump(app)}
            elif request["op"] == "press":
                answer = {"ok": True, "action": press(app, request["path"])}
            else:
                answer = {"ok": False, "error": f"unknown op {request['op']!r}"}
        except Exception as error:  # the program is still starting, or a node went while read
            answer = {"ok": False, "error": f"{type(error).__name__}: {error}"}
        print(json.dumps(answer), flush=True)


if __name__ == "__main__":
    main()
