#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game under an X server with xdotool, as a player would, and checks what it
shows and the files it writes. Screenshots of every step go to the artefacts directory.

    trelk_e2e.py SCENARIO --source PROGRAM_DIR --layout LAYOUT_JSON --artifacts DIR [--launcher PATH]
    trelk_e2e.py --list

The scenarios are those of scenarios_*.py beside this file; --list names them, but for those of
the installed Debian package. PROGRAM_DIR (a build tree: the program with its data beside it)
is copied to a temp dir first, a portable copy, so every run starts without trelk.ini; a
scenario registered with launcher=True starts the installed program --launcher instead. The
windows' places come from the build's layout.json. Needs DISPLAY (xvfb-run),
xdotool, xprop and ImageMagick's import and convert.

Exit code 0: passed; 77: skipped, a tool it needs is missing (or root, to play as another user);
anything else: failed. With CI=true in the environment a run that would be skipped fails.
"""

import argparse
import glob
import importlib
import os
import shutil
import subprocess
import sys
import tempfile

import e2e
from e2e import Failure, Game, Screen, say


# The exit code of a run that did not play, as automake's test drivers have it.
SKIPPED = 77


def load_scenarios():
    here = os.path.dirname(os.path.abspath(__file__))
    for path in sorted(glob.glob(os.path.join(here, "scenarios_*.py"))):
        importlib.import_module(os.path.splitext(os.path.basename(path))[0])
    return e2e.SCENARIOS


def prepare(chosen, args, tmp):
    """The program directory for this run, and the command that starts the game."""
    if chosen.launcher and args.launcher:
        return os.path.dirname(args.launcher), [args.launcher]
    program_dir = os.path.join(tmp, "program")
    os.makedirs(program_dir)
    for name in chosen.files() if callable(chosen.files) else chosen.files:
        shutil.copy2(os.path.join(args.source, name), program_dir)
    if chosen.player:
        chown_tree(program_dir)
    if chosen.setup:
        chosen.setup(program_dir, args)
    return program_dir, [os.path.join(program_dir, "trelk")]


def chown_tree(top):
    for root, dirs, files in os.walk(top):
        for name in [root] + [os.path.join(root, n) for n in dirs + files]:
            os.lchown(name, e2e.PLAYER_UID, e2e.PLAYER_GID)


def as_player(command, env, tmp):
    """The command run as the ordinary user, with a home and XDG folders of their own."""
    os.chmod(tmp, 0o755)
    home = os.path.join(tmp, "home")
    os.makedirs(home)
    env["HOME"] = home
    # xvfb-run's cookie file is root's alone: the user gets a copy of their own.
    if os.environ.get("XAUTHORITY"):
        env["XAUTHORITY"] = os.path.join(home, ".Xauthority")
        shutil.copyfile(os.environ["XAUTHORITY"], env["XAUTHORITY"])
    for path in [home] + [env[v] for v in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR")]:
        chown_tree(path)
    return ["setpriv", f"--reuid={e2e.PLAYER_UID}", f"--regid={e2e.PLAYER_GID}", "--clear-groups", "--"] + command


def main():
    scenarios = load_scenarios()
    if sys.argv[1:] == ["--list"]:
        print("\n".join(name for name, s in scenarios.items() if not s.package))
        return 0
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("scenario", choices=sorted(scenarios))
    parser.add_argument("--source", required=True, help="a build's program directory: trelk, libtrelksound.so, sound1..4.wav, help.rtf")
    parser.add_argument("--layout", required=True, help="the build's layout.json: where the windows put things")
    parser.add_argument("--launcher", help="the installed program, for the scenarios that start it")
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--seed", type=int, help="seed of a scenario's random input, to replay it")
    args = parser.parse_args()
    chosen = scenarios[args.scenario]
    e2e.load_layout(args.layout)

    label = f"e2e {args.scenario}"
    tools = e2e.BASE_TOOLS + tuple(chosen.needs) + (("setpriv",) if chosen.player else ())
    missing = [t for t in tools if not shutil.which(t)]
    missing += chosen.missing() if chosen.missing else []
    why = f"not installed: {' '.join(missing)}" if missing else None
    if not why and chosen.player and os.geteuid() != 0:
        why = "running the game as another user needs root"
    if why:
        # On CI a run that could not play is no pass.
        if os.environ.get("CI") == "true":
            say(f"{label}: FAILED, {why}")
            return 1
        say(f"{label}: SKIPPED, {why}")
        return SKIPPED

    say(f"{label}: artefacts in {args.artifacts}")
    shutil.rmtree(args.artifacts, ignore_errors=True)
    screen = Screen(args.artifacts)
    pulse = None
    desktop = []
    with tempfile.TemporaryDirectory(prefix="trelk-e2e-") as tmp:
        game = None
        try:
            program_dir, command = prepare(chosen, args, tmp)
            env = dict(os.environ)
            for var, sub in (("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
                             ("XDG_RUNTIME_DIR", "runtime")):
                env[var] = os.path.join(tmp, sub)
                os.makedirs(env[var], mode=0o700)
            env.pop("QT_QPA_PLATFORM", None)
            # No sound server for the game but the one a scenario starts.
            env["PULSE_SERVER"] = "unix:" + os.path.join(tmp, "no-pulse")
            if chosen.sound:
                pulse, args.pulse_server, args.sink = e2e.start_pulseaudio(tmp)
                env["PULSE_SERVER"] = args.pulse_server
            if chosen.trace:
                env["TRELK_TRACE"] = "1"
            if chosen.player:
                command = as_player(command, env, tmp)
            if chosen.desktop:
                desktop = chosen.desktop(tmp, env)
            game = Game(command, program_dir, screen, env)
            chosen.play(game, args)
        except (Failure, subprocess.CalledProcessError) as error:
            if game and game.alive():
                screen.shot("failure")
            say(f"{label}: FAILED: {error}")
            return 1
        finally:
            if game:
                game.stop()
            if pulse:
                pulse.terminate()
                pulse.wait()
            e2e.stop_processes(desktop)
    say(f"{label}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
