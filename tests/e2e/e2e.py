# SPDX-License-Identifier: GPL-3.0-or-later
"""The library of the end-to-end runs: the board's rules, the windows' places, the screen, the
running game and the steps a player takes. Scenarios live in scenarios_*.py beside it, each
registered with @scenario; trelk_e2e.py runs one of them.
"""

import configparser
import datetime
import functools
import hashlib
import json
import os
import re
import signal
import stat
import subprocess
import tempfile
import time

# ---- the board --------------------------------------------------------------------------

ROWS = [5, 4, 3, 2, 1]


def index_of(row, place):
    return sum(ROWS[:row]) + place


def jump_table():
    """Every (from, over, to) on a line of three holes, from the six neighbour steps."""
    cells = {(r, p) for r in range(5) for p in range(ROWS[r])}
    steps = [(0, 1), (0, -1), (1, 0), (1, -1), (-1, 0), (-1, 1)]
    jumps = []
    for (r, p) in cells:
        for (dr, dp) in steps:
            over, to = (r + dr, p + dp), (r + 2 * dr, p + 2 * dp)
            if over in cells and to in cells:
                jumps.append((index_of(r, p), index_of(*over), index_of(*to)))
    return sorted(jumps, key=lambda j: (j[0], j[2]))


JUMPS = jump_table()
assert len(JUMPS) == 36


def legal_jumps(holes):
    return [j for j in JUMPS if holes[j[0]] and holes[j[1]] and not holes[j[2]]]


def stuck(holes):
    """The game's stuck test: no peg beside another along a line; the landing hole is not looked at."""
    return sum(holes) > 1 and not any(holes[f] and holes[o] for f, o, _ in JUMPS)


def play(holes, jump):
    f, o, t = jump
    holes = list(holes)
    holes[f], holes[o], holes[t] = False, False, True
    return holes


def start_board(start):
    return [i != start for i in range(15)]


def find_win(start):
    def search(holes, path):
        if sum(holes) == 1:
            return path
        for j in legal_jumps(holes):
            found = search(play(holes, j), path + [j])
            if found:
                return found
        return None
    return search(start_board(start), [])


def shortest_jumps(start, wanted):
    """The shortest run of legal jumps from start board `start` to a board that is `wanted`."""
    level = [(start_board(start), [])]
    while level:
        following = []
        for holes, path in level:
            for j in legal_jumps(holes):
                after = play(holes, j)
                if wanted(after):
                    return path + [j]
                following.append((after, path + [j]))
        level = following
    return None


def find_stuck(start):
    """The shortest run of legal jumps that leaves the board stuck."""
    return shortest_jumps(start, stuck)


@functools.lru_cache(maxsize=None)
def can_win(holes):
    return sum(holes) == 1 or any(can_win(tuple(play(holes, j))) for j in legal_jumps(holes))


def find_lost(start):
    """The shortest run of legal jumps to a board that cannot be won yet is not stuck."""
    return shortest_jumps(start, lambda holes: not can_win(tuple(holes)) and not stuck(holes))


def move_text(jumps):
    return "".join(f"Peg {f + 1} to hole {t + 1}, " for f, _, t in jumps)


def board_text(holes):
    return "".join("o" if h else "." for h in holes)


# ---- the windows' places ----------------------------------------------------------------

LAYOUT = {}  # by window name: "size" [w, h] and each control's [x, y, w, h], in pixels
CATALOGUE = {}  # the game-wide names of catalogue/catalogue.h: "cues" {name: wave file}, ...
GAME = {}  # the game's own figures: "hint_seconds"


def load_layout(path):
    """The places the build wrote to layout.json from layout/windows.h, the windows' own, the
    catalogue's names and the game's figures beside them."""
    with open(path, encoding="utf-8") as f:
        written = json.load(f)
    LAYOUT.update(written["windows"])
    CATALOGUE.update(written["catalogue"])
    GAME["hint_seconds"] = written["hint_seconds"]
    # The help in each language the build made, beside layout.json.
    helps = sorted(n for n in os.listdir(os.path.dirname(os.path.abspath(path)))
                   if n.startswith("help") and n.endswith(".rtf"))
    PROGRAM_FILES[:] = ["trelk", CATALOGUE["sound_library"], *wave_files(), *helps]


def wave_file(cue):
    """The wave file of the cue named `cue` ("select", "jump", "blocked", "undo")."""
    return CATALOGUE["cues"][cue]


def wave_files():
    """Every cue's wave file, in the catalogue's order."""
    return list(CATALOGUE["cues"].values())


def place(window, control):
    """A control's [x, y, w, h] in its window's pixels; a list of them for the holes and spots."""
    return LAYOUT[window][control]


# ---- the screen -------------------------------------------------------------------------

class Failure(Exception):
    pass


def run(*args, check=True, **kwargs):
    return subprocess.run(args, check=check, capture_output=True, text=True, **kwargs)


class Screen:
    def __init__(self, artifacts):
        self.artifacts = artifacts
        self.step = 0
        os.makedirs(artifacts, exist_ok=True)

    def grab(self):
        """The whole screen as (width, height, rgb bytes)."""
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        width, height = int(header.group(1)), int(header.group(2))
        if header.group(3) != b"255":
            raise Failure("the screenshot is not 8 bits a channel")
        return width, height, data[header.end():], data

    def shot(self, name):
        """Keeps a screenshot as an artefact and gives the screen back."""
        self.step += 1
        width, height, pixels, ppm = self.grab()
        path = os.path.join(self.artifacts, f"{self.step:02d}-{name}.png")
        subprocess.run(["convert", "ppm:-", path], input=ppm, check=True)
        print(f"  screenshot {path}", flush=True)
        return width, height, pixels

    @staticmethod
    def block(screen, x, y, size=6):
        width, _, pixels = screen
        rows = []
        for yy in range(y - size // 2, y + size // 2):
            start = (yy * width + x - size // 2) * 3
            rows.append(pixels[start:start + size * 3])
        return b"".join(rows)

    @staticmethod
    def region(screen, x, y, w, h):
        width, _, pixels = screen
        return b"".join(pixels[((yy * width) + x) * 3:((yy * width) + x + w) * 3] for yy in range(y, y + h))


def click(x, y):
    run("xdotool", "mousemove", "--sync", str(x), str(y))
    run("xdotool", "click", "1")


def park_pointer():
    """Off every window, so no hover label covers a hole."""
    # A --sync move to where the pointer already is waits for a motion that never comes.
    if not run("xdotool", "getmouselocation", check=False).stdout.startswith("x:0 y:0 "):
        run("xdotool", "mousemove", "--sync", "0", "0")


def x_property(wid, name):
    """The value of the X property `name` of window `wid` as xprop prints it, or None when unset."""
    out = run("xprop", "-id", wid, name, check=False).stdout
    match = re.match(rf"{re.escape(name)}\([A-Z_]+\) = (.*)", out.strip())
    return match.group(1) if match else None


def window_role(wid):
    """The window's WM_WINDOW_ROLE, which the game sets to the window's objectName."""
    value = x_property(wid, "WM_WINDOW_ROLE")
    return json.loads(value) if value and value.startswith('"') else None


# Qt gives the board's menu the type NORMAL; these other windows over the board are no menu.
NOT_MENUS = {"_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_DIALOG"}


def transient_for(wid):
    """The id of the window that `wid` stands over (WM_TRANSIENT_FOR), or None."""
    match = re.search(r"window id # (0x[0-9a-fA-F]+)", run("xprop", "-id", wid, "WM_TRANSIENT_FOR", check=False).stdout)
    return int(match.group(1), 16) if match else None


def window_types(wid):
    value = x_property(wid, "_NET_WM_WINDOW_TYPE")
    return [t.strip() for t in value.split(",")] if value else []


# The tools every run drives and sees the game with.
BASE_TOOLS = ("xdotool", "xprop", "import")


class Game:
    """The running program and its windows."""

    def trace(self):
        """The program's TRELK_TRACE lines so far, each as a list of words (a scenario with trace=True)."""
        with open(self.log.name, encoding="utf-8", errors="replace") as f:
            return [line.split() for line in f if line.strip()]

    def __init__(self, command, program_dir, screen, env, cwd=None):
        self.program_dir = program_dir
        self.screen = screen
        self.env = env
        self.log = open(os.path.join(screen.artifacts, "trelk.log"), "w")
        self.process = subprocess.Popen(command, cwd=cwd or tempfile.gettempdir(), env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def alive(self):
        return self.process.poll() is None

    def windows(self):
        """The visible windows of the program: (id, x, y, w, h)."""
        found = run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), check=False)
        out = []
        for wid in found.stdout.split():
            geo = run("xdotool", "getwindowgeometry", "--shell", wid, check=False).stdout
            values = dict(line.split("=", 1) for line in geo.split() if "=" in line)
            if {"X", "Y", "WIDTH", "HEIGHT"} <= values.keys():
                out.append((wid, int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])))
        return out

    def find(self, name):
        """The visible window whose name is `name` (its objectName, which the game gives X as
        WM_WINDOW_ROLE), or None; never one merely of the same size."""
        if name not in LAYOUT:
            raise Failure(f"no window is named {name!r}: layout.json names {sorted(LAYOUT)}")
        found = [w for w in self.windows() if window_role(w[0]) == name]
        if len(found) > 1:
            raise Failure(f"{len(found)} windows named {name!r} are up at once: {found}")
        return found[0] if found else None

    def find_menu(self):
        """The board's context menu when it is up: the one window over the board (transient for
        it) that has no name of the game's windows and is no tool tip (a hover label) or dialog."""
        board = self.find("main")
        if not board:
            return None
        menus = [w for w in self.windows() if transient_for(w[0]) == int(board[0]) and window_role(w[0]) is None
                 and not NOT_MENUS & set(window_types(w[0]))]
        return menus[0] if len(menus) == 1 else None

    def wait(self, what, done, timeout=90):
        deadline = time.monotonic() + timeout
        while True:
            result = done()
            if result:
                return result
            if not self.alive():
                raise Failure(f"the program ended (exit code {self.process.returncode}) while waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"waited {timeout} s for {what} in vain")
            time.sleep(0.2)

    def wait_window(self, name, timeout=90):
        return self.wait(f"{name} window", lambda: self.find(name), timeout)

    def wait_gone(self, name, timeout=60):
        self.wait(f"{name} window to close", lambda: self.find(name) is None, timeout)

    def click_in(self, window, control):
        """Clicks the middle of a control's [x, y, w, h] in the window."""
        _, x, y, _, _ = window
        left, top, width, height = control
        click(x + left + width // 2, y + top + height // 2)

    def stop(self):
        if self.alive():
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


class Board:
    """The board window: where its holes are, and what they show."""

    def __init__(self, game, window):
        self.game = game
        self.window = window
        self.peg_block = None

    def centre(self, hole):
        _, x, y, _, _ = self.window
        left, top, width, height = place("main", "holes")[hole]
        return x + left + width // 2, y + top + height // 2

    def click_hole(self, hole):
        click(*self.centre(hole))

    def jump(self, move):
        f, _, t = move
        self.click_hole(f)
        self.click_hole(t)

    def wait_fresh(self, start, name):
        """Waits for a new game's board and learns from it what the middle of a plain peg looks like."""
        park_pointer()
        want = board_text(start_board(start))

        def fresh():
            screen = self.game.screen.grab()[:3]
            self.peg_block = Screen.block(screen, *self.centre((start + 1) % 15))
            return screen if self.shown(screen) == want else None
        try:
            screen = self.game.wait(f"a fresh board from hole {start + 1}", fresh, timeout=60)
        except Failure as failure:
            self.game.screen.shot(name + "-wrong")
            raise Failure(f"{failure}: the board shows {self.shown(self.game.screen.grab()[:3])}, expected {want}")
        self.game.screen.shot(name)
        return screen

    def shown(self, screen):
        return board_text([Screen.block(screen, *self.centre(i)) == self.peg_block for i in range(15)])

    def wait_shows(self, holes, name):
        """Waits until the holes show `holes` (pegs where true), with the pointer parked."""
        park_pointer()
        want = board_text(holes)
        last = [None]

        def showing():
            last[0] = self.shown(self.game.screen.grab()[:3])
            return last[0] == want
        try:
            self.game.wait(f"the board {want}", showing, timeout=30)
        except Failure as failure:
            self.game.screen.shot(name + "-wrong")
            raise Failure(f"{failure}: the board shows {last[0]}")
        return self.game.screen.shot(name)

    def clock_region(self, screen):
        _, x, y, _, _ = self.window
        left, top, width, height = place("main", "clock")
        return Screen.region(screen, x + left, y + top, width, height)

    def undo(self): self.game.click_in(self.window, place("main", "undo"))
    def restart(self): self.game.click_in(self.window, place("main", "restart"))
    def help(self): self.game.click_in(self.window, place("main", "help"))
    def exit(self): self.game.click_in(self.window, place("main", "exit"))


def say(text):
    print(text, flush=True)


def check(condition, text):
    if not condition:
        raise Failure(text)
    say(f"  ok: {text}")


def is_today(text):
    """Whether a short date of some locale ("13/12/2026", "12/13/26", "13 Dec 2026") is today."""
    today = datetime.date.today()
    numbers = [int(n) for n in re.findall(r"\d+", text)]
    month = today.month in numbers[1:2] + numbers[:1] or today.strftime("%b").lower() in text.lower()
    return today.day in numbers and (today.year in numbers or today.year % 100 in numbers) and month


def read_profile(path):
    """A profile file as the game writes it; section and key names in lower case."""
    parser = configparser.RawConfigParser(strict=False, interpolation=None)
    parser.optionxform = str.lower
    with open(path, encoding="utf-8") as f:
        parser.read_string(f.read())
    return {s.lower(): {k: v for k, v in parser.items(s)} for s in parser.sections()}


# ---- the steps a player takes -----------------------------------------------------------

def to_board(game, name, start, clock=True):
    """Splash, name, start hole: the board is up with its clock running, or, when `clock` is False,
    just mapped, its count-in begun."""
    screen = game.screen
    game.wait_window("title")
    screen.shot("splash")
    nameme = game.wait_window("nameme", timeout=120)
    screen.shot("name-window")
    game.click_in(nameme, place("nameme", "name_box"))  # the name box takes the keyboard
    run("xdotool", "key", "ctrl+a")
    run("xdotool", "type", "--delay", "60", name)
    screen.shot("name-typed")
    run("xdotool", "key", "Return")
    menu = game.wait_window("menu")
    screen.shot("start-positions")
    game.click_in(menu, place("menu", "spots")[start])
    board = Board(game, game.wait_window("main"))
    if clock:
        wait_clock(game, board, board.clock_region(board.wait_fresh(start, "board-fresh")))
    return board


def wait_clock(game, board, opening):
    """Waits for the clock to tick away from the `opening` pixels of a fresh board's clock."""
    game.wait("the countdown and a clock tick", lambda: board.clock_region(game.screen.grab()[:3]) != opening, timeout=120)
    game.screen.shot("clock-running")


def play_jumps(board, start, jumps, label, jump=None):
    """Plays `jumps` from start board `start`, by `jump` (board.jump: the mouse), and sees each
    but the last on the board; returns the holes after them."""
    holes = start_board(start)
    for n, move in enumerate(jumps, 1):
        (jump or board.jump)(move)
        holes = play(holes, move)
        if n < len(jumps):
            board.wait_shows(holes, f"{label}-jump{n}")
    return holes


def quit_game(game, board):
    board.exit()
    message = game.wait_window("message")
    game.screen.shot("quit-asked")
    game.click_in(message, place("message", "yes"))
    game.wait("the program to end", lambda: not game.alive() or None, timeout=60)
    check(game.process.returncode == 0, f"the program ended by Quit? -> Yes with exit code {game.process.returncode}")


def win_game(game, board, start):
    jumps = find_win(start)
    say(f"  winning moves from hole {start + 1}: {move_text(jumps)}")
    play_jumps(board, start, jumps, "win")
    hiscore = game.wait_window("hiscore")
    check(game.find("main") is None, "the board window closed on the win")
    # The options window is the best times' size to the pixel: only the name tells them apart.
    check(game.find("options") is None, "no options window is up, though one of its size is")
    game.screen.shot("best-times")
    return jumps, hiscore


def filed_times(folder):
    """The times of the five ranks in `folder`/trelk.ini, None for a rank it holds no time for (none,
    the "-" a listing leaves, or the empty rank's "99:99:99")."""
    ini = read_profile(os.path.join(folder, "trelk.ini"))
    times = [ini.get(rank, {}).get("time", "") for rank in ("first", "second", "third", "fourth", "fifth")]
    return [t if re.fullmatch(r"\d\d:[0-5]\d:[0-5]\d", t) else None for t in times]


def jumps_in_one_call(board, jumps):
    """Clicks every jump's two holes by one xdotool call: as fast as X takes them."""
    command = ["xdotool"]
    for f, _, t in jumps:
        for hole in (f, t):
            x, y = board.centre(hole)
            command += ["mousemove", str(x), str(y), "click", "1"]
    run(*command)


def check_filed_win(folder, name, start, jumps):
    """The won game in the best times of `folder`/trelk.ini and the moves of `folder`/moves.txt."""
    ini = read_profile(os.path.join(folder, "trelk.ini"))
    first = ini.get("first", {})
    check(first.get("name") == name, f"trelk.ini: first rank's name is {first.get('name')!r}")
    check(re.fullmatch(r"\d\d:[0-5]\d:[0-5]\d", first.get("time", "")) and first["time"] != "00:00:00",
          f"trelk.ini: first rank's time {first.get('time')!r} is hh:mm:ss and the clock had run")
    check(is_today(first.get("date", "")), f"trelk.ini: first rank's date {first.get('date')!r} is today")
    moves = read_profile(os.path.join(folder, "moves.txt"))
    want = move_text(jumps)
    check(moves.get("moves", {}).get(f"puzzle{start + 1}") == want.rstrip(),
          f"moves.txt: Puzzle{start + 1} holds the winning moves")
    with open(os.path.join(folder, "moves.txt"), encoding="utf-8") as f:
        check(f"Puzzle{start + 1}={want}\n" in f.read(), "moves.txt: the line ends in ', ' as written")


def close_best_times(game, hiscore, start):
    game.click_in(hiscore, place("hiscore", "close"))
    game.wait_gone("hiscore")
    board = Board(game, game.wait_window("main"))
    board.wait_fresh(start, "board-after-best-times")
    return board


def dismiss_missing_help(game):
    """The missing-help box comes before the help window, which is not up until its OK."""
    box = game.wait_window("nohelp")
    game.screen.shot("help-missing-message")
    check(game.find("help") is None, "the help window waits for the missing-help box's OK")
    game.click_in(box, place("nohelp", "ok"))
    game.wait_gone("nohelp")


def close_help(game, shot):
    """Takes a shot of the help window once it is up, then closes it."""
    help_window = game.wait_window("help")
    game.screen.shot(shot)
    game.click_in(help_window, place("help", "close"))
    game.wait_gone("help")


def tree_state(top):
    """Every file, link and folder under `top` (bytes paths) with its mode, owner, size, times and
    content or target: two states compare equal only when nothing there was touched."""
    state = {}
    top = os.fsencode(top)
    walked = [(top, [], [])] if not os.path.isdir(top) or os.path.islink(top) else os.walk(top)
    for root, dirs, files in walked:
        for name in [b""] + dirs + files:
            path = os.path.join(root, name) if name else root
            info = os.lstat(path)
            what = (info.st_mode, info.st_uid, info.st_gid, info.st_size, info.st_mtime_ns, info.st_ctime_ns)
            if stat.S_ISLNK(info.st_mode):
                what += (os.readlink(path),)
            elif stat.S_ISREG(info.st_mode):
                with open(path, "rb") as f:
                    what += (hashlib.sha256(f.read()).hexdigest(),)
            state[path] = what
    return state


def tree_changes(before, after):
    """What differs between two tree_state()s, as readable lines."""
    return sorted(os.fsdecode(p) for p in set(before) | set(after) if before.get(p) != after.get(p))


def stop_processes(processes):
    """Ends the processes, the last started first; kills one that does not end in 10 s."""
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# ---- sound --------------------------------------------------------------------------------

def start_pulseaudio(tmp):
    """A PulseAudio of our own with one null sink; returns (process, server, sink)."""
    runtime = os.path.join(tmp, "pulse")
    os.makedirs(runtime)
    socket = os.path.join(runtime, "native")
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    env.update(XDG_RUNTIME_DIR=runtime, HOME=runtime, DBUS_SESSION_BUS_ADDRESS=f"unix:path={runtime}/no-bus")
    process = subprocess.Popen(
        ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no", "--disable-shm=yes",
         "--log-target=stderr", "--load=module-null-sink sink_name=trelk_sink",
         f"--load=module-native-protocol-unix socket={socket} auth-anonymous=1"],
        env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(runtime, "pulseaudio.log"), "w"))
    server = f"unix:{socket}"
    deadline = time.monotonic() + 30
    while run("pactl", "--server", server, "info", check=False).returncode != 0:
        if process.poll() is not None or time.monotonic() > deadline:
            process.kill()
            raise Failure("PulseAudio did not start")
        time.sleep(0.2)
    return process, server, "trelk_sink"



# ---- scenarios ----------------------------------------------------------------------------

# Everything an installed program directory holds; filled by load_layout.
PROGRAM_FILES = []


class Scenario:
    """One run of the game: what its program directory holds and how it is played.

    play(game, args)          the player's steps; raises Failure on what is wrong
    files                     what is copied from the source program directory, or a function
                              that names them once the catalogue is loaded
    setup(program_dir, args)  what else the run starts with (a broken file, say)
    needs                     tools without which the run is skipped (BASE_TOOLS besides);
                              under CI (CI=true) a missing one fails the run instead
    missing()                 what else the run needs and is not there, by name: the same
    sound                     a PulseAudio null sink of its own (args.pulse_server, args.sink)
    launcher                  started as the installed program (--launcher), from the installed tree
    player                    run as an ordinary user, nobody (uid 65534), as a player would: the
                              program directory and the XDG folders are theirs unless setup says
                              otherwise; skipped when the runner is not root
    package                   plays the game the Debian package installed, so only
                              tests/package/run.sh runs it and --list leaves it out
    trace                     the game runs with TRELK_TRACE=1: Game.trace() reads its lines
    desktop(tmp, env)         starts what the game runs in (a window manager, a compositor)
                              before the game, sets env to suit, and returns the processes that
                              the run stops at its end
    """

    def __init__(self, name, play, files=PROGRAM_FILES, setup=None, needs=(), sound=False, launcher=False,
                 player=False, package=False, desktop=None, missing=None, trace=False):
        self.name, self.play, self.files, self.setup = name, play, files, setup
        self.missing = missing
        self.needs, self.sound, self.launcher, self.player = needs, sound, launcher, player
        self.package, self.desktop, self.trace = package, desktop, trace


# The ordinary user that `player` scenarios run the game as.
PLAYER_UID = PLAYER_GID = 65534


SCENARIOS = {}


def scenario(name, **options):
    """Registers the decorated function as the scenario `name`."""
    def register(play):
        if name in SCENARIOS:
            raise ValueError(f"two scenarios named {name}")
        SCENARIOS[name] = Scenario(name, play, **options)
        return play
    return register
