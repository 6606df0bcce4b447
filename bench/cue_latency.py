#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Click -> sound beyond a sample-cache play, from one run of bench/cue_run.sh.

    cue_latency.py RUN_DIR WAV

RUN_DIR holds sink.raw (the null sink's monitor: mono, 16 bits, 44.1 kHz), before.txt and
after.txt (CLOCK_MONOTONIC ns of each reference play of WAV from the sound server's sample
cache) and clicks.txt (xprobe's lines, send_ns the time of each click). Every play and every
click sounds WAV once, in that order. Where each sound starts in the recording is found by
matching the end of WAV's sound, so that a recording which lost a sound's first tens of
milliseconds (the server's rewinds do that to its monitor) still places it right. The recording's clock is fitted on the
reference plays (call time = a + b * sample), and each click's cue is placed on that clock:
its fitted call time minus the click's send time is how much later than a sample-cache play
called at the click the cue sounds.

Prints one line per click, "beyond_ms=<ms>", then "fit: ..." with how far the reference plays lie
from the fitted clock at worst, and "lost: ..." with how much of the sounds' starts the recording
missed. Exit status 1 when the sounds and the events do not pair up.
"""

import operator
import re
import sys

RATE = 44100
GAP = RATE // 10  # silence between two sounds
EARLY, LATE = RATE // 10, 600  # where a sound's start may lie around its first heard sample
WINDOW = 256  # samples of WAV matched to place a sound


def samples(data):
    return memoryview(data[:len(data) // 2 * 2]).cast("h")


def read_wav(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[36:40] != b"data" or data[22:24] != b"\x01\x00" or data[34:36] != b"\x10\x00":
        raise SystemExit(f"{path}: not a plain 16-bit mono wave")
    return samples(data[44:])


def sounds(rec):
    """The first sample of each stretch of sound, stretches apart by GAP silent samples."""
    firsts, last = [], None
    for i, s in enumerate(rec):
        if s:
            if last is None or i - last > GAP:
                firsts.append(i)
            last = i
    return firsts


def place(rec, heard, wav):
    """Where WAV starts in the recording, for a sound first heard at `heard`: the start at which
    the last stretch of WAV's sound matches exactly, else the best correlated one."""
    at = max(i for i, s in enumerate(wav) if abs(s) > 100) + 1 - WINDOW
    window = wav[at:at + WINDOW]
    starts = range(max(0, heard - EARLY), heard + LATE)
    for start in starts:
        if rec[start + at:start + at + WINDOW] == window:
            return start
    power = sum(map(operator.mul, window, window))
    best = max(starts, key=lambda s: correlation(rec[s + at:s + at + WINDOW], window, power))
    return best


def correlation(stretch, window, window_power):
    power = sum(map(operator.mul, stretch, stretch)) * window_power
    return sum(map(operator.mul, stretch, window)) / power ** 0.5 if power else -2.0


def numbers(path):
    with open(path) as f:
        return [int(line) for line in f if line.strip()]


def main():
    run, wav_path = sys.argv[1:3]
    wav = read_wav(wav_path)
    with open(f"{run}/sink.raw", "rb") as f:
        rec = samples(f.read())
    before, after = numbers(f"{run}/before.txt"), numbers(f"{run}/after.txt")
    with open(f"{run}/clicks.txt") as f:
        clicks = [int(m.group(1)) for m in re.finditer(r"send_ns=(\d+)", f.read())]
    heard = sounds(rec)
    events = len(before) + len(clicks) + len(after)
    if len(heard) != events:
        print(f"cue_latency: {run}: {len(heard)} sounds for {events} plays and clicks", file=sys.stderr)
        return 1
    starts = [place(rec, h, wav) for h in heard]

    # Least squares of call time on sample over the reference plays.
    refs = list(zip(starts[:len(before)], before)) + list(zip(starts[len(before) + len(clicks):], after))
    n = len(refs)
    mean_x = sum(x for x, _ in refs) / n
    mean_y = sum(y for _, y in refs) / n
    b = sum((x - mean_x) * (y - mean_y) for x, y in refs) / sum((x - mean_x) ** 2 for x, _ in refs)
    a = mean_y - b * mean_x
    residuals = [(y - (a + b * x)) / 1e6 for x, y in refs]

    for start, sent in zip(starts[len(before):len(before) + len(clicks)], clicks):
        print(f"beyond_ms={(a + b * start - sent) / 1e6:.3f}")
    drift = (b * RATE / 1e9 - 1) * 1e6
    print(f"fit: {n} reference plays, worst {max(map(abs, residuals)):.3f} ms off the fitted clock, which runs {drift:+.0f} ppm")
    lost = sorted(max(0, h - s) * 1000 / RATE for h, s in zip(heard, starts))
    print(f"lost: the recording missed the first {lost[len(lost) // 2]:.1f} ms of a sound (median), {lost[-1]:.1f} ms at worst")
    return 0


if __name__ == "__main__":
    sys.exit(main())
