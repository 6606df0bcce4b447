# SPDX-License-Identifier: GPL-3.0-or-later
"""A win in the game the Debian package installed, played by an ordinary user: what the game
writes lands in the player's data folder, and the installed files are left as they were."""

import glob
import os
import time

from e2e import (PLAYER_UID, check, check_filed_win, close_best_times, quit_game, scenario, to_board,
                 tree_changes, tree_state, win_game)

WRITTEN = ("trelk.ini", "moves.txt")
# The private libraries sit under the machine's multiarch folder (/usr/lib/x86_64-linux-gnu/trelk).
INSTALLED = ("/usr/games/trelk", *sorted(glob.glob("/usr/lib/*/trelk")), "/usr/share/trelk")


@scenario("package-win", launcher=True, player=True, package=True)
def scenario_package_win(game, args):
    began = time.time()
    check(len(INSTALLED) == 3, f"the package installed one private library folder: {INSTALLED}")
    before = {path: tree_state(path) for path in INSTALLED}
    start, name = 2, "Eve"
    board = to_board(game, name, start)
    jumps, hiscore = win_game(game, board, start)

    data = os.path.join(game.env["XDG_DATA_HOME"], "TAMBLO", "trelk")
    check_filed_win(data, name, start, jumps)
    for file in WRITTEN:
        check(os.stat(os.path.join(data, file)).st_uid == PLAYER_UID, f"{file} in the data folder is the player's")
    for path in INSTALLED:
        changed = tree_changes(before[path], tree_state(path))
        check(not changed, f"{path} is as it was: {changed}")
    strays = [os.path.join(root, f) for root, _, files in os.walk("/usr") for f in files
              if f in WRITTEN and os.lstat(os.path.join(root, f)).st_mtime >= began]
    check(not strays, f"the game wrote nothing under /usr: {strays}")

    board = close_best_times(game, hiscore, start)
    quit_game(game, board)
