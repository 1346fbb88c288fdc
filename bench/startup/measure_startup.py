#!/usr/bin/env python3
"""Start-up time of the game to its main menu against a bare Qt window of the same build.

Both programs run with --probe: they quit as soon as their first window has painted (the game's main menu
with its pictures); what the game loads after that is not counted. The script runs
each one several times, alternating, against the display in $DISPLAY (for example an Xvfb server), and
prints the medians and their ratio.

    python3 bench/startup/measure_startup.py build/bin [runs]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(program, args, env):
    start = time.perf_counter()
    subprocess.run([program, *args], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/bin"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with tempfile.TemporaryDirectory() as home:
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORMTHEME="")
        game = [os.path.join(folder, "tycorra"), "--probe"]
        bare = [os.path.join(folder, "tycorra-bare-window"), "--probe"]
        # One start of each first: the game's first start writes its settings; caches warm up.
        run_once(game[0], game[1:], env)
        run_once(bare[0], bare[1:], env)
        times = {"game": [], "bare": []}
        for _ in range(runs):
            times["game"].append(run_once(game[0], game[1:], env))
            times["bare"].append(run_once(bare[0], bare[1:], env))
    g = statistics.median(times["game"]) * 1000
    b = statistics.median(times["bare"]) * 1000
    print(f"runs: {runs} each")
    print(f"main menu of the game: median {g:.0f} ms (min {min(times['game']) * 1000:.0f}, max {max(times['game']) * 1000:.0f})")
    print(f"bare Qt window:        median {b:.0f} ms (min {min(times['bare']) * 1000:.0f}, max {max(times['bare']) * 1000:.0f})")
    print(f"ratio: {g / b:.2f}")


if __name__ == "__main__":
    main()
