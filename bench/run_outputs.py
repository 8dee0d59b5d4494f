#!/usr/bin/env python3
"""What mvxhost run's outputs cost, beside the floor of the same run writing nothing: a run of
N steps (1,000,000 by default) with its CSV, its picture, every output at once (CSV, detailed
CSV, picture and events), and a spiral with CSV and picture, on every host of the real module
here (host_runs.py finds them); then the peak resident size of every output at once at 10,000,
100,000 and 1,000,000 steps on the Linux mvxhost, natively.

Usage: run_outputs.py [--rounds R] [--steps N] [--build DIR] [--out DIR]

A run of no steps shows what each host costs to start, load the module and exit: under Wine
that is most of the gap to the Linux mvxhost. One wineserver serves every Wine run.

The rounds are interleaved: each round runs every command on every host once, the hosts in a
rotated order, so that a disturbance of the machine weighs on all of them. Prints the median and
the quartiles of each, in milliseconds from start to exit, and each beside its host's floor.
The outputs go to --out (a temporary folder by default).
"""

import argparse
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

from host_runs import ROOT, hosts, interleaved_times, quartiles

EVENTS = ["--action", "stop@1000", "--action", "start@2000", "--action", "setPosition:500:500@5000",
          "--action", "reverse@999"]
SPIRAL = ["--set", "spiralVelocity=3", "--set", "onCompletion=2"]


def commands(module, steps, out):
    csv, detail, svg = (str(out / name) for name in ("run.csv", "detail.csv", "run.svg"))
    run = ["run", module, "--steps", str(steps)]
    return [("no steps", ["run", module, "--steps", "0"]),
            ("writes nothing", run),
            ("--csv", run + ["--csv", csv]),
            ("--svg", run + ["--svg", svg]),
            ("every output", run + EVENTS + ["--csv", csv, "--csv-detail", detail, "--svg", svg]),
            ("spiral --csv --svg", run + SPIRAL + ["--csv", csv, "--svg", svg])]


def peak_mib(command):
    with tempfile.NamedTemporaryFile("r") as told:
        subprocess.run(["/usr/bin/time", "-o", told.name, "-f", "%M"] + command, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return int(told.read().split()[-1]) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=11)
    parser.add_argument("--steps", type=int, default=1_000_000)
    parser.add_argument("--build", type=Path, default=ROOT / "build/windows")
    parser.add_argument("--out", type=Path)
    args = parser.parse_args()
    if args.rounds < 2:
        sys.exit("run_outputs: --rounds takes 2 or more, for the quartiles")
    module = str(args.build / "orvant-circular.mvx")
    found = [host for host in hosts(args.build) if "qemu" not in host[0]]
    if not found:
        sys.exit("run_outputs: no host of the real module runs here: build the windows preset")
    with tempfile.TemporaryDirectory() as temporary:
        out = args.out or Path(temporary)
        out.mkdir(parents=True, exist_ok=True)
        runs = commands(module, args.steps, out)
        times = interleaved_times(found, runs, args.rounds)
        print(f"{args.rounds} interleaved rounds, milliseconds from start to exit "
              f"(median, quartiles), {args.steps:,} steps")
        linux_floor = None
        for name, _, _ in found:
            floor = statistics.median(times[(name, "writes nothing")])
            print(name)
            for label, _ in runs:
                low, middle, high = (1000 * value for value in quartiles(times[(name, label)]))
                ratio = middle / (1000 * floor)
                floors = ("no steps", "writes nothing")
                beside = "" if label in floors else f"  ({ratio:.2f} x floor)"
                print(f"  {label:20} {middle:8.1f}   {low:8.1f} - {high:8.1f}{beside}")
            if name.startswith("Linux"):
                linux_floor = {label: statistics.median(times[(name, label)]) for label, _ in runs}
            elif linux_floor:
                ratios = ", ".join(
                    f"{label} {statistics.median(times[(name, label)]) / linux_floor[label]:.2f}"
                    for label, _ in runs)
                print(f"  beside the Linux mvxhost: {ratios}")
        linux = [prefix for name, prefix, _ in found if name == "Linux mvxhost, natively"]
        if linux:
            print("Peak resident size, every output at once (Linux mvxhost, natively)")
            for steps in (10_000, 100_000, 1_000_000):
                for label, words in commands(module, steps, out):
                    if label in ("writes nothing", "every output"):
                        peak = peak_mib(linux[0] + words)
                        print(f"  {steps:>9,} steps, {label:14} {peak:6.1f} MiB")


if __name__ == "__main__":
    main()
