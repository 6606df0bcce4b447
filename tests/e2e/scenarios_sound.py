# SPDX-License-Identifier: GPL-3.0-or-later
"""The cues as the sound server plays them, and wave files that are no files.

Only what holds every time is checked: the sink is silent until the first click; it plays each
cue's own wave file whole, sample for sample; the winning jump's cue too, after the board window
has gone; nothing with sounds off. How late a cue sounds is measured by bench/windows.sh, never
here.

The sink is a pipe sink of the scenario's own, read into a file: a recording of a null sink's
monitor loses the first tens of milliseconds of a sample played from the server's cache, which
the sink itself plays whole.
"""

import fcntl
import os
import threading

from e2e import (CATALOGUE, PROGRAM_FILES, check, close_best_times, find_win, park_pointer, place, play, play_jumps,
                 quit_game, run, say, scenario, start_board, to_board, wave_file)

RATE = 44100
QUIET = RATE * 3 // 10  # a cue has ended once this many silent samples follow it
F_SETPIPE_SZ = 1031  # fcntl.F_SETPIPE_SZ, which Python has from 3.10 on


class Recording:
    """What the sound server's default sink plays: mono, 16 bits, RATE, in a file."""

    def __init__(self, game, args):
        self.game = game
        self.path = os.path.join(game.screen.artifacts, "sink.raw")
        fifo = os.path.join(game.screen.artifacts, "sink.fifo")
        os.mkfifo(fifo)
        # Open at both ends, so that neither we nor the server wait for the other; a pipe of
        # 12 s, so that the server never finds it full while the machine is busy.
        self.fd = os.open(fifo, os.O_RDWR)
        fcntl.fcntl(self.fd, F_SETPIPE_SZ, 1 << 20)
        self.done = threading.Event()
        self.copier = threading.Thread(target=self.copy, daemon=True)
        self.copier.start()
        server = ("--server", args.pulse_server)
        run("pactl", *server, "load-module", "module-pipe-sink", f"file={fifo}", "sink_name=trelk_pipe",
            "format=s16le", f"rate={RATE}", "channels=1", "use_system_clock_for_timing=yes")
        run("pactl", *server, "set-default-sink", "trelk_pipe")
        os.unlink(fifo)
        game.wait("the recording to start", lambda: self.length() >= RATE // 2, timeout=60)

    def copy(self):
        with open(self.path, "wb", buffering=0) as out:
            while not self.done.is_set():
                out.write(os.read(self.fd, 1 << 16))

    def length(self):
        return os.path.getsize(self.path) // 2 if os.path.exists(self.path) else 0

    def samples(self):
        with open(self.path, "rb") as f:
            data = f.read()
        return memoryview(data[:len(data) // 2 * 2]).cast("h")

    def stop(self):
        self.done.set()
        self.copier.join(10)
        os.close(self.fd)

    def first_sound(self, since):
        """The first sample after `since` that is not silence, or None."""
        samples = self.samples()
        return next((i for i in range(since, len(samples)) if samples[i]), None)

    def cue_after(self, since, what):
        """Waits for the first sound after sample `since` and for the silence after it; returns
        the samples and where the sound began."""
        onset = self.game.wait(f"{what} on the sink", lambda: self.first_sound(since), timeout=60)

        def ended():
            samples = self.samples()
            tail = samples[-QUIET:] if len(samples) - onset > QUIET else [1]
            return samples if not any(tail) else None
        return self.game.wait(f"the end of {what}", ended, timeout=60), onset

    def wait_quiet(self):
        """Waits until every sound so far has ended; returns where the silence stands."""
        def quiet():
            samples = self.samples()
            return len(samples) if len(samples) > QUIET and not any(samples[-QUIET:]) else None
        return self.game.wait("silence on the sink", quiet, timeout=60)


def read_waves(program_dir):
    """The samples of each cue's wave file, by cue name, which the painter writes as plain 16-bit
    mono PCM at RATE, as the sink plays."""
    waves = {}
    for cue in CATALOGUE["cues"]:
        with open(os.path.join(program_dir, wave_file(cue)), "rb") as f:
            data = f.read()
        if data[:4] != b"RIFF" or data[36:40] != b"data" or data[22:24] != b"\x01\x00" or \
                int.from_bytes(data[24:28], "little") != RATE:
            raise ValueError(f"{wave_file(cue)} is not the plain mono wave the painter writes")
        waves[cue] = memoryview(data[44:44 + len(data[44:]) // 2 * 2]).cast("h")
    return waves


def played(samples, onset, wave):
    """Whether the sink played `wave`, sample for sample, from its first sound at `onset` on."""
    first = next(i for i, s in enumerate(wave) if s)
    start = onset - first
    return start >= 0 and samples[start:start + len(wave)] == wave


def check_cue(recording, waves, since, action, cue, what):
    """Does `action` and checks that the first sound after sample `since` is the wave of `cue`, whole."""
    action()
    samples, onset = recording.cue_after(since, what)
    whole = played(samples, onset, waves[cue])
    instead = next((f" (it played {wave_file(other)})" for other, wave in waves.items() if played(samples, onset, wave)),
                   f" (heard from sample {onset} of sink.raw on)")
    check(whole, f"{what}: the sink played {wave_file(cue)} whole, sample for sample{'' if whole else instead}")


def options_sounds(game, board, shot):
    """Switches sounds in the options window and goes back to the board, which shows again where it was."""
    game.click_in(board.window, place("main", "options"))
    options = game.wait_window("options")
    game.click_in(options, place("options", "sounds"))
    game.screen.shot(shot)
    game.click_in(options, place("options", "close"))
    game.wait_gone("options")
    game.wait_window("main")


@scenario("sound", sound=True, needs=("pulseaudio", "pactl"))
def scenario_sound(game, args):
    waves = read_waves(game.program_dir)
    recording = Recording(game, args)
    try:
        start = 0
        board = to_board(game, "Di", start)
        park_pointer()
        check(not any(recording.samples()), "the sink was silent from the splash to the first click")

        # Each cue once: select peg 3, jump it to hole 1, select peg 4, a jump over the empty hole
        # 3, undo the jump.
        for action, cue, what in ((lambda: board.click_hole(2), "select", "the Select cue"),
                                  (lambda: board.click_hole(0), "jump", "the Jump cue"),
                                  (lambda: board.click_hole(3), "select", "the second Select cue"),
                                  (lambda: board.click_hole(1), "blocked", "the Blocked cue"),
                                  (board.undo, "undo", "the Undo cue")):
            check_cue(recording, waves, recording.wait_quiet(), action, cue, what)
        board.wait_shows(start_board(start), "undone")

        # The winning jump: its cue is played as the board window closes and the best times open.
        jumps = find_win(start)
        holes = play_jumps(board, start, jumps[:-1], "win")
        board.wait_shows(holes, "before-the-winning-jump")
        last = jumps[-1]
        check_cue(recording, waves, recording.wait_quiet(), lambda: board.click_hole(last[0]), "select",
                  "the Select cue of the last peg but one")
        since = recording.wait_quiet()
        board.click_hole(last[2])
        hiscore = game.wait_window("hiscore")
        check(game.find("main") is None, "the board window closed on the win")
        game.screen.shot("best-times")
        check_cue(recording, waves, since, lambda: None, "jump", "the winning jump's cue, played as the board window closed")

        # A selection and a jump with sounds off, then an undo with sounds on: were the first two
        # heard, the Undo cue would not be the first sound since.
        board = close_best_times(game, hiscore, start)
        options_sounds(game, board, "sounds-off")
        since = recording.wait_quiet()
        board.jump(jumps[0])
        board.wait_shows(play(start_board(start), jumps[0]), "jumped-in-silence")
        options_sounds(game, board, "sounds-on")
        check_cue(recording, waves, since, board.undo, "undo", "after a selection and a jump with sounds off, the Undo cue")
        quit_game(game, board)
    finally:
        recording.stop()


def swapped_waves(program_dir, args):
    """The Select cue's wave a FIFO that nobody writes, the Blocked cue's a link to /dev/zero."""
    os.mkfifo(os.path.join(program_dir, wave_file("select")))
    os.symlink("/dev/zero", os.path.join(program_dir, wave_file("blocked")))


@scenario("sound_swapped_files", sound=True, needs=("pulseaudio", "pactl"),
          files=lambda: [f for f in PROGRAM_FILES if f not in (wave_file("select"), wave_file("blocked"))],
          setup=swapped_waves)
def scenario_sound_swapped_files(game, args):
    waves = read_waves(args.source)
    recording = Recording(game, args)
    try:
        start = 0
        board = to_board(game, "Ed", start)
        say(f"  the board opened with {wave_file('select')} a FIFO and {wave_file('blocked')} a link to /dev/zero")
        since = recording.wait_quiet()
        jump = find_win(start)[0]
        # The selection's wave is the FIFO: silent. The jump's sounds, and it is the first sound.
        check_cue(recording, waves, since, lambda: board.jump(jump), "jump", "after a silent selection, the Jump cue")
        board.wait_shows(play(start_board(start), jump), "jumped")
        quit_game(game, board)
    finally:
        recording.stop()
