"""The cues as they reach a PulseAudio null sink, and wave files that are no files.

Only what holds every time is checked: the sink is silent until the first click; each cue
reaches it as its own wave file; the winning jump's cue reaches it whole after the board window
has gone; nothing reaches it with sounds off. How late or how long a cue sounds is measured by
bench/windows.sh, never here.
"""

import operator
import os
import subprocess

from e2e import (PROGRAM_FILES, check, close_best_times, find_win, park_pointer, play, play_jumps,
                 quit_game, say, scenario, start_board, to_board)

RATE = 44100
QUIET = RATE * 3 // 10  # a cue has ended once this many silent samples follow it
# Where a wave may start around the first sound heard of it: a recording of the monitor may lose
# the first tens of milliseconds of a sample the server plays from its cache, the loudest part
# of some, so a wave is found by stretches from its middle and its end.
EARLY, LATE = RATE // 10, 600
EXCERPT = 256


class Recording:
    """The sink's monitor as parec writes it to a file: mono, 16 bits, RATE."""

    def __init__(self, game, args):
        self.game = game
        self.path = os.path.join(game.screen.artifacts, "sink.raw")
        self.out = open(self.path, "wb")
        env = dict(os.environ, PULSE_SERVER=args.pulse_server)
        self.process = subprocess.Popen(
            ["parec", f"--device={args.sink}.monitor", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
             "--latency-msec=20"], stdout=self.out, env=env)
        game.wait("the recording to start", lambda: self.length() >= RATE // 2, timeout=60)

    def length(self):
        return os.path.getsize(self.path) // 2

    def samples(self):
        with open(self.path, "rb") as f:
            data = f.read()
        return memoryview(data[:len(data) // 2 * 2]).cast("h")

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.out.close()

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
    """The samples of sound1.wav to sound4.wav, which the painter writes as plain 16-bit mono PCM."""
    waves = []
    for n in range(1, 5):
        with open(os.path.join(program_dir, f"sound{n}.wav"), "rb") as f:
            data = f.read()
        if data[:4] != b"RIFF" or data[36:40] != b"data" or data[22:24] != b"\x01\x00":
            raise ValueError(f"sound{n}.wav is not the plain mono wave the painter writes")
        waves.append(memoryview(data[44:44 + len(data[44:]) // 2 * 2]).cast("h"))
    return waves


def identify(samples, onset, waves):
    """Which wave sounds from about `onset` on: (number 1 to 4, the sample where it starts). Each
    is tried at every start near the onset; the one with a stretch that correlates best wins."""
    low, high = max(0, onset - EARLY), onset + LATE
    region = samples[low:high + max(len(w) for w in waves)]
    squares = [0]
    for x in region:
        squares.append(squares[-1] + x * x)
    best = (-2.0, 0, 0)
    for n, wave in enumerate(waves, 1):
        for first in (len(wave) // 2, end_of_sound(wave)[1] - EXCERPT):
            excerpt = wave[first:first + EXCERPT]
            excerpt_power = sum(map(operator.mul, excerpt, excerpt))
            for at in range(first, first + high - low):
                power = (squares[at + EXCERPT] - squares[at]) * excerpt_power
                if power:
                    score = sum(map(operator.mul, region[at:at + EXCERPT], excerpt)) / power ** 0.5
                    best = max(best, (score, n, low + at - first))
    return best[1], best[2]


def end_of_sound(wave):
    """Where the last 10 ms of the wave's sound lie: (first, last + 1)."""
    last = max(i for i, s in enumerate(wave) if abs(s) > 100)
    return last + 1 - RATE // 100, last + 1


def check_cue(recording, waves, since, action, number, what):
    """Does `action` and checks that the first sound after sample `since` is sound`number`.wav, whole."""
    action()
    samples, onset = recording.cue_after(since, what)
    heard, start = identify(samples, onset, waves)
    check(heard == number, f"{what} reached the sink as sound{number}.wav (heard sound{heard}.wav)")
    first, end = end_of_sound(waves[number - 1])
    check(any(samples[start + first:start + end]),
          f"{what} reached the sink to its end (first heard at sample {onset}, placed at {start}; "
          f"its end belongs at {start + first} to {start + end})")


def options_sounds(game, board, shot):
    """Switches sounds in the options window and goes back to the board, which shows again where it was."""
    game.click_in(board.window, 2805, 5310, 690, 240)  # options
    options = game.wait_window("options")
    game.click_in(options, 3405, 1635, 405, 330)  # Sounds are On/Off
    game.screen.shot(shot)
    game.click_in(options, 4545, 5310, 525, 240)  # Close
    game.wait_gone("options")
    game.wait_window("main")


@scenario("sound", sound=True, needs=("pulseaudio", "pactl", "parec"))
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
        for action, number, what in ((lambda: board.click_hole(2), 1, "the Select cue"),
                                     (lambda: board.click_hole(0), 2, "the Jump cue"),
                                     (lambda: board.click_hole(3), 1, "the second Select cue"),
                                     (lambda: board.click_hole(1), 3, "the Blocked cue"),
                                     (board.undo, 4, "the Undo cue")):
            check_cue(recording, waves, recording.wait_quiet(), action, number, what)
        board.wait_shows(start_board(start), "undone")

        # The winning jump: its cue is played as the board window closes and the best times open.
        jumps = find_win(start)
        holes = play_jumps(board, start, jumps[:-1], "win")
        board.wait_shows(holes, "before-the-winning-jump")
        last = jumps[-1]
        check_cue(recording, waves, recording.wait_quiet(), lambda: board.click_hole(last[0]), 1,
                  "the Select cue of the last peg but one")
        since = recording.wait_quiet()
        board.click_hole(last[2])
        hiscore = game.wait_window("hiscore")
        check(game.find("main") is None, "the board window closed on the win")
        game.screen.shot("best-times")
        check_cue(recording, waves, since, lambda: None, 2, "the winning jump's cue, played as the board window closed,")

        # Sounds off: a selection and a jump make no sound. Switched on again, an undo does: it
        # must be the first sound since.
        board = close_best_times(game, hiscore, start)
        options_sounds(game, board, "sounds-off")
        since = recording.wait_quiet()
        board.jump(jumps[0])
        board.wait_shows(play(start_board(start), jumps[0]), "jumped-in-silence")
        options_sounds(game, board, "sounds-on")
        # Sounds on again: were the selection and the jump heard, the Undo cue would not come first.
        check_cue(recording, waves, since, board.undo, 4, "after a selection and a jump with sounds off, the Undo cue")
        quit_game(game, board)
    finally:
        recording.stop()


def swapped_waves(program_dir, args):
    """sound1.wav a FIFO that nobody writes, sound3.wav a link to /dev/zero."""
    os.mkfifo(os.path.join(program_dir, "sound1.wav"))
    os.symlink("/dev/zero", os.path.join(program_dir, "sound3.wav"))


@scenario("sound_swapped_files", sound=True, needs=("pulseaudio", "pactl", "parec"),
          files=tuple(f for f in PROGRAM_FILES if f not in ("sound1.wav", "sound3.wav")), setup=swapped_waves)
def scenario_sound_swapped_files(game, args):
    waves = read_waves(args.source)
    recording = Recording(game, args)
    try:
        start = 0
        board = to_board(game, "Ed", start)
        say("  the board opened with sound1.wav a FIFO and sound3.wav a link to /dev/zero")
        since = recording.wait_quiet()
        jump = find_win(start)[0]
        # The selection's wave is the FIFO: silent. The jump's sounds, and it is the first sound.
        check_cue(recording, waves, since, lambda: board.jump(jump), 2, "after a silent selection, the Jump cue")
        board.wait_shows(play(start_board(start), jump), "jumped")
        quit_game(game, board)
    finally:
        recording.stop()
