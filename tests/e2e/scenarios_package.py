# SPDX-License-Identifier: GPL-3.0-or-later
"""A win in the game the Debian package installed, played by an ordinary user: what the game
writes lands in the player's data folder, since the program directory is not theirs."""

import os
import time

from e2e import (PLAYER_UID, PROGRAM_FILES, check, check_filed_win, close_best_times, quit_game, scenario,
                 to_board, win_game)

WRITTEN = ("trelk.ini", "moves.txt")


@scenario("package-win", launcher=True, player=True, package=True)
def scenario_package_win(game, args):
    began = time.time()
    start, name = 2, "Eve"
    board = to_board(game, name, start)
    jumps, hiscore = win_game(game, board, start)

    data = os.path.join(game.env["XDG_DATA_HOME"], "TAMBLO", "trelk")
    check_filed_win(data, name, start, jumps)
    for file in WRITTEN:
        check(os.stat(os.path.join(data, file)).st_uid == PLAYER_UID, f"{file} in the data folder is the player's")
    check(sorted(os.listdir(game.program_dir)) == sorted(PROGRAM_FILES),
          f"{game.program_dir} holds the program files alone: {sorted(os.listdir(game.program_dir))}")
    strays = [os.path.join(root, f) for root, _, files in os.walk("/usr") for f in files
              if f in WRITTEN and os.lstat(os.path.join(root, f)).st_mtime >= began]
    check(not strays, f"the game wrote nothing under /usr: {strays}")

    board = close_best_times(game, hiscore, start)
    quit_game(game, board)
