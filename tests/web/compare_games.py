#!/usr/bin/env python3
"""Plays the same scripted games on the native and the WebAssembly build of
the logic (game_script.cpp) and compares everything they write, byte for
byte. On a difference, prints the first differing line with its game and
the action that made it.

The games come from a seed: a fixed one unless GREEDY_GAMES_SEED gives
another; GREEDY_GAMES sets how many (300 unless given).
"""

import argparse
import collections
import filecmp
import itertools
import os
import subprocess
import sys
import time

FIXED_SEED = 2718281828
GAMES = 300
ACTIONS = ("start", "step", "newTerrain", "separator", "quit", "rule")
# Experiments after the games: (seed, terrains, separator). The edges of the
# seeds, the lessons' seeds and one long run; the games' seed comes too.
EXPERIMENTS = ((0, 3000, "."), (7, 3000, ","), (2026, 100000, ","), (18446744073709551615, 3000, "."))


def setting(name, default, least=0):
    text = os.environ.get(name, "")
    if not text:
        return default
    if not text.isdigit() or int(text) < least:
        sys.exit(f"{name}={text} is not a whole number of at least {least}")
    return int(text)


def run(what, command):
    start = time.monotonic()
    done = subprocess.run(command)
    if done.returncode != 0:
        sys.exit(f"{what} failed with status {done.returncode}: {' '.join(command)}")
    return time.monotonic() - start


def first_difference(native_path, wasm_path):
    """(line number, game line, action line, native line, wasm line), or None."""
    game = action = b""
    with open(native_path, "rb") as native, open(wasm_path, "rb") as wasm:
        for number, (ours, theirs) in enumerate(itertools.zip_longest(native, wasm), 1):
            if ours != theirs:
                return number, game, action, ours, theirs
            if ours.startswith(b"> game ") or ours.startswith(b"> experiment "):
                game, action = ours, b""
            elif ours.startswith(b"> "):
                action = ours
    return None


def shown(line):
    return "(the output ends here)" if line is None else line.decode("utf-8", "replace").rstrip("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", required=True, help="game_script of the native build")
    parser.add_argument("--work", required=True, help="folder for the script and the outputs")
    parser.add_argument("wasm", nargs="+", help="the web build's game_script.js as node runs it: NODE [OPTIONS] FILE")
    args = parser.parse_args()

    seed = setting("GREEDY_GAMES_SEED", FIXED_SEED)
    games = setting("GREEDY_GAMES", GAMES, least=1)
    print(f"{games} games from seed {seed} (another: GREEDY_GAMES_SEED=N, GREEDY_GAMES=N)", flush=True)
    if not os.path.exists(args.native):
        sys.exit(f"no native game program at {args.native}: build the native tests first (make test)")

    os.makedirs(args.work, exist_ok=True)
    script = os.path.join(args.work, "games.txt")
    native_out = os.path.join(args.work, "native.txt")
    wasm_out = os.path.join(args.work, "wasm.txt")
    for stale in (native_out, wasm_out):
        if os.path.exists(stale):
            os.remove(stale)

    run("writing the scripts", [args.native, "--write-scripts", str(games), str(seed), script])
    with open(script, "a") as f:
        for experiment_seed, terrains, separator in EXPERIMENTS + ((seed, 3000, "."),):
            f.write(f"experiment {experiment_seed} {terrains} {separator}\n")
    with open(script, "rb") as f:
        kinds = collections.Counter(line.split()[0].decode() for line in f if line.strip())
    missing = [kind for kind in ACTIONS if kinds[kind] == 0]
    if missing:
        # Few games may lack one; the full set lacking one means the
        # player in game_script.cpp no longer plays as it should.
        note = f"the scripts hold no {', '.join(missing)}, which goes untested"
        if games >= GAMES:
            sys.exit(note)
        print(f"Note: {note}")
    native_time = run("the native build", [args.native, script, native_out])
    wasm_time = run("the web build", args.wasm + [script, wasm_out])

    if not filecmp.cmp(native_out, wasm_out, shallow=False):
        number, game, action, ours, theirs = first_difference(native_out, wasm_out)
        print(f"The outputs differ first at line {number}:")
        print(f"  game:   {shown(game) if game else '(none yet)'}")
        print(f"  action: {shown(action) if action else '(none yet in this game)'}")
        print(f"  native: {shown(ours)}")
        print(f"  wasm:   {shown(theirs)}")
        print(f"Script and outputs are kept in {args.work}")
        return 1

    actions = ", ".join(f"{kinds[kind]} {kind}" for kind in ACTIONS + ("experiment",))
    with open(native_out, "rb") as f:
        lines = sum(chunk.count(b"\n") for chunk in iter(lambda: f.read(1 << 20), b""))
    print(f"{games} games ({actions}), {lines} output lines "
          f"({os.path.getsize(native_out) / 1e6:.0f} MB): the same in both builds "
          f"(native {native_time:.1f} s, wasm {wasm_time:.1f} s)")
    os.remove(native_out)
    os.remove(wasm_out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
