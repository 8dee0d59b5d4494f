#!/usr/bin/env python3
"""A long run's peak memory stays within its bound whatever its length: mvxhost run with every
output at once (CSV, detailed CSV, picture, events) at 1,000,000 steps, for the runs that weigh
most on what the picture gathers, each within 16 MiB of peak resident size. Not timed.

Usage: peak_memory.py MVXHOST MODULE
"""

import subprocess
import sys
import tempfile
from pathlib import Path

BOUND_KIB = 16 * 1024
EVENTS = ["--action", "stop@1000", "--action", "start@2000", "--action", "setPosition:500:500@5000",
          "--action", "setRadius:80@900000", "--action", "reverse@999999"]
RUNS = {
    "default settings with events": EVENTS,
    "a spiral reversing in its band": ["--set", "spiralVelocity=3", "--set", "onCompletion=2"]
    + EVENTS,
    "a spiral that never repeats a segment": ["--set", "spiralVelocity=1",
                                              "--set", "onCompletion=4"],
    "a reset every other step": ["--set", "spiralVelocity=500", "--set", "maxSpiralRadius=60",
                                 "--set", "onCompletion=reset"],
}


def peak_kib(command):
    """GNU time's count: a child of this Python would start from its resident pages, which the
    kernel keeps in the peak past the child's exec; time's own are a few hundred KiB."""
    with tempfile.NamedTemporaryFile("r") as told:
        result = subprocess.run(["/usr/bin/time", "-o", told.name, "-f", "%M"] + command,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            sys.exit(f"peak_memory: {' '.join(command)} exited {result.returncode}: "
                     f"{result.stderr.strip()}")
        return int(told.read().split()[-1])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[-1])
    mvxhost, module = sys.argv[1:]
    failed = []
    with tempfile.TemporaryDirectory() as folder:
        outputs = []
        for option, name in (("--csv", "run.csv"), ("--csv-detail", "detail.csv"),
                             ("--svg", "run.svg")):
            outputs += [option, str(Path(folder) / name)]
        for name, arguments in RUNS.items():
            peak = peak_kib([mvxhost, "run", module, "--steps", "1000000"] + arguments + outputs)
            print(f"{name}: {peak / 1024:.1f} MiB at 1,000,000 steps")
            if peak > BOUND_KIB:
                failed.append(name)
    if failed:
        sys.exit(f"peak_memory: above {BOUND_KIB // 1024} MiB: {', '.join(failed)}")


if __name__ == "__main__":
    main()
