#!/usr/bin/env python3
"""The run's CSV, detailed CSV and picture, byte for byte, for the table of runs in
golden_runs/runs.txt: each output's SHA-256 against golden_runs/outputs.sha256, which holds what
mvxhost wrote for them when the outputs were last accepted.

Usage: golden_runs.py MVXHOST... --module MODULE [--capture]

MVXHOST is the command that runs mvxhost (the Linux program, or wine and mvxhost.exe). With
--capture, the digests are written instead of compared: only when an output is meant to change.
"""

import argparse
import hashlib
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
TABLE = HERE / "golden_runs/runs.txt"
DIGESTS = HERE / "golden_runs/outputs.sha256"
OUTPUTS = (("csv", "--csv"), ("detail.csv", "--csv-detail"), ("svg", "--svg"))


def runs():
    for line in TABLE.read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            name, arguments = (part.strip() for part in line.split("|", 1))
            yield name, shlex.split(arguments.replace("@TESTS@", str(HERE)))


def digests(command, module, folder):
    found = {}
    for name, arguments in runs():
        files = {suffix: folder / f"{name}.{suffix}" for suffix, _ in OUTPUTS}
        words = [word for suffix, option in OUTPUTS for word in (option, str(files[suffix]))]
        result = subprocess.run(command + ["run", module] + arguments + words,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            sys.exit(f"golden_runs: {name} exited {result.returncode}: {result.stderr.strip()}")
        for suffix, path in files.items():
            found[f"{name}.{suffix}"] = hashlib.sha256(path.read_bytes()).hexdigest()
            path.unlink()
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("mvxhost", nargs="+")
    parser.add_argument("--module", required=True)
    parser.add_argument("--capture", action="store_true")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        found = digests(args.mvxhost, args.module, Path(folder))
    if args.capture:
        DIGESTS.write_text("".join(f"{digest}  {name}\n" for name, digest in found.items()))
        print(f"golden_runs: wrote {len(found)} digests to {DIGESTS}")
        return
    expected = {}
    for line in DIGESTS.read_text().splitlines():
        digest, name = line.split(maxsplit=1)
        expected[name] = digest
    differ = [name for name in found if expected.get(name) != found[name]]
    missing = [name for name in expected if name not in found]
    for name in differ:
        print(f"golden_runs: {name} differs from its golden output", file=sys.stderr)
    for name in missing:
        print(f"golden_runs: {name} has a golden output but no run in {TABLE.name}",
              file=sys.stderr)
    if differ or missing:
        sys.exit(1)
    runs = len(found) // len(OUTPUTS)
    print(f"golden_runs: all {len(found)} outputs of {runs} runs are as golden")


if __name__ == "__main__":
    main()
