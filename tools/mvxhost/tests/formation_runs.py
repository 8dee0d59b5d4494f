#!/usr/bin/env python3
"""A formation's run against the one-object runs it is made of: for each object, its rows of the
formation's CSV (and detailed CSV) are byte for byte the CSV of a one-object run with that
object's settings and only the events for it, and its saved record is that run's record. The
one-object runs are written with plain --set options, so the formation's spreads, per-object
settings and event targets are checked against forms that do not use them.

Usage: formation_runs.py MVXHOST... --module MODULE
"""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

# name, the formation's arguments, then for each object the plain arguments of its own run.
SHIELDS = ["--set", "radius=60", "--set", "angularVelocity=-150", "--steps", "4s"]
BREATHING = ["--set", "spiralVelocity=120", "--set", "minSpiralRadius=40",
             "--set", "maxSpiralRadius=90", "--set", "onCompletion=reverse-spiral",
             "--steps", "300"]
FORMATIONS = [
    ("eight_shields_third_stopped",
     SHIELDS + ["--objects", "8", "--spread", "0:360", "--action", "stop@3s#3"],
     [SHIELDS + ["--set", f"startAngle={angle}"] + (["--action", "stop@3s"] if k == 3 else [])
      for k, angle in enumerate([0, 45, 90, 135, 180, 225, 270, 315], start=1)]),
    ("seven_events_for_all_and_one",
     SHIELDS + ["--objects", "7", "--spread", "90:450", "--set", "2:radius=120",
                "--action", "reverse@60", "--action", "setRadius:30@100#all",
                "--action", "setSpeed:300@30#7"],
     [SHIELDS + ["--set", f"startAngle={angle}"] + (["--set", "radius=120"] if k == 2 else [])
      + ["--action", "reverse@60", "--action", "setRadius:30@100"]
      + (["--action", "setSpeed:300@30"] if k == 7 else [])
      for k, angle in enumerate([90, 141, 193, 244, 296, 347, 39], start=1)]),
    ("breathing_ring_over_an_arc",
     BREATHING + ["--objects", "4", "--spread", "0:90", "--spread-radius", "40:85",
                  "--set", "4:onCompletion=reset"],
     [BREATHING + ["--set", f"startAngle={angle}", "--set", f"radius={radius}"]
      + (["--set", "onCompletion=reset"] if k == 4 else [])
      for k, (angle, radius) in enumerate([(0, 40), (30, 55), (60, 70), (90, 85)], start=1)]),
]


def run(command, module, arguments):
    result = subprocess.run(command + ["run", module] + arguments, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"formation_runs: {' '.join(arguments)} exited {result.returncode}: "
                 f"{result.stderr.strip()}")


def object_tables(text):
    """Each object's table from a formation's CSV: its header without the object column."""
    lines = text.splitlines(keepends=True)
    header = lines[0]
    if not header.startswith("object,"):
        sys.exit(f"formation_runs: the header {header!r} has no object column")
    tables = {}
    for line in lines[1:]:
        number, row = line.split(",", 1)
        tables.setdefault(int(number), [header[len("object,"):]]).append(row)
    return {number: "".join(rows) for number, rows in tables.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("mvxhost", nargs="+")
    parser.add_argument("--module", required=True)
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for formation, arguments, objects in FORMATIONS:
            run(args.mvxhost, args.module, arguments + [
                "--csv", str(folder / "all.csv"), "--csv-detail", str(folder / "all.detail.csv"),
                "--save", str(folder / "all.rec")])
            plain = object_tables((folder / "all.csv").read_text())
            detailed = object_tables((folder / "all.detail.csv").read_text())
            if sorted(plain) != list(range(1, len(objects) + 1)):
                failures.append(f"{formation}: the CSV holds objects {sorted(plain)}")
                continue
            for number, own in enumerate(objects, start=1):
                run(args.mvxhost, args.module, own + [
                    "--csv", str(folder / "one.csv"), "--csv-detail",
                    str(folder / "one.detail.csv"), "--save", str(folder / "one.rec")])
                checks = [("CSV", plain[number], (folder / "one.csv").read_text()),
                          ("detailed CSV", detailed[number],
                           (folder / "one.detail.csv").read_text()),
                          ("record", (folder / f"all-{number}.rec").read_bytes(),
                           (folder / "one.rec").read_bytes())]
                for what, got, wanted in checks:
                    if got != wanted:
                        failures.append(f"{formation}: object {number}'s {what} differs from "
                                        f"its own run ({' '.join(own)})")
            for path in folder.iterdir():
                path.unlink()
    for failure in failures:
        print(f"formation_runs: {failure}", file=sys.stderr)
    if failures:
        sys.exit(1)
    print(f"formation_runs: every object of {len(FORMATIONS)} formations runs as its own run")


if __name__ == "__main__":
    main()
