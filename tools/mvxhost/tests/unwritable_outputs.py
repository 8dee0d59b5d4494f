#!/usr/bin/env python3
"""An output that cannot be written fails the run: one error line naming it and why, exit
status 2, and no file that looks complete. Each output kind in turn into a missing folder, onto
a full disk (/dev/full), and the CSV onto a closed standard output; the other outputs named
with it are not left behind, a file that was there already is left as it was, and no temporary
file remains.

Usage: unwritable_outputs.py MVXHOST... --module MODULE
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

OUTPUTS = ("--csv", "--csv-detail", "--svg", "--save")


def close_stdout():
    """In the child, before mvxhost starts: its standard output closed."""
    os.close(1)


def check(command, folder, failing, stdout_closed=False):
    """Runs with every output: `failing` (option, path) cannot be written; the others go into
    `folder`, each holding an older file that must survive."""
    words, kept = [], {}
    for option in OUTPUTS:
        if option == failing[0]:
            words += [option, failing[1]]
            continue
        path = folder / f"out{option}"
        path.write_text("older\n")
        kept[path] = "older\n"
        words += [option, str(path)]
    result = subprocess.run(command + ["--steps", "20000", "--action", "stop@10"] + words,
                            stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL if not stdout_closed else None,
                            stderr=subprocess.PIPE, text=True,
                            preexec_fn=close_stdout if stdout_closed else None)
    problems = []
    lines = result.stderr.splitlines()
    if result.returncode != 2:
        problems.append(f"exit status {result.returncode}, not 2")
    if len(lines) != 1 or not re.fullmatch(r"mvxhost: error: cannot write .+", lines[0]):
        problems.append(f"not one error line naming the output: {result.stderr!r}")
    for path, text in kept.items():
        if path.read_text() != text:
            problems.append(f"{path.name} was changed")
    leftovers = sorted(p.name for p in folder.iterdir() if p.name.endswith(".mvxhost-partial"))
    if leftovers:
        problems.append(f"left {', '.join(leftovers)}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("mvxhost", nargs="+")
    parser.add_argument("--module", required=True)
    args = parser.parse_args()
    command = args.mvxhost + ["run", args.module]
    cases = []
    for option in OUTPUTS:
        cases.append((f"{option} into a missing folder", (option, "no-such-folder/out"), False))
        cases.append((f"{option} onto a full disk", (option, "/dev/full"), False))
    cases.append(("--csv onto a closed standard output", ("--csv", "-"), True))
    cases.append(("--csv-detail onto a closed standard output", ("--csv-detail", "-"), True))
    failed = 0
    for name, (option, target), closed in cases:
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            if target.startswith("no-such-folder"):
                target = str(folder / target)
            problems = check(command, folder, (option, target), closed)
        print(f"{'ok  ' if not problems else 'FAIL'} {name}"
              + "".join(f"\n       {problem}" for problem in problems))
        failed += 1 if problems else 0
    if failed:
        sys.exit(f"unwritable_outputs: {failed} of {len(cases)} cases failed")


if __name__ == "__main__":
    main()
