# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows that behave on a desktop: each closed by the window manager's Alt+F4, a whole game
played with the keyboard alone, and a game on Wayland under Weston."""

import os
import subprocess
import time

from e2e import (Board, Failure, Game, Screen, check, find_stuck, find_win, legal_jumps, place, play,
                 play_jumps, run, say, scenario, start_board, stop_processes, to_board)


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
        alt_f4(game, "options")
        game.wait_gone("options")
        holes = back_on_board(game, board, holes, "options-closed-board-plays")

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
    """The board played by keys: the ring's place is remembered as the game keeps it."""

    def __init__(self):
        self.ring = -1

    def press_hole(self, hole, confirm="space"):
        keys = arrows(self.ring, hole)
        if keys:
            key(*keys)
        self.ring = hole
        key(confirm)

    def jump(self, move):
        self.press_hole(move[0], "space")
        self.press_hole(move[2], "Return")


@scenario("keyboard-only", needs=("openbox",), desktop=openbox)
def scenario_keyboard_only(game, args):
    """No pointer button and no xdotool focus call: every window must take the keyboard itself."""
    screen = game.screen
    game.wait_window("title")
    screen.shot("splash")
    game.wait_window("nameme", timeout=120)
    focused(game, "nameme")
    screen.shot("name-window")
    key("ctrl+a", "K", "e", "y", "s")
    screen.shot("name-typed")
    key("Return")

    focused(game, "menu")
    start = 6
    ring = Keyboard()
    keys = arrows(-1, start)
    key(*keys)
    time.sleep(0.5)
    screen.shot("start-position-ringed")
    key("Return")
    board = Board(game, focused(game, "main"))
    board.wait_fresh(start, "board-fresh")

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
    board.wait_fresh(start, "restarted-by-r")

    # F1 and Esc; Ctrl+Q, Esc and the answers N and Esc; the menu key to the options, and Esc.
    key("F1")
    focused(game, "help")
    screen.shot("help-by-f1")
    key("Escape")
    game.wait_gone("help")
    for ask, answer in (("ctrl+q", "n"), ("Escape", "Escape")):
        focused(game, "main")
        key(ask)
        focused(game, "message")
        screen.shot(f"quit-asked-by-{ask}")
        key(answer)
        game.wait_gone("message")
    screen.shot("quit-declined")
    focused(game, "main")
    shown = len(game.windows())
    key("Menu")
    game.wait("the board's menu", lambda: len(game.windows()) > shown)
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

    # The whole game: the best times come up, Esc gives a new board.
    play_jumps(board, start, win, "win", ring.jump)
    focused(game, "hiscore")
    screen.shot("best-times")
    key("Escape")
    game.wait_gone("hiscore")
    board = Board(game, game.wait_window("main"))
    board.wait_fresh(start, "board-after-best-times")

    focused(game, "main")
    key("ctrl+q")
    focused(game, "message")
    screen.shot("quit-asked")
    key("Return")
    check_ended(game, "Ctrl+Q then Enter")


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
