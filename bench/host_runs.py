#!/usr/bin/env python3
"""What each host of the real module costs from start to exit: mvxhost.exe under Wine, the Linux
mvxhost natively, and the Linux mvxhost under qemu-i386-static, wherever each can run here.

Usage: host_runs.py [--rounds R] [--steps N] [--build DIR]

Three commands per host: `help` (the host's own start and exit, the floor: no module is loaded),
`info MODULE` (the start, the module loaded and its catalogue, sheet and units read) and
`run MODULE --steps N` (N Move calls, 1,000,000 by default). The rounds are interleaved: each
round runs every command on every host once, the hosts in a rotated order, so that a disturbance
of the machine weighs on all of them. Prints the median and the quartiles of each, in
milliseconds, and each host's `info` and `run` beside its own `help`.
"""

import argparse
import contextlib
import os
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests/support"))
from mvxhost_hosts import real_module_hosts  # noqa: E402


def hosts(build):
    """The hosts configuring the windows build found here (build/windows/tools/real-module-hosts,
    written by cmake/MvxhostHosts.cmake), and qemu-i386-static wherever it is installed, since it
    runs on any x86_64 machine too."""
    told = real_module_hosts(build / "tools")
    linux = str(build / "tools/mvxhost")
    found = []
    if told["Linux mvxhost"] == "natively":
        found.append(("Linux mvxhost, natively", [linux], None))
    qemu = shutil.which("qemu-i386-static")
    if qemu:
        found.append(("Linux mvxhost, under qemu-i386-static", [qemu, linux], None))
    wine = shutil.which("wine")
    if told["Wine"] == "runs" and wine:
        environment = dict(os.environ, WINEPREFIX=str(build / "wine-prefix"), WINEDEBUG="-all",
                           WINEDLLOVERRIDES="mscoree,mshtml=")
        found.append(("mvxhost.exe under Wine", [wine, str(build / "tools/mvxhost.exe")],
                      environment))
    else:
        print(f"Wine: {told['Wine'].removeprefix('not run: ')}", file=sys.stderr)
    return found


def seconds(command, environment):
    start = time.perf_counter()
    result = subprocess.run(command, env=environment, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"host_runs: {' '.join(command)} exited {result.returncode}")
    return elapsed


@contextlib.contextmanager
def wine_kept_running(found):
    """One wineserver for every Wine run of the rounds, as on a machine where Wine is in use, so
    that each run's time is mvxhost.exe's own and not, on some runs only, a new server's start."""
    wine = [environment for name, _, environment in found if "Wine" in name]
    server = shutil.which("wineserver")
    if not wine or not server:
        yield
        return
    # Refused when a server runs for the prefix already: that one is kept, and left running.
    started = subprocess.run([server, "-p"], env=wine[0], stderr=subprocess.DEVNULL).returncode == 0
    try:
        yield
    finally:
        if started:
            subprocess.run([server, "-k"], env=wine[0], check=False)


def interleaved_times(found, runs, rounds):
    """Each run's wall times on each host, {(host, label): [seconds]}: every round runs every
    command on every host, the hosts taken in turn from a different first one each round, after
    one start of each host that is not counted (Wine makes its prefix on its first)."""
    times = {(name, label): [] for name, _, _ in found for label, _ in runs}
    with wine_kept_running(found):
        for _, prefix, environment in found:
            seconds(prefix + ["help"], environment)
        for round_index in range(rounds):
            order = found[round_index % len(found):] + found[:round_index % len(found)]
            for label, words in runs:
                for name, prefix, environment in order:
                    times[(name, label)].append(seconds(prefix + words, environment))
    return times


def quartiles(values):
    cuts = statistics.quantiles(values, n=4, method="inclusive")
    return cuts[0], statistics.median(values), cuts[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=11)
    parser.add_argument("--steps", type=int, default=1_000_000)
    parser.add_argument("--build", type=Path, default=ROOT / "build/windows")
    args = parser.parse_args()
    if args.rounds < 2:
        sys.exit("host_runs: --rounds takes 2 or more, for the quartiles")
    module = str(args.build / "orvant-circular.mvx")
    commands = [("help", ["help"]), ("info", ["info", module]),
                ("run", ["run", module, "--steps", str(args.steps)])]
    found = hosts(args.build)
    if not found:
        sys.exit("host_runs: no host of the real module runs here: build the windows preset")
    times = interleaved_times(found, commands, args.rounds)
    print(f"{args.rounds} interleaved rounds, milliseconds from start to exit "
          f"(median, quartiles); run is {args.steps:,} steps")
    for name, _, _ in found:
        floor = statistics.median(times[(name, "help")])
        print(name)
        for command, _ in commands:
            low, middle, high = (1000 * value for value in quartiles(times[(name, command)]))
            beside = "" if command == "help" else f"  ({middle / (1000 * floor):.2f} x help)"
            print(f"  {command:5} {middle:9.1f}   {low:9.1f} - {high:9.1f}{beside}")


if __name__ == "__main__":
    main()
