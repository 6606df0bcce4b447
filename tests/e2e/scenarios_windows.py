# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows that behave on a desktop: each closed by the window manager's Alt+F4, a whole game
played with the keyboard alone, and a game on Wayland under Weston."""

import os
import subprocess
import time

from e2e import (Board, Failure, Game, Screen, check, find_lost, find_stuck, find_win, legal_jumps, place, play,
                 play_jumps, read_profile, run, say, scenario, start_board, stop_processes, to_board, wait_clock)


# ---- what the game runs in -----------------------------------------------------------------

def openbox(tmp, env):
    """Openbox on the X server, with its stock keys (Alt+F4 closes the focused window)."""
    home = os.path.join(tmp, "openbox")
    os.makedirs(home)
    process = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, HOME=home),
                               stdout=open(os.path.join(home, "openbox.log"), "w"), stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 30
    # xdotool says so while no window manager owns the screen.
    while "claims not to support" in run("xdotool", "getactivewindow", check=False).stderr:
        if process.poll() is not None or time.monotonic() > deadline:
            stop_processes([process])
            raise Failure("openbox did not start")
        time.sleep(0.2)
    return [process]


WESTON_SOCKET = "wayland-trelk"
SCREEN = (1024, 768)  # Xvfb's screen, and Weston's output on it


def weston(tmp, env):
    """Weston's x11 backend, one output over the whole X screen, with the kiosk shell, which
    centres each window on the output as the game centres itself on X; the game on native
    Wayland, with no X display to fall back to."""
    log = open(os.path.join(tmp, "weston.log"), "w")
    process = subprocess.Popen(
        ["weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so", f"--socket={WESTON_SOCKET}",
         f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", "--idle-time=0", "--no-config"],
        env=dict(os.environ, XDG_RUNTIME_DIR=env["XDG_RUNTIME_DIR"]), stdout=log, stderr=subprocess.STDOUT)
    socket = os.path.join(env["XDG_RUNTIME_DIR"], WESTON_SOCKET)
    deadline = time.monotonic() + 30
    while not os.path.exists(socket):
        if process.poll() is not None or time.monotonic() > deadline:
            stop_processes([process])
            raise Failure("weston did not start")
        time.sleep(0.2)
    env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=WESTON_SOCKET)
    env.pop("DISPLAY", None)
    return [process]


# ---- steps ---------------------------------------------------------------------------------

def key(*keys):
    run("xdotool", "key", "--delay", "80", *keys)


def alt_f4(game, name):
    """Alt+F4 from the window manager on the game's window `name`, focused first."""
    window = game.wait_window(name)
    try:
        run("xdotool", "windowactivate", "--sync", window[0], check=False, timeout=30)
    except subprocess.TimeoutExpired:
        raise Failure(f"openbox did not activate the {name} window in 30 s")
    key("alt+F4")


def focused(game, name):
    """The window `name` once the window manager has given it the keyboard: keys sent before
    that would be lost on a busy machine. Only asks; it gives no focus itself."""
    window = game.wait_window(name)
    game.wait(f"the {name} window to take the keyboard",
              lambda: run("xdotool", "getactivewindow", check=False).stdout.strip() == window[0])
    return window


def remove_help(game):
    """Takes every help file out of the program's folder: the next "help" finds none."""
    for name in os.listdir(game.program_dir):
        if name.startswith("help") and name.endswith(".rtf"):
            os.remove(os.path.join(game.program_dir, name))


def again(game):
    """The program started afresh in the same folders, after the last run ended."""
    return Game(game.process.args, game.program_dir, game.screen, game.env)


def check_ended(game, how):
    game.wait("the program to end", lambda: not game.alive() or None, timeout=60)
    check(game.process.returncode == 0, f"{how} ended the program, exit code {game.process.returncode}")


def jump_any(board, holes, shot):
    """One legal jump, played with the mouse and seen on the board."""
    move = legal_jumps(holes)[0]
    board.jump(move)
    holes = play(holes, move)
    board.wait_shows(holes, shot)
    return holes


def back_on_board(game, board, holes, shot):
    """The board window is up again and takes a jump."""
    board.window = game.wait_window("main")
    return jump_any(board, holes, shot)


def close_over_board(game, board, holes, name, open_it, shot, after):
    """Opens the window `name` over the board, closes it by Alt+F4, and plays on the board."""
    open_it()
    game.wait_window(name)
    game.screen.shot(shot)
    alt_f4(game, name)
    game.wait_gone(name)
    return back_on_board(game, board, holes, after)


# ---- Alt+F4 --------------------------------------------------------------------------------

@scenario("close-by-wm", needs=("openbox",), desktop=openbox)
def scenario_close_by_wm(game, args):
    screen = game.screen
    games = [game]
    try:
        # The splash, the name window and the start-position window: the program ends.
        # The splash goes by itself after 5 s; on a busy machine the close request can come after
        # that and meet the name window's start instead. Only a close that met the splash counts.
        for _ in range(5):
            game.wait_window("title")
            screen.shot("splash")
            alt_f4(game, "title")
            game.wait("the program to end or the name window", lambda: not game.alive() or game.find("nameme"),
                      timeout=60)
            if not game.alive():
                break
            say("  the splash had gone before Alt+F4 reached it; once more")
            game.stop()
            game = again(game)
            games.append(game)
        else:
            raise Failure("Alt+F4 never reached the splash in 5 tries")
        check_ended(game, "Alt+F4 on the splash")

        game = again(game)
        games.append(game)
        game.wait_window("nameme", timeout=120)
        screen.shot("name-window")
        alt_f4(game, "nameme")
        check_ended(game, "Alt+F4 on the name window")

        game = again(game)
        games.append(game)
        nameme = game.wait_window("nameme", timeout=120)
        game.click_in(nameme, place("nameme", "name_box"))
        key("Return")
        game.wait_window("menu")
        screen.shot("start-positions")
        alt_f4(game, "menu")
        check_ended(game, "Alt+F4 on the start-position window")

        # The board and the windows over it: each answers as its own way out does.
        game = again(game)
        games.append(game)
        start = 4
        board = to_board(game, "Alt", start)
        holes = start_board(start)

        holes = close_over_board(game, board, holes, "message", lambda: alt_f4(game, "main"),
                                 "board-closed-asks-quit", "quit-closed-board-plays")
        holes = close_over_board(game, board, holes, "help", board.help, "help", "help-closed-board-plays")
        holes = close_over_board(game, board, holes, "hiscore",
                                 lambda: game.click_in(board.window, place("main", "best_times")),
                                 "best-times", "best-times-closed-board-plays")

        game.click_in(board.window, place("main", "options"))
        options = game.wait_window("options")
        screen.shot("options")
        game.click_in(options, place("options", "about"))
        game.wait_window("about")
        screen.shot("about")
        alt_f4(game, "about")
        options = game.wait("the options window again", lambda: game.find("about") is None and game.find("options"))
        screen.shot("about-closed-options-back")
        game.click_in(options, place("options", "change_name"))
        game.wait_window("nameme")
        screen.shot("renaming")
        alt_f4(game, "nameme")
        game.wait_gone("nameme")
        check(game.alive() and game.find("options") is not None,
              "Alt+F4 on the name window while renaming leaves the options window up and the game running")
        screen.shot("renaming-closed")
        # The question before a new start: its No, and the game is kept.
        game.click_in(options, place("options", "new_start"))
        game.wait_window("newstart")
        screen.shot("new-start-asked")
        alt_f4(game, "newstart")
        game.wait_gone("newstart")
        check(game.alive() and game.find("options") is not None and game.find("menu") is None,
              "Alt+F4 on the new-start question answers No: the options window stays, no new start")
        alt_f4(game, "options")
        game.wait_gone("options")
        holes = back_on_board(game, board, holes, "options-closed-board-plays")

        # The missing help file: its box as its OK, then the empty help window, then the board.
        remove_help(game)
        board.help()
        game.wait_window("nohelp")
        screen.shot("help-missing")
        alt_f4(game, "nohelp")
        game.wait_gone("nohelp")
        game.wait_window("help")
        screen.shot("help-empty")
        alt_f4(game, "help")
        game.wait_gone("help")
        holes = back_on_board(game, board, holes, "help-missing-closed-board-plays")

        # The stuck offer, from a new game.
        board.restart()
        board.wait_fresh(start, "restarted")
        holes = play_jumps(board, start, find_stuck(start), "strand")
        game.wait_window("busted")
        screen.shot("stuck-offer")
        alt_f4(game, "busted")
        game.wait_gone("busted")
        board.wait_shows(holes, "stuck-offer-closed")
        board.undo()
        undone = start_board(start)
        for move in find_stuck(start)[:-1]:
            undone = play(undone, move)
        board.wait_shows(undone, "stuck-offer-closed-board-undoes")

        # The no-win message of a hint on a board that cannot be won, from a new game.
        board.restart()
        wait_clock(game, board, board.clock_region(board.wait_fresh(start, "restarted-for-no-win")))
        lost = play_jumps(board, start, find_lost(start), "lose")
        board.wait_shows(lost, "lost")
        run("xdotool", "windowactivate", "--sync", board.window[0], check=False, timeout=30)
        key("h")
        game.wait_window("nowin")
        screen.shot("no-win")
        alt_f4(game, "nowin")
        game.wait_gone("nowin")
        board.restart()
        board.wait_fresh(start, "no-win-closed-board-restarts")

        alt_f4(game, "main")
        message = game.wait_window("message")
        screen.shot("quit-asked-again")
        game.click_in(message, place("message", "yes"))
        check_ended(game, "Quit? -> Yes after every close")
    finally:
        for g in games[1:]:
            g.stop()


# ---- the keyboard alone ----------------------------------------------------------------------

ROW_FIRSTS = [0, 5, 9, 12, 14]


def ring_step(hole, direction):
    """Where an arrow takes the ring, as the game moves it."""
    if hole < 0:
        return 0
    row = max(r for r in range(5) if ROW_FIRSTS[r] <= hole)
    spot, size = hole - ROW_FIRSTS[row], 5 - row
    if direction == "Left":
        return ROW_FIRSTS[row] + (spot + size - 1) % size
    if direction == "Right":
        return ROW_FIRSTS[row] + (spot + 1) % size
    if direction == "Up":
        return hole if row == 0 else ROW_FIRSTS[row - 1] + spot
    return hole if row == 4 else ROW_FIRSTS[row + 1] + min(spot, 3 - row)


def arrows(frm, to):
    """The fewest arrow keys that take the ring from `frm` (-1: no ring yet) to `to`."""
    paths, level = {frm: []}, [frm]
    while to not in paths:
        following = []
        for hole in level:
            for direction in ("Left", "Right", "Up", "Down"):
                step = ring_step(hole, direction)
                if step not in paths:
                    paths[step] = paths[hole] + [direction]
                    following.append(step)
        level = following
    return paths[to]


class Keyboard:
    """The board played by keys: the ring's place is remembered as the game keeps it. A new
    board puts the ring on its first peg that can jump."""

    def __init__(self, start):
        self.ring = min(move[0] for move in legal_jumps(start_board(start)))

    def press_hole(self, hole, confirm="space"):
        keys = arrows(self.ring, hole)
        if keys:
            key(*keys)
        self.ring = hole
        key(confirm)

    def jump(self, move):
        self.press_hole(move[0], "space")
        self.press_hole(move[2], "Return")


RING_DARK = (16, 32, 128)  # ui/widgets/ring.h's kRingDark: the ring and the focus frame


def framed(game, window, control, margin=10):
    """How many pixels of the focus frame's dark line lie around `control` ([x, y, w, h] in
    `window`) on the screen; the wood and the pictures have none of that blue."""
    _, wx, wy, _, _ = window
    left, top, width, height = control
    x, y = wx + left - margin, wy + top - margin
    pixels = Screen.region(game.screen.grab()[:3], x, y, width + 2 * margin, height + 2 * margin)
    return sum(1 for i in range(0, len(pixels), 3)
               if all(abs(pixels[i + c] - RING_DARK[c]) <= 12 for c in range(3)))


def wait_framed(game, window, name, control, shot):
    """Waits until the focus frame is drawn around `control` of the window `name`."""
    game.wait(f"the focus frame around {shot}", lambda: framed(game, window, control) >= 40, timeout=30)
    game.screen.shot(shot)


def answer_by_key(game, name, control, answer):
    """Waits for the box `name` to take the keyboard with the focus frame around its `control`,
    answers by the key `answer`, and waits for the box to go."""
    window = focused(game, name)
    wait_framed(game, window, name, place(name, control), f"{name}-on-{control}")
    key(answer)
    game.wait_gone(name)


def wait_changed(game, window, control, before, what):
    """Waits until the screen within `control` of `window` differs from `before`."""
    _, wx, wy, _, _ = window
    left, top, width, height = control

    def region():
        return Screen.region(game.screen.grab()[:3], wx + left, wy + top, width, height)
    game.wait(what, lambda: region() != before, timeout=30)
    return region()


def region_of(game, window, control):
    _, wx, wy, _, _ = window
    left, top, width, height = control
    return Screen.region(game.screen.grab()[:3], wx + left, wy + top, width, height)


@scenario("keyboard-only", needs=("openbox",), desktop=openbox)
def scenario_keyboard_only(game, args):
    """No pointer button and no xdotool focus call: every window must take the keyboard itself."""
    screen = game.screen
    game.wait_window("title")
    screen.shot("splash")
    game.wait_window("nameme", timeout=120)
    focused(game, "nameme")
    screen.shot("name-window")
    # The proposed name is selected: typing replaces it.
    key("K", "e", "y", "s")
    screen.shot("name-typed")
    key("Return")

    menu = focused(game, "menu")
    # The ring is on the first board from the start.
    wait_framed(game, menu, "menu", place("menu", "spots")[0], "start-position-ring-at-once")
    start = 6
    ring = Keyboard(start)
    key(*arrows(0, start))
    wait_framed(game, menu, "menu", place("menu", "spots")[start], "start-position-ringed")
    key("Return")
    board = Board(game, focused(game, "main"))
    board.wait_fresh(start, "board-fresh")
    wait_framed(game, board.window, "main", place("main", "holes")[ring.ring], "board-ring-at-once")

    # A jump, undone by U and by Ctrl+Z, then R for a fresh board.
    win = find_win(start)
    holes = start_board(start)
    ring.jump(win[0])
    board.wait_shows(play(holes, win[0]), "first-jump")
    for undo in ("u", "ctrl+z"):
        key(undo)
        board.wait_shows(holes, f"undone-by-{undo}")
        ring.jump(win[0])
        board.wait_shows(play(holes, win[0]), f"jumped-again-after-{undo}")
    key("r")
    fresh = board.wait_fresh(start, "restarted-by-r")

    # A board that cannot be won: H shows the no-win message with the keyboard on its OK, and
    # Enter answers it; R again for a fresh board.
    lost = start_board(start)
    for move in find_lost(start):
        ring.jump(move)
        lost = play(lost, move)
        board.wait_shows(lost, "lose-by-keys")
    wait_clock(game, board, board.clock_region(fresh))
    key("h")
    answer_by_key(game, "nowin", "ok", "Return")
    focused(game, "main")
    key("r")
    board.wait_fresh(start, "restarted-after-no-win")

    # F1 and Esc; Ctrl+Q, Esc and the answers N and Esc; the menu key to the options, and Esc.
    key("F1")
    help_window = focused(game, "help")
    screen.shot("help-by-f1")
    # The text scrolls by keys at once.
    text = place("help", "text")
    top = region_of(game, help_window, text)
    key("End")
    bottom = wait_changed(game, help_window, text, top, "the help text to scroll to its end")
    screen.shot("help-end")
    key("Home")
    game.wait("the help text back at its start", lambda: region_of(game, help_window, text) == top, timeout=30)
    key("Next")
    wait_changed(game, help_window, text, top, "the help text to page down")
    check(region_of(game, help_window, text) != bottom, "Page Down from the start is not the end")
    key("Escape")
    game.wait_gone("help")
    # Without a help file: the missing-help box has the keyboard on its OK, Space answers it,
    # and the empty help window takes the keyboard after it.
    remove_help(game)
    focused(game, "main")
    key("F1")
    answer_by_key(game, "nohelp", "ok", "space")
    focused(game, "help")
    screen.shot("help-empty-by-keys")
    key("Escape")
    game.wait_gone("help")
    # Esc and then the Enter that lands a peg: the focus is on No, the game goes on.
    for ask, answers in (("ctrl+q", ["n"]), ("Escape", ["Escape"]), ("Escape", ["Return"]),
                         ("ctrl+q", ["Tab", "Tab", "space"])):
        focused(game, "main")
        key(ask)
        message = focused(game, "message")
        wait_framed(game, message, "message", place("message", "no"), f"quit-asked-by-{ask}-on-no")
        key(*answers)
        game.wait_gone("message")
    check(game.alive(), "no answer but Yes ended the game")
    screen.shot("quit-declined")
    focused(game, "main")
    key("Menu")
    game.wait("the board's menu", game.find_menu)
    screen.shot("menu")
    key("Up", "Up", "Up")
    time.sleep(0.3)
    screen.shot("menu-options")
    key("Return")
    focused(game, "options")
    screen.shot("options-by-menu-key")
    key("Escape")
    game.wait_gone("options")
    board.window = focused(game, "main")

    # The whole game: the best times come up on Close; Shift+Tab and Enter clear them, Tab and
    # Space close them for a new board.
    play_jumps(board, start, win, "win", ring.jump)
    hiscore = focused(game, "hiscore")
    wait_framed(game, hiscore, "hiscore", place("hiscore", "close"), "best-times-on-close")
    ini_path = os.path.join(game.program_dir, "trelk.ini")
    check(read_profile(ini_path).get("first", {}).get("name") == "Keys",
          "the win is filed under the typed name Keys")
    first = place("hiscore", "ranks")[0]
    filed = region_of(game, hiscore, first)
    key("shift+Tab")
    wait_framed(game, hiscore, "hiscore", place("hiscore", "clear"), "best-times-on-clear")
    key("Return")
    wait_changed(game, hiscore, first, filed, "the first rank to be cleared")
    screen.shot("best-times-cleared")
    check(read_profile(ini_path).get("first", {}).get("time") == "99:99:99", "trelk.ini: the best times are cleared")
    key("Tab", "space")
    game.wait_gone("hiscore")
    board = Board(game, game.wait_window("main"))
    board.wait_fresh(start, "board-after-best-times")
    orange = board.peg_block

    # Every setting by keys: the options open on the chosen colour, orange.
    focused(game, "main")
    key("Menu")
    game.wait("the board's menu", game.find_menu)
    key("Up", "Up", "Up", "Return")
    options = focused(game, "options")
    colours, switches = place("options", "colours"), place("options", "switches")
    wait_framed(game, options, "options", colours[1], "options-on-orange")
    key("Right", "Right")
    wait_framed(game, options, "options", colours[3], "options-on-blue")
    key("space", "Tab")  # on to green, the last colour; the switches follow
    for n, switch in enumerate(switches):
        key("Tab")
        wait_framed(game, options, "options", switch, f"options-on-switch{n + 1}")
        before = region_of(game, options, switch)
        key("space")
        wait_changed(game, options, switch, before, f"switch {n + 1} to show Off")
    screen.shot("options-all-off")
    # Change player name: typing replaces the name; back in the options on the same label.
    key("Tab")
    wait_framed(game, options, "options", place("options", "change_name"), "options-on-change-name")
    key("Return")
    focused(game, "nameme")
    key("K", "i", "m")
    screen.shot("renaming-typed")
    key("Return")
    game.wait_gone("nameme")
    focused(game, "options")
    # A rename left by Esc keeps the name.
    key("Return")
    focused(game, "nameme")
    key("Z", "o", "e", "Escape")
    game.wait_gone("nameme")
    focused(game, "options")
    # The question before a new start opens on No: Enter keeps the game, and the options keep
    # the keyboard on the label that asked.
    key("Tab")
    wait_framed(game, options, "options", place("options", "new_start"), "options-on-new-start")
    key("Return")
    answer_by_key(game, "newstart", "no", "Return")
    options = focused(game, "options")
    wait_framed(game, options, "options", place("options", "new_start"), "options-back-on-new-start")
    # About and back with Esc.
    key("Tab")
    wait_framed(game, options, "options", place("options", "about"), "options-on-about")
    key("Return")
    focused(game, "about")
    screen.shot("about-by-keys")
    key("Escape")
    options = focused(game, "options")
    wait_framed(game, options, "options", place("options", "about"), "options-back-on-about")
    key("Tab")
    wait_framed(game, options, "options", place("options", "close"), "options-on-close")
    key("Return")
    game.wait_gone("options")
    board = Board(game, focused(game, "main"))
    board.wait_fresh(start, "board-blue")
    peg = board.peg_block
    r, g, b = (sum(peg[c::3]) for c in range(3))
    check(peg != orange and b > r and b > g, f"the pegs are blue on the board (a peg's middle sums to {r}, {g}, {b})")
    ini = read_profile(ini_path)
    for section, name, value in (("pegcolor", "pegcolor", "4"), ("sounds", "sounds", "False"),
                                 ("indicator", "indicator", "False"), ("id", "id", "False"),
                                 ("player", "name", "Kim")):
        got = ini.get(section, {}).get(name)
        check(got == value, f"trelk.ini: [{section}] {name}={got}, set by keys to {value}")

    key("ctrl+q")
    message = focused(game, "message")
    screen.shot("quit-asked")
    key("Left")
    wait_framed(game, message, "message", place("message", "yes"), "quit-on-yes")
    key("Return")
    check_ended(game, "Ctrl+Q, Left, Enter")


# ---- Wayland ---------------------------------------------------------------------------------

def centred(name):
    """Where the kiosk shell puts a window: in the middle of the output."""
    width, height = place(name, "size")
    return ("wayland", (SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2, width, height)


def wait_drawn(game, name, before, background=None):
    """Waits until the middle of the window `name` differs from the screen `before` (the window
    it follows, or the board under it) and, with `background`, nothing lies just outside it."""
    _, x, y, width, height = window = centred(name)
    middle = (x + width // 2, y + height // 2)
    was = Screen.block(before, *middle, 2)

    def drawn():
        screen = game.screen.grab()[:3]
        if Screen.block(screen, *middle, 2) == was:
            return False
        sides = ((x - 8, y + height // 2), (x + width + 8, y + height // 2))
        return background is None or all(Screen.block(screen, px, py, 2) == background for px, py in sides)
    game.wait(f"the {name} window on Weston", drawn, timeout=120)
    return window


@scenario("weston", needs=("weston",), desktop=weston)
def scenario_weston(game, args):
    screen = game.screen
    # Weston's cursor in a corner, away from the middles that tell a window is drawn and from the
    # background's sample. Until Weston has painted its output, the X window under it is black:
    # a background taken then would never be seen again.
    run("xdotool", "mousemove", str(SCREEN[0] - 2), str(SCREEN[1] - 2))
    def painted():
        grabbed = screen.grab()[:3]
        return grabbed if any(Screen.block(grabbed, 4, 4, 2)) else None
    empty = game.wait("Weston's output painted", painted, timeout=120)
    background = Screen.block(empty, 4, 4, 2)
    # Weston's first paint can come after the splash's 5 s are over: then the name window is the
    # first one seen, and the splash is not waited for.
    _, x, y, width, height = centred("nameme")
    sides = ((x - 8, y + height // 2), (x + width + 8, y + height // 2))

    def first_window():
        grabbed = screen.grab()[:3]
        if Screen.block(grabbed, SCREEN[0] // 2, SCREEN[1] // 2, 2) == background:
            return None
        return "nameme" if all(Screen.block(grabbed, px, py, 2) == background for px, py in sides) else "title"
    if game.wait("the first window on Weston", first_window, timeout=120) == "title":
        splash = screen.shot("splash")
        wait_drawn(game, "nameme", splash, background)
    else:
        say("  Weston showed its output after the splash had gone")
    screen.shot("name-window")
    key("ctrl+a", "W", "e", "s")
    named = screen.shot("name-typed")
    key("Return")
    menu = wait_drawn(game, "menu", named)
    menu_shot = screen.shot("start-positions")
    start = 2
    game.click_in(menu, place("menu", "spots")[start])
    board = Board(game, wait_drawn(game, "main", menu_shot))
    board.wait_fresh(start, "board-fresh")
    move = legal_jumps(start_board(start))[0]
    board.jump(move)
    jumped = board.wait_shows(play(start_board(start), move), "jumped")
    board.exit()
    message = wait_drawn(game, "message", jumped)
    screen.shot("quit-asked")
    game.click_in(message, place("message", "yes"))
    check_ended(game, "Quit? -> Yes on Weston")
    say("  ok: the game ran on native Wayland (QT_QPA_PLATFORM=wayland, no DISPLAY)")
