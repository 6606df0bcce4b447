# SPDX-License-Identifier: GPL-3.0-or-later
"""A win in the installed game, a win in the count-in and a timed one, a stranded game, and
a win on broken files."""

import os
import random

from e2e import (Board, Failure, check, check_filed_win, close_best_times, close_help, dismiss_missing_help,
                 filed_times, find_stuck, find_win, jumps_in_one_call, move_text, place, play, play_jumps, quit_game,
                 read_profile, run, say, scenario, start_board, to_board, tree_changes, tree_state, wait_clock,
                 win_game)


@scenario("win", launcher=True)
def scenario_win(game, args):
    """A win in the installed game, as whoever runs the run (root, under CI): the player's files go
    to their data folder, and the installed tree is left as it was, to the byte and the time."""
    prefix = os.path.dirname(game.program_dir)
    before = tree_state(prefix)
    start, name = 0, "Ada"
    board = to_board(game, name, start)
    jumps, hiscore = win_game(game, board, start)
    check_filed_win(os.path.join(game.env["XDG_DATA_HOME"], "TAMBLO", "trelk"), name, start, jumps)

    board = close_best_times(game, hiscore, start)
    board.help()
    close_help(game, "help")
    quit_game(game, board)
    changed = tree_changes(before, tree_state(prefix))
    check(not changed, f"the installed tree {prefix} is as it was, whoever played (uid {os.geteuid()}): {changed}")


def count(trace, event):
    return sum(1 for words in trace if words[:1] == [event])


@scenario("count-in", trace=True)
def scenario_count_in(game, args):
    """A game won in "Ready... Set... GO!" files no time; the next, won on the clock, files the
    clock's own time."""
    start, name = 3, "Di"
    jumps = find_win(start)
    say(f"  winning moves from hole {start + 1}: {move_text(jumps)}")
    folder = game.program_dir
    board = to_board(game, name, start, clock=False)
    # The clicks go as soon as the board is mapped; a machine so slow that they land after the
    # count-in wins a timed game: then again.
    for attempt in range(1, 6):
        before = filed_times(folder)
        started = count(game.trace(), "clock-start")
        jumps_in_one_call(board, jumps)
        hiscore = game.wait_window("hiscore")
        game.screen.shot(f"best-times-after-count-in-{attempt}")
        if count(game.trace(), "clock-start") == started:
            break
        say(f"  the clock started before the win (attempt {attempt}); once more")
        game.click_in(hiscore, place("hiscore", "close"))
        game.wait_gone("hiscore")
        board = Board(game, game.wait_window("main"))
    else:
        raise Failure("five games in a row were not won inside the count-in")
    check(filed_times(folder) == before, f"trelk.ini: the best times are as before the game: {filed_times(folder)}")
    moves = read_profile(os.path.join(folder, "moves.txt")).get("moves", {})
    check(moves.get(f"puzzle{start + 1}") == move_text(jumps).rstrip(), f"moves.txt: Puzzle{start + 1} holds the game")

    # The next game from the same hole, won on the clock.
    game.click_in(hiscore, place("hiscore", "close"))
    game.wait_gone("hiscore")
    board = Board(game, game.wait_window("main"))
    opening = board.clock_region(board.wait_fresh(start, "board-after-best-times"))
    wait_clock(game, board, opening)
    started = count(game.trace(), "clock-start")
    play_jumps(board, start, jumps, "timed")
    game.wait_window("hiscore")
    game.screen.shot("best-times-after-timed-win")
    trace = game.trace()
    check(count(trace, "clock-start") == started, "the timed game's clock started once, before its jumps")
    shown = [words[1] for words in trace if words[:1] == ["clock"]][-1]
    say(f"  the clock last showed {shown}")
    after = filed_times(folder)
    check(sorted(t for t in after if t) == sorted([t for t in before if t] + [shown]),
          f"trelk.ini: the clock's {shown} joined the best times {before}: {after}")
    if before == [None] * 5:
        check_filed_win(folder, name, start, jumps)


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
    dismiss_missing_help(game)
    close_help(game, "help-empty")
    quit_game(game, board)


