# SPDX-License-Identifier: GPL-3.0-or-later
"""A win through the installed launcher, a stranded game, and a win on broken files."""

import os
import random
import re

from e2e import (check, check_filed_win, close_best_times, close_help, find_stuck, move_text, place, play, play_jumps,
                 quit_game, read_profile, run, say, scenario, start_board, to_board, win_game)


@scenario("win", launcher=True)
def scenario_win(game, args):
    start, name = 0, "Ada"
    board = to_board(game, name, start)
    jumps, hiscore = win_game(game, board, start)
    check_filed_win(game.program_dir, name, start, jumps)

    board = close_best_times(game, hiscore, start)
    board.help()
    close_help(game, "help")
    quit_game(game, board)


@scenario("stuck")
def scenario_stuck(game, args):
    start = 4
    jumps = find_stuck(start)
    say(f"  stranding moves from hole {start + 1}: {move_text(jumps)}")
    board = to_board(game, "Bo", start)

    holes = play_jumps(board, start, jumps, "strand")
    busted = game.wait_window("busted")
    game.screen.shot("stuck-offer")
    moves_path = os.path.join(game.program_dir, "moves.txt")
    moves = read_profile(moves_path).get("moves", {})
    check(moves.get(f"puzzle{start + 1}") == move_text(jumps).rstrip(), f"moves.txt: Puzzle{start + 1} holds the stranding moves")

    game.click_in(busted, place("busted", "no"))
    game.wait_gone("busted")
    board.wait_shows(holes, "stuck-declined")
    board.undo()
    undone = start_board(start)
    for move in jumps[:-1]:
        undone = play(undone, move)
    board.wait_shows(undone, "undone")

    # The same jump again: stuck, but the offer was declined for this game.
    board.jump(jumps[-1])
    board.wait_shows(holes, "stuck-again-no-offer")
    check(game.find("busted") is None, "no second stuck offer in a game where it was declined")

    board.restart()
    board.wait_fresh(start, "restarted")
    play_jumps(board, start, jumps, "strand-again")
    busted = game.wait_window("busted")
    game.screen.shot("stuck-offer-again")
    game.click_in(busted, place("busted", "yes"))
    game.wait_gone("busted")
    board.wait_fresh(start, "new-game-after-yes")
    say("  ok: Yes on the stuck offer gives a fresh board")
    quit_game(game, board)


def broken_files(program_dir, args):
    """Garbage for trelk.ini, a directory for moves.txt; no sound library, waves or help."""
    seed = args.seed = random.randrange(1 << 32) if args.seed is None else args.seed
    with open(os.path.join(program_dir, "trelk.ini"), "wb") as f:
        f.write(random.Random(seed).randbytes(4096))
    os.mkdir(os.path.join(program_dir, "moves.txt"))


@scenario("broken", files=("trelk",), setup=broken_files)
def scenario_broken(game, args):
    say(f"  trelk.ini holds 4096 random bytes of seed {args.seed} (replay with --seed)")
    start = 12
    board = to_board(game, "Cy", start)
    jumps, hiscore = win_game(game, board, start)
    check(os.path.isdir(os.path.join(game.program_dir, "moves.txt")), "moves.txt is still the directory it was")
    board = close_best_times(game, hiscore, start)

    board.help()
    title = "Couldn't seem to locate the help file..."
    box = game.wait("the missing-help message", lambda: run("xdotool", "search", "--onlyvisible", "--name", re.escape(title),
                                                            check=False).stdout.split())
    game.screen.shot("help-missing-message")
    run("xdotool", "windowfocus", "--sync", box[0], check=False)
    run("xdotool", "key", "Return")
    close_help(game, "help-empty")
    quit_game(game, board)


