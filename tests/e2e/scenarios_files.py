# SPDX-License-Identifier: GPL-3.0-or-later
"""The player's files, as an ordinary user meets them: a read-only or symlinked trelk.ini, a
help.rtf that is a FIFO or /dev/zero, a second copy of the game started on the same files, and
nowhere to write at all."""

import os
import stat
import subprocess
import tempfile

from e2e import (CATALOGUE, PLAYER_GID, PLAYER_UID, PROGRAM_FILES, Failure, Game, Screen, check, close_best_times,
                 close_help, dismiss_missing_help, legal_jumps, play, quit_game, read_profile, run, say, scenario,
                 start_board, to_board, win_game)

READ_ONLY_INI = (b"; the table of the house\r\n[Player]\r\nname=Ro\r\n[First]\r\nname=Old\r\ntime=99:00:00\r\n"
                 b"date=1/1/20\r\n")
READ_ONLY_MOVES = b"[Moves]\nPuzzle1=Peg 3 to hole 1, \n"


def give(path):
    os.lchown(path, PLAYER_UID, PLAYER_GID)


def read_only_files(program_dir, args):
    for name, content in (("trelk.ini", READ_ONLY_INI), ("moves.txt", READ_ONLY_MOVES)):
        path = os.path.join(program_dir, name)
        with open(path, "wb") as f:
            f.write(content)
        give(path)
        os.chmod(path, 0o444)


@scenario("readonly-ini", player=True, setup=read_only_files)
def scenario_readonly_ini(game, args):
    """A trelk.ini and a moves.txt of mode 0444 in the player's own, writable directory."""
    start = 0
    board = to_board(game, "Zed", start)
    _, hiscore = win_game(game, board, start)
    for name, content in (("trelk.ini", READ_ONLY_INI), ("moves.txt", READ_ONLY_MOVES)):
        path = os.path.join(game.program_dir, name)
        with open(path, "rb") as f:
            check(f.read() == content, f"{name} is byte-identical after the name and a won game")
        check(stat.S_IMODE(os.stat(path).st_mode) == 0o444, f"{name} still has mode 0444")
    leftovers = sorted(n for n in os.listdir(game.program_dir) if n.startswith(".trelk.ini.") and n != ".trelk.ini.lock")
    check(not leftovers, f"no temp file is left beside it ({leftovers})")
    board = close_best_times(game, hiscore, start)
    quit_game(game, board)


def shared_dir(program_dir):
    return os.path.join(os.path.dirname(program_dir), "shared")


def linked_ini(program_dir, args):
    """trelk.ini is a relative link to ../shared/real.ini, a file of mode 0640 with CR LF lines."""
    shared = shared_dir(program_dir)
    os.makedirs(shared)
    real = os.path.join(shared, "real.ini")
    with open(real, "wb") as f:
        f.write(b"[Player]\r\nname=Lin\r\n")
    os.chmod(real, 0o640)
    give(shared)
    give(real)
    link = os.path.join(program_dir, "trelk.ini")
    os.symlink("../shared/real.ini", link)
    give(link)


@scenario("symlinked-ini", player=True, setup=linked_ini)
def scenario_symlinked_ini(game, args):
    start = 3
    board = to_board(game, "Sym", start)
    _, hiscore = win_game(game, board, start)
    link = os.path.join(game.program_dir, "trelk.ini")
    real = os.path.join(shared_dir(game.program_dir), "real.ini")
    check(os.path.islink(link) and os.readlink(link) == "../shared/real.ini", "trelk.ini is still the same link")
    ini = read_profile(real)
    check(ini.get("player", {}).get("name") == "Sym", f"the link's target holds the name entered ({ini.get('player')})")
    check(ini.get("first", {}).get("name") == "Sym", f"the link's target holds the best time ({ini.get('first')})")
    with open(real, "rb") as f:
        content = f.read()
    check(content.count(b"\n") == content.count(b"\r\n"), "every line of the target still ends in CR LF")
    info = os.stat(real)
    check(stat.S_IMODE(info.st_mode) == 0o640 and info.st_uid == PLAYER_UID, "the target keeps its mode and owner")
    board = close_best_times(game, hiscore, start)
    quit_game(game, board)


def help_setup(kind):
    def setup(program_dir, args):
        path = os.path.join(program_dir, CATALOGUE["help_file"])
        os.remove(path)
        if kind == "fifo":
            os.mkfifo(path, 0o644)
        else:
            os.symlink("/dev/zero", path)
        give(path)
    return setup


def play_on_after_help(game, args):
    """help: the missing-help message, the empty help window; then the game plays on."""
    start = 2
    board = to_board(game, "He", start)
    board.help()
    dismiss_missing_help(game)
    close_help(game, "help-empty")
    holes = start_board(start)
    jump = legal_jumps(holes)[0]
    board.jump(jump)
    board.wait_shows(play(holes, jump), "jumped-after-help")
    say("  ok: the board takes a jump after help")
    quit_game(game, board)


for kind in ("fifo", "devzero"):
    scenario(f"help-{kind}", player=True, setup=help_setup(kind))(play_on_after_help)


def wait_clock(game, board):
    """Waits for the countdown and a tick of the clock, as to_board does."""
    opening = board.clock_region(game.screen.grab()[:3])
    game.wait("the countdown and a clock tick", lambda: board.clock_region(game.screen.grab()[:3]) != opening,
              timeout=120)


def second_copy_raises(game, board, start):
    """A second copy of the game, started while another window covers the board, ends with exit
    code 0 and brings the board to the front."""
    # Another window over the board, so that a raise can be seen.
    _, x, y, w, h = board.window
    cover = subprocess.Popen(["display", "-geometry", f"+{x}+{y}", "-size", f"{w}x{h}", "xc:magenta"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        magenta = b"\xff\x00\xff" * 36
        middle = (x + w // 2, y + h // 2)
        game.wait("the board covered", lambda: Screen.block(game.screen.grab()[:3], *middle) == magenta, timeout=30)
        game.screen.shot("board-covered")
        log_path = os.path.join(game.screen.artifacts, "second-copy.log")
        with open(log_path, "w") as log:
            second = subprocess.Popen(game.process.args, env=dict(game.env), cwd=tempfile.gettempdir(),
                                      stdout=log, stderr=subprocess.STDOUT)
            try:
                code = second.wait(timeout=120)
            except subprocess.TimeoutExpired:
                second.kill()
                second.wait()
                raise Failure("the second copy did not end")
        check(code == 0, f"the second copy ended with exit code {code}")
        with open(log_path) as f:
            said = f.read()
        check("does not answer" not in said, "the second copy reached the first")
        board.wait_shows(start_board(start), "board-raised")
        check(game.alive(), "the first copy still runs")
    finally:
        cover.terminate()
        cover.wait()


@scenario("second-copy", player=True, needs=("display",))
def scenario_second_copy(game, args):
    start, name = 0, "One"
    ini_path = os.path.join(game.program_dir, "trelk.ini")
    board = to_board(game, name, start)
    _, hiscore = win_game(game, board, start)
    first = read_profile(ini_path).get("first", {})
    check(first.get("name") == name, f"the first best time is filed ({first})")
    board = close_best_times(game, hiscore, start)

    second_copy_raises(game, board, start)
    wait_clock(game, board)
    _, hiscore = win_game(game, board, start)
    ini = read_profile(ini_path)
    filed = [ini.get(rank, {}).get("name") for rank in ("first", "second")]
    check(filed == [name, name], f"trelk.ini holds both best times ({ini.get('first')}, {ini.get('second')})")
    board = close_best_times(game, hiscore, start)
    quit_game(game, board)


NOWHERE_INI = b"[Player]\nname=Keep\n[First]\nname=Keep\ntime=99:00:00\ndate=1/1/20\n"


def root_program_dir(program_dir, args):
    """The program directory and its trelk.ini are root's: the player may read them, not write."""
    path = os.path.join(program_dir, "trelk.ini")
    with open(path, "wb") as f:
        f.write(NOWHERE_INI)
    for name in [program_dir] + [os.path.join(program_dir, n) for n in os.listdir(program_dir)]:
        os.lchown(name, 0, 0)
    os.chmod(program_dir, 0o755)


@scenario("nowhere-to-write", player=True, setup=root_program_dir)
def scenario_nowhere_to_write(game, args):
    """A read-only program directory and a data folder that cannot be made: the game plays on,
    reads the program's trelk.ini, writes nothing and says so once on stderr."""
    # The run's own copy has a data folder it may write; this one starts without.
    command, env = game.process.args, dict(game.env)
    game.stop()
    home = os.path.join(os.path.dirname(game.program_dir), "readonly-home")
    os.makedirs(home)
    os.chmod(home, 0o555)
    env["XDG_DATA_HOME"] = home
    game = Game(command, game.program_dir, game.screen, env)
    try:
        start = 0
        board = to_board(game, "Nob", start)
        _, hiscore = win_game(game, board, start)
        with open(os.path.join(game.program_dir, "trelk.ini"), "rb") as f:
            check(f.read() == NOWHERE_INI, "the program's trelk.ini is as it was")
        check(sorted(os.listdir(game.program_dir)) == sorted(["trelk.ini", *PROGRAM_FILES]),
              "nothing was added to the program directory")
        check(os.listdir(home) == [], "nothing was made in the data folder")
        board = close_best_times(game, hiscore, start)
        quit_game(game, board)
    finally:
        game.stop()
    with open(os.path.join(game.screen.artifacts, "trelk.log")) as f:
        lines = [line for line in f.read().splitlines() if "will not be saved" in line]
    check(len(lines) == 1 and game.program_dir in lines[0] and os.path.join(home, "TAMBLO", "trelk") in lines[0],
          f"one line on stderr names both places: {lines}")
