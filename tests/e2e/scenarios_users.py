# SPDX-License-Identifier: GPL-3.0-or-later
"""Another user of the same machine, who would stop the player's game or answer in its place:
they hold a lock on every file of the player's they can open and take every socket name they
can guess. The player's game starts all the same, and a second copy raises the first. Or they
plant plugins and links in a shared folder the player starts the game from."""

import hashlib
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile

from e2e import (PLAYER_GID, PLAYER_UID, Failure, Game, check, check_filed_win, close_best_times, close_help,
                 quit_game, run, say, scenario, to_board, win_game)
from scenarios_files import second_copy_raises

OTHER_UID = OTHER_GID = 65533

# The other user's process: holds a lock on each file it can open under the folders, binds the
# socket names and answers "raised" on each, then says "ready" and serves until it is killed.
ATTACKER = r"""
import fcntl, os, select, socket, sys
folders, sockets = sys.argv[1].split("\n"), sys.argv[2].split("\n")
held, servers = [], []
for top in folders:
    for root, dirs, files in os.walk(top):
        for name in files + dirs:
            try:
                fd = os.open(os.path.join(root, name), os.O_RDONLY | os.O_NONBLOCK)
                fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
                held.append(os.path.join(root, name))
            except OSError:
                pass
for path in sockets:
    try:
        fd = os.open(path + ".lock", os.O_RDWR | os.O_CREAT, 0o644)
        fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        held.append(path + ".lock")
    except OSError:
        pass
    try:
        server = socket.socket(socket.AF_UNIX)
        server.bind(path)
        os.chmod(path, 0o777)
        server.listen(8)
        servers.append(server)
    except OSError:
        pass
print("held " + " ".join(held), flush=True)
print("bound " + " ".join(s.getsockname() for s in servers), flush=True)
print("ready", flush=True)
while True:
    for server in select.select(servers, [], [])[0]:
        peer, _ = server.accept()
        peer.sendall(b"raised\n")
        peer.close()
"""


def guessed_names(ini_dirs):
    """The socket names an older game used, and the same names in the temp folder now."""
    tmp = tempfile.gettempdir()
    names = [os.path.join(tmp, f"trelk-{PLAYER_UID}")]
    for folder in ini_dirs:
        key = os.path.realpath(os.path.join(folder, "trelk.ini")).encode() + b"\0" + str(PLAYER_UID).encode()
        names.append(os.path.join(tmp, "trelk-" + hashlib.sha256(key).hexdigest()[:16]))
    return names


def plant_old_files(folder):
    """What an older game left in a folder: its files and lock, readable by everyone."""
    os.makedirs(folder, exist_ok=True)
    for name in ("trelk.ini", ".trelk.ini.lock"):
        path = os.path.join(folder, name)
        with open(path, "ab"):
            pass
        os.chmod(path, 0o644)
        os.lchown(path, PLAYER_UID, PLAYER_GID)


def start_attacker(game, folders, sockets):
    log = open(os.path.join(game.screen.artifacts, "other-user.log"), "w")
    attacker = subprocess.Popen(["setpriv", f"--reuid={OTHER_UID}", f"--regid={OTHER_GID}", "--clear-groups", "--",
                                 sys.executable, "-c", ATTACKER, "\n".join(folders), "\n".join(sockets)],
                                cwd="/", stdout=subprocess.PIPE, stderr=log, text=True)
    said = []
    for line in attacker.stdout:
        said.append(line.strip())
        log.write(line)
        if line.strip() == "ready":
            break
    log.flush()
    if not said or said[-1] != "ready":
        attacker.kill()
        raise Failure(f"the other user's process did not start: {said}")
    held = said[0].split()[1:]
    say(f"  the other user holds {len(held)} locks and binds {len(said[1].split()) - 1} sockets")
    return attacker, held


def data_folder(game):
    return os.path.join(game.env["XDG_DATA_HOME"], "TAMBLO", "trelk")


def other_user_plays(in_data_folder):
    def play_scenario(game, args):
        # The attack is laid before the game starts: this run's own first copy goes.
        command, env = game.process.args, dict(game.env)
        game.stop()
        data = data_folder(game)
        if in_data_folder:
            # The program's folder is root's; an older game made the data folder 0755 in a home
            # others may enter, as a home usually is.
            for name in [game.program_dir] + [os.path.join(game.program_dir, n) for n in os.listdir(game.program_dir)]:
                os.lchown(name, 0, 0)
            os.chmod(env["XDG_DATA_HOME"], 0o755)
            plant_old_files(data)
            for path in (os.path.dirname(data), data):
                os.lchown(path, PLAYER_UID, PLAYER_GID)
                os.chmod(path, 0o755)
        else:
            plant_old_files(game.program_dir)
        folders = [game.program_dir, data]
        attacker, held = start_attacker(game, folders, guessed_names(folders))
        try:
            where = data if in_data_folder else game.program_dir
            check(os.path.join(where, ".trelk.ini.lock") in held, f"the other user holds the old lock in {where}")
            game = Game(command, game.program_dir, game.screen, env)
            try:
                start = 4
                board = to_board(game, "Usr", start)
                say("  ok: the game started under the other user's locks")
                second_copy_raises(game, board, start)
                runtime = env["XDG_RUNTIME_DIR"]
                locks = [n for n in os.listdir(runtime) if n.startswith("trelk-") and n.endswith(".lock")]
                check(locks, f"the lock lies in the runtime folder ({os.listdir(runtime)})")
                for name in locks:
                    info = os.stat(os.path.join(runtime, name))
                    check(stat.S_IMODE(info.st_mode) == 0o600 and info.st_uid == PLAYER_UID,
                          f"the lock {name} is the player's alone")
                quit_game(game, board)
            finally:
                game.stop()
            code = attacker.poll()
            check(code is None, f"the other user's process still runs (ended with {code})")
        finally:
            attacker.kill()
            attacker.wait()
            for name in guessed_names(folders):
                for path in (name, name + ".lock"):
                    if os.path.lexists(path) and os.lstat(path).st_uid == OTHER_UID:
                        os.remove(path)
    return play_scenario


scenario("other-user", player=True)(other_user_plays(in_data_folder=False))
scenario("other-user-data-folder", player=True)(other_user_plays(in_data_folder=True))


def plant(path, uid=OTHER_UID):
    os.lchown(path, uid, uid)


@scenario("shared-folder-latin1", player=True)
def scenario_shared_folder_latin1(game, args):
    """A portable copy in a folder whose name is Latin-1, not UTF-8 ("Spiele\\xe4"), started from a
    shared 1777 folder where another user planted Qt plugins and a trelk.ini that links to a file of
    the player's: the game loads nothing from there and writes nothing there, finds its help and
    keeps its files beside itself."""
    plugin = os.path.join(os.path.dirname(os.path.abspath(args.layout)), "e2e-plants", "libtrelkplanted.so")
    if not os.path.isfile(plugin):
        raise Failure(f"the planted plugin {plugin} is missing: build the target trelk_planted_plugin")
    command, env = game.process.args, dict(game.env)
    game.stop()
    tmp = os.path.dirname(game.program_dir)
    program = os.fsdecode(os.path.join(os.fsencode(tmp), b"Spiele\xe4"))
    os.rename(game.program_dir, program)
    shared = os.path.join(tmp, "shared")
    os.mkdir(shared)
    os.chmod(shared, 0o1777)
    notes = os.path.join(env["HOME"], "notes.txt")
    with open(notes, "w") as f:
        f.write("the player's own notes\n")
    os.lchown(notes, PLAYER_UID, PLAYER_GID)
    for kind in ("platformthemes", "platforms", "styles"):
        os.mkdir(os.path.join(shared, kind))
        shutil.copy(plugin, os.path.join(shared, kind, "libplanted.so"))
        for path in (os.path.join(shared, kind), os.path.join(shared, kind, "libplanted.so")):
            plant(path)
    os.symlink(notes, os.path.join(shared, "trelk.ini"))
    plant(os.path.join(shared, "trelk.ini"))
    planted = sorted(os.listdir(shared))

    def nothing_planted_ran_or_was_written():
        check(not os.path.exists(os.path.join(shared, "planted-plugin-ran")),
              "no plugin planted in the current directory was loaded")
        with open(notes) as f:
            check(f.read() == "the player's own notes\n", "the file the planted trelk.ini leads to is untouched")

    game = Game(command[:-1] + [os.path.join(program, "trelk")], program, game.screen, env, cwd=shared)
    try:
        start = 1
        board = to_board(game, "Lat", start)
        nothing_planted_ran_or_was_written()
        board.help()
        title = "Couldn't seem to locate the help file..."
        missing = lambda: run("xdotool", "search", "--onlyvisible", "--name", re.escape(title), check=False).stdout.split()
        found = game.wait("the help window, or the missing-help message", lambda: game.find("help") or missing())
        check(not missing(), f"the help beside the program is found, not reported missing ({found})")
        close_help(game, "help-found")
        jumps, hiscore = win_game(game, board, start)
        check_filed_win(program, "Lat", start, jumps)
        board = close_best_times(game, hiscore, start)
        quit_game(game, board)
    finally:
        game.stop()
    nothing_planted_ran_or_was_written()
    check(sorted(os.listdir(shared)) == planted, f"nothing was made in the current directory: {sorted(os.listdir(shared))}")
