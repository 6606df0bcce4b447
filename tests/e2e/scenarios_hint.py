# SPDX-License-Identifier: GPL-3.0-or-later
"""Hints: thirteen of them win a game at their price, and on a lost board they say so, asked by
the H key and by the board's context menu."""

import os

from e2e import (GAME, JUMPS, Failure, Screen, can_win, check, click, find_lost, legal_jumps, move_text, park_pointer,
                 place, play, play_jumps, quit_game, read_profile, run, say, scenario, start_board, to_board)

DAY = 24 * 60 * 60


def expected_hint(holes):
    """The first jump in table order that keeps the board winnable, as the game picks it."""
    return next(j for j in JUMPS if j in legal_jumps(holes) and can_win(tuple(play(holes, j))))


def press(board, key):
    """A key on the board window, which takes the keyboard first."""
    run("xdotool", "windowfocus", "--sync", board.window[0], check=False)
    run("xdotool", "key", key)


def blocks(board, screen):
    return [Screen.block(screen, *board.centre(i)) for i in range(15)]


def answer_box(game, shot, by_key):
    """Waits for the no-win message, keeps a shot of it, and answers OK: Enter, on the OK that
    has the keyboard, or a click on it."""
    box = game.wait_window("nowin", timeout=30)
    game.screen.shot(shot)
    if by_key:
        run("xdotool", "windowfocus", "--sync", box[0], check=False)
        run("xdotool", "key", "Return")
    else:
        game.click_in(box, place("nowin", "ok"))
    game.wait_gone("nowin", timeout=30)
    say(f"  ok: the no-win message closed on OK by {'Enter' if by_key else 'a click'}")


@scenario("hint-win", trace=True)
def scenario_hint_win(game, args):
    start, name = 0, "Hu"
    board = to_board(game, name, start)
    holes = start_board(start)
    marker = None
    given = []
    for n in range(1, 14):
        want = expected_hint(holes)
        given.append(want)
        park_pointer()
        before = blocks(board, game.screen.grab()[:3])
        press(board, "h")
        if marker is None:
            # The first hint shows what the landing marker looks like: the empty hole it changed.
            def changed():
                now = blocks(board, game.screen.grab()[:3])
                landed = [i for i in range(15) if not holes[i] and now[i] != before[i]]
                return landed if len(landed) == 1 else None
            landing = game.wait("the first hint's marker", changed, timeout=30)[0]
            marker = blocks(board, game.screen.grab()[:3])[landing]
        else:
            def marked():
                now = blocks(board, game.screen.grab()[:3])
                found = [i for i in range(15) if now[i] == marker]
                return found if len(found) == 1 else None
            try:
                landing = game.wait(f"hint {n}'s marker", marked, timeout=30)[0]
            except Failure:
                game.screen.shot(f"hint{n}-no-marker")
                raise
        game.screen.shot(f"hint{n}")
        check(landing == want[2], f"hint {n} marks hole {landing + 1}, the landing of {move_text([want]).strip(', ')}")
        board.click_hole(landing)
        holes = play(holes, want)
        if n < 13:
            board.wait_shows(holes, f"hint{n}-jumped")

    game.wait_window("hiscore")
    check(game.find("main") is None, "thirteen hints and their landings won the game")
    game.screen.shot("best-times")
    first = read_profile(os.path.join(game.program_dir, "trelk.ini")).get("first", {})
    check(first.get("name") == name, f"trelk.ini: the first rank is {name}'s: {first}")
    check_charge(game.trace(), first.get("time", ""), given)


def seconds(text):
    hours, minutes, secs = (int(n) for n in text.split(":"))
    return hours * 3600 + minutes * 60 + secs


def check_charge(trace, filed, given):
    """The filed time is what the clock ran plus GAME["hint_seconds"] per hint, to the second, as the game's
    trace tells: each "clock hh:mm:ss from hh:mm:ss" line is a reading and the time of day it counts
    from, which the hint's own reading, the line just before "hint F T", moves back."""
    hint_seconds = GAME["hint_seconds"]
    starts = [i for i, words in enumerate(trace) if words[:1] == ["clock-start"]]
    check(len(starts) == 1, f"the trace shows one clock start: {len(starts)}")
    lines = [w for w in trace[starts[0] + 1:] if w[0] in ("clock", "hint", "won")]
    ends = [i for i, words in enumerate(lines) if words[0] == "won"]
    check(len(ends) == 1 and lines[ends[0]][1] == "timed", f"the trace shows one timed win: {[lines[i] for i in ends]}")
    lines = lines[:ends[0]]
    clocks, hints = [], []  # (reading, since) in seconds; (jump, how many clock lines came before it)
    for words in lines:
        if words[0] == "clock":
            clocks.append((seconds(words[1]), seconds(words[3])))
        else:
            hints.append(((int(words[1]) - 1, int(words[2]) - 1), len(clocks)))
    check([jump for jump, _ in hints] == [(f, t) for f, _, t in given],
          f"the trace's {len(hints)} hints are the {len(given)} given: {[j for j, _ in hints]}")
    for n, (_, at) in enumerate(hints, 1):
        if at < 2:
            raise Failure(f"hint {n} has no clock reading before its own")
        charged = (clocks[at - 2][1] - clocks[at - 1][1]) % DAY
        if charged != hint_seconds:
            raise Failure(f"hint {n} moved the clock's start by {charged} s, not {hint_seconds}")
    charging = {at - 1 for _, at in hints}
    moved = [(clocks[i - 1], clocks[i]) for i in range(1, len(clocks)) if i not in charging and clocks[i][1] != clocks[i - 1][1]]
    check(not moved, f"no tick of the clock moved its start: {moved}")
    begun = clocks[0][1]
    reading, since = clocks[-1]
    ran = (since + reading - begun) % DAY
    say(f"  the clock ran {time_text(ran)} from {time_text(begun)}; {len(hints)} hints; last shown {time_text(reading)}")
    check(filed == time_text(reading), f"trelk.ini: the filed time {filed!r} is the clock's last reading {time_text(reading)}")
    check(filed == time_text(ran + len(given) * hint_seconds),
          f"trelk.ini: the filed time {filed!r} is the {time_text(ran)} the clock ran plus {len(given)} x {hint_seconds} s")


def time_text(secs):
    secs %= DAY
    return f"{secs // 3600:02}:{secs // 60 % 60:02}:{secs % 60:02}"


@scenario("hint-lost")
def scenario_hint_lost(game, args):
    start = 1
    jumps = find_lost(start)
    say(f"  losing moves from hole {start + 1}: {move_text(jumps)}")
    board = to_board(game, "Lu", start)
    holes = play_jumps(board, start, jumps, "lose")
    shown = board.wait_shows(holes, "lost")

    press(board, "h")
    answer_box(game, "no-win-by-key", by_key=True)
    check(board.shown(game.screen.grab()[:3]) == board.shown(shown), "the lost board is as it was: no peg selected")

    # The same through the context menu: a right click on the board's wood, then "Hint".
    _, x, y, _, _ = board.window
    run("xdotool", "mousemove", "--sync", str(x + 40), str(y + 25))
    run("xdotool", "click", "3")
    menu = game.wait("the board's menu", game.find_menu, timeout=30)
    game.screen.shot("menu")
    _, mx, my, mw, mh = menu
    click(mx + mw // 2, my + mh // 14)  # the first of its seven items
    answer_box(game, "no-win-by-menu", by_key=False)
    quit_game(game, board)
