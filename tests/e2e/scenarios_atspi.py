# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole game as a screen reader gets it: a session bus and the accessibility bus of our
own, the game's tree walked through pyatspi on every window, and the game moved on by the
controls' press actions."""

import json
import os
import re
import shutil
import subprocess
import time

from e2e import Failure, check, place, run, say, scenario, stop_processes
from scenarios_windows import openbox

SYSTEM_PYTHON = "/usr/bin/python3"  # the one python3-pyatspi installs for
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_reader.py")
TIMEOUT = 90


class Group:
    """A process started in a group of its own, which it may grow (the bus launcher starts the
    accessibility bus and its registry): ending it ends the group."""

    def __init__(self, command, env, log):
        self.process = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        self.pid = self.process.pid

    def poll(self):
        return self.process.poll()

    def signal(self, sig):
        try:
            os.killpg(self.pid, sig)
        except ProcessLookupError:
            pass

    def terminate(self):
        self.signal(15)

    def kill(self):
        self.signal(9)

    def wait(self, timeout=None):
        return self.process.wait(timeout)


def tools_missing():
    missing = [t for t in ("dbus-daemon", "dbus-send", "openbox") if not shutil.which(t)]
    missing += [p for p in (SYSTEM_PYTHON, BUS_LAUNCHER, REGISTRY) if not os.access(p, os.X_OK)]
    if not missing and run(SYSTEM_PYTHON, "-c", "import pyatspi", check=False).returncode != 0:
        missing.append("python3-pyatspi")
    return missing


def buses(tmp, env):
    """A session bus, the accessibility bus on it, and openbox; the game's env made to use them
    and to talk to screen readers."""
    log = open(os.path.join(tmp, "buses.log"), "w")
    session = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=log, text=True)
    address = session.stdout.readline().strip()
    if not address:
        stop_processes([session])
        raise Failure("the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    launcher = Group([BUS_LAUNCHER, "--launch-immediately"], env, log)
    processes = [session, launcher]
    deadline = time.monotonic() + 60
    while True:
        reply = run("dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.a11y.Bus.GetAddress", check=False, env=env)
        if reply.returncode == 0 and reply.stdout.strip():
            break
        if launcher.poll() is not None or time.monotonic() > deadline:
            stop_processes(processes)
            raise Failure("the accessibility bus did not start")
        time.sleep(0.2)
    # As a desktop with a screen reader running says. Qt 6.4 finds the accessibility bus through
    # org.a11y.Bus only: with AT_SPI_BUS_ADDRESS set it connects but never registers.
    for flag in ("IsEnabled", "ScreenReaderEnabled"):
        run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
            "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", f"string:{flag}", "variant:boolean:true",
            env=env)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env.pop("NO_AT_BRIDGE", None)
    return processes + openbox(tmp, env)


class Reader:
    """The reader process, asked for the game's tree and to press its controls."""

    def __init__(self, game):
        self.game = game
        self.process = subprocess.Popen([SYSTEM_PYTHON, READER, str(game.process.pid)], env=game.env,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, request):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise Failure("the AT-SPI reader ended")
        return json.loads(line)

    def tree(self):
        answer = self.ask({"op": "tree"})
        return answer["tree"] if answer["ok"] else None

    def window(self, title):
        """The showing window called `title`, once the program shows it."""
        def found():
            tree = self.tree()
            for w in (tree or {}).get("children", []):
                if w["name"] == title and "showing" in w["states"]:
                    return w
            return None
        return self.game.wait(f"the window {title!r} in the accessible tree", found, TIMEOUT)

    def wait_for(self, what, test):
        """Polls the tree until test(tree) is true or names nothing wrong; returns the tree."""
        last = [None]

        def done():
            tree = self.tree()
            if tree is None:
                return None
            last[0] = test(tree)
            return tree if last[0] is True else None
        try:
            return self.game.wait(what, done, TIMEOUT)
        except Failure as failure:
            raise Failure(f"{failure}: {last[0]}") from None

    def press(self, *path):
        answer = self.ask({"op": "press", "path": list(path)})
        shown = " > ".join(p if isinstance(p, str) else p["role"] for p in path)
        if not answer["ok"]:
            raise Failure(f"pressing {shown}: {answer['error']}")
        say(f"  pressed {shown} ({answer['action']})")

    def press_when_there(self, *path):
        def done():
            answer = self.ask({"op": "press", "path": list(path)})
            return answer if answer["ok"] else None
        self.game.wait(f"{' > '.join(path)} to press", done, TIMEOUT)
        say(f"  pressed {' > '.join(path)}")


# ---- what is checked on each window -----------------------------------------------------------

def nodes(node):
    yield node
    for child in node["children"]:
        yield from nodes(child)


def find(node, name):
    return [n for n in nodes(node) if n["name"] == name]


def words(text):
    return text.rstrip(".? ").strip().casefold()


def said_once(window):
    """What is wrong with how `window` is said: its title again in a caption, something not shown."""
    wrong = []
    for node in list(nodes(window))[1:]:
        if node["role"] in ("label", "static", "heading") and words(node["name"]) == words(window["name"]):
            wrong.append(f"{node['role']} {node['name']!r} says the title again")
        # Qt's scroll areas keep their hidden scroll bars' holders ("filler") under them.
        if "visible" not in node["states"] and node["role"] not in ("list item", "table cell", "scroll bar", "filler"):
            wrong.append(f"{node['role']} {node['name']!r} is in the tree though hidden")
    return wrong


def focused(tree):
    """The names of everything in the program that says it has the keyboard."""
    return [n["name"] or n["role"] for n in nodes(tree) if "focused" in n["states"]]


def check_window(reader, title, test=None):
    """Waits for `title`'s window to be said once, with one thing focused in the program, and
    test(window) (a list of what is wrong) empty; returns the window."""
    reader.window(title)

    def right(tree):
        windows = [w for w in tree["children"] if w["name"] == title and "showing" in w["states"]]
        if len(windows) != 1:
            return f"{len(windows)} showing windows named {title!r}"
        wrong = said_once(windows[0]) + (test(windows[0]) if test else [])
        if len(focused(tree)) != 1:
            wrong.append(f"focused: {focused(tree)}")
        return wrong or True
    tree = reader.wait_for(f"{title!r} said once, with one focused object", right)
    say(f"  {title!r}: said once, focused: {focused(tree)}")
    return next(w for w in tree["children"] if w["name"] == title and "showing" in w["states"])


def has(*names):
    return lambda window: [f"no {n!r}" for n in names if not find(window, n)]


# ---- the run ------------------------------------------------------------------------------------

COLOURS = ("Red", "Orange", "Purple", "Blue", "Green")
MENU_ITEMS = ("Hint", "Undo last move", "Restart", "Best times", "Options", "Help", "Exit")


def colour_checked(wanted):
    """Each colour said once, as a radio button, `wanted` the one checked (None: any one)."""
    def test(window):
        if wanted is None:
            chosen = [c for c in COLOURS if any("checked" in n["states"] for n in find(window, c))]
            if len(chosen) != 1:
                return [f"checked colours: {chosen}"]
            return colour_checked(chosen[0])(window)
        wrong = []
        for colour in COLOURS:
            found = find(window, colour)
            if len(found) != 1:
                wrong.append(f"{colour!r} said {len(found)} times")
                continue
            if ("checked" in found[0]["states"]) != (colour == wanted):
                wrong.append(f"{colour!r} {found[0]['role']} states {found[0]['states']}")
        return wrong
    return test


def menu_reached(tree):
    """The board menu's items, reached from the application down; nothing else focused."""
    menus = [n for n in tree["children"] if n["role"] in ("menu", "popup menu")]
    if len(menus) != 1:
        return f"{len(menus)} menus under the application"
    names = [c["name"] for c in menus[0]["children"] if c["role"] == "menu item"]
    if names != list(MENU_ITEMS):
        return f"menu items {names}"
    return True if len(focused(tree)) <= 1 else f"focused: {focused(tree)}"


def help_readable(window):
    texts = [n for n in nodes(window) if n["name"] == "Help text"]
    if len(texts) != 1:
        return [f"{len(texts)} nodes named 'Help text'"]
    text = texts[0]
    wrong = []
    if not text["text"] or len(text["text"]["all"]) < 100:
        wrong.append(f"the help's Text interface reads {text['text']}")
    elif not text["text"]["line"].strip():
        wrong.append(f"no line at the caret: {text['text']}")
    if "focusable" not in text["states"] or "focused" not in text["states"]:
        wrong.append(f"the help text's states: {text['states']}")
    return wrong


def about_readable(window):
    lines = [n["name"] for n in nodes(window) if n["role"] in ("label", "static")]
    wrong = []
    if not any(re.fullmatch(r"Version \d+(\.\d+)+", n) for n in lines):
        wrong.append(f"no version among {lines}")
    if not any(re.fullmatch(r"\u00a9 \d{4} .+", n) for n in lines):
        wrong.append(f"no copyright among {lines}")
    return wrong


def quit_by_reader(game, reader):
    reader.press("TAMBLO!'s Trelk", "exit")
    check_window(reader, "Quit?", has("Yes", "No"))
    game.screen.shot("quit-asked")
    reader.press("Quit?", "Yes")
    game.wait("the program to end", lambda: not game.alive() or None, timeout=TIMEOUT)
    check(game.process.returncode == 0, f"Quit? -> Yes ended the program with exit code {game.process.returncode}")


@scenario("screen-reader", desktop=buses, missing=tools_missing)
def screen_reader(game, args):
    reader = Reader(game)
    try:
        board_title = "TAMBLO!'s Trelk"
        check_window(reader, "Your name", has("Your name"))
        game.screen.shot("name")
        nameme = game.wait_window("nameme")
        game.click_in(nameme, place("nameme", "name_box"))
        run("xdotool", "key", "ctrl+a")
        run("xdotool", "type", "--delay", "60", "Reader")
        run("xdotool", "key", "Return")

        check_window(reader, "Choose your starting position",
                     has(*(f"Start with hole {i} empty" for i in range(1, 16))))
        game.screen.shot("start-positions")
        reader.press("Choose your starting position", "Start with hole 4 empty")

        # The count-in said, then gone from the tree once the clock runs.
        def counted_in(window):
            wrong = has("Peg 1", "Hole 4", "undo last move", "Moves")(window)
            if not any(re.fullmatch(r"00:00:(0[1-9]|[1-5]\d)", n["name"]) for n in nodes(window)):
                wrong.append("the clock has not started")
            for gone in ("Ready...", "Set...", "GO!"):
                if find(window, gone):
                    wrong.append(f"{gone!r} still in the tree")
            return wrong
        check_window(reader, board_title, counted_in)
        game.screen.shot("board")

        # Peg 2 over peg 3 into hole 4, by press actions.
        reader.press(board_title, "Peg 2")
        reader.press_when_there(board_title, "Hole 4")
        check_window(reader, board_title, has("Hole 2", "Hole 3", "Peg 4"))

        # The board's menu, from the application down, and its Options item pressed.
        board = game.wait_window("main")
        _, x, y, _, _ = board
        # On the wood between holes 1 and 2.
        first, second = place("main", "holes")[:2]
        wood = ((first[0] + second[0] + first[2]) // 2, (first[1] + second[1] + first[3]) // 2)
        run("xdotool", "mousemove", str(x + wood[0]), str(y + wood[1]), "click", "3")
        tree = reader.wait_for("the board menu's items under the application", menu_reached)
        game.screen.shot("board-menu")
        menu = next(n for n in tree["children"] if n["role"] in ("menu", "popup menu"))
        reader.press({"role": menu["role"]}, "Options")
        reader.wait_for("the board menu to close",
                        lambda t: not any(n["role"] in ("menu", "popup menu") for n in t["children"]) or "still open")

        check_window(reader, "Options", colour_checked(None))
        reader.press("Options", "Blue")
        check_window(reader, "Options", colour_checked("Blue"))
        game.screen.shot("options-blue")
        reader.press("Options", "About Trelk")
        check_window(reader, "About Trelk", about_readable)
        game.screen.shot("about")
        reader.press("About Trelk", "Back to options")
        check_window(reader, "Options", colour_checked("Blue"))
        reader.press("Options", "Close")

        reader.press_when_there(board_title, "best times")
        check_window(reader, "Best Times", has("Close"))
        game.screen.shot("best-times")
        reader.press("Best Times", "Close")

        reader.press_when_there(board_title, "help")
        check_window(reader, "Help", help_readable)
        game.screen.shot("help")
        reader.press("Help", "Close")

        check_window(reader, board_title)
        quit_by_reader(game, reader)
    finally:
        reader.process.stdin.close()
        stop_processes([reader.process])
