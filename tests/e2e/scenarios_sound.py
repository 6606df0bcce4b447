"""The sound of a selected peg reaches a PulseAudio null sink."""

import os
import subprocess
import time

from e2e import Failure, check, quit_game, say, scenario, to_board


@scenario("sound", sound=True, needs=("pulseaudio", "pactl", "parec", "paplay"))
def scenario_sound(game, args):
    board = to_board(game, "Di", 0)
    recording = os.path.join(game.screen.artifacts, "sink.raw")
    with open(recording, "wb") as out:
        parec = subprocess.Popen(["parec", f"--device={args.sink}.monitor", "--raw", "--format=s16le",
                                  "--rate=44100", "--channels=2", "--latency-msec=20"], stdout=out, env=game_env_sound(args))
    try:
        game.wait("the recording to start", lambda: os.path.getsize(recording) >= 44100 * 4 // 2, timeout=30)
        before = os.path.getsize(recording)
        check(peak(recording, 0, before) == 0, "the sink is silent before the click")
        # The Select cue as paplay gets it through the same sink and recording: the measure of a
        # cue played whole.
        subprocess.run(["paplay", os.path.join(args.source, "sound1.wav")], env=game_env_sound(args), check=True)
        time.sleep(0.5)
        reference = sounding_ms(recording, before, None)
        before = os.path.getsize(recording)
        # Each click selects a peg and plays the Select cue; one that reaches the sink will do.
        for hole in (2, 9, 11, 5, 1):
            board.click_hole(hole)
            try:
                game.wait("sound on the sink", lambda: peak(recording, before, None) > 1000, timeout=10)
                break
            except Failure:
                say(f"  no sound yet after selecting peg {hole + 1}")
        game.screen.shot("peg-selected")
        check(peak(recording, before, None) > 1000, f"the sink received the cue (peak {peak(recording, before, None)})")
        time.sleep(0.5)
        played = sounding_ms(recording, before, None)
        check(played >= 0.9 * reference, f"the cue played whole: {played:.1f} ms sounding, paplay {reference:.1f} ms")
    finally:
        parec.terminate()
        parec.wait()
    quit_game(game, board)


def samples(path, start, end):
    """The left channel of a stretch of the recording."""
    with open(path, "rb") as f:
        f.seek(start)
        data = f.read() if end is None else f.read(end - start)
    data = data[:len(data) // 4 * 4]
    return memoryview(data).cast("h")[::2]


def sounding_ms(path, start, end):
    """Milliseconds from the first to the last sample that is not near silence."""
    loud = [i for i, s in enumerate(samples(path, start, end)) if abs(s) > 100]
    return (loud[-1] - loud[0] + 1) * 1000 / 44100 if loud else 0.0


def peak(path, start, end):
    return max((abs(s) for s in samples(path, start, end)), default=0)


def game_env_sound(args):
    env = dict(os.environ)
    env["PULSE_SERVER"] = args.pulse_server
    return env


