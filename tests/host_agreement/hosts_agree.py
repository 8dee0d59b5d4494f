#!/usr/bin/env python3
"""The two hosts of the real module give the same bytes: the Linux mvxhost and mvxhost.exe under
Wine run the same commands on the same module, each in a scratch folder of its own, and must
exit alike, print the same text and leave the same files, byte for byte.

Usage: hosts_agree.py --linux COMMAND --wine COMMAND --exe MVXHOST_EXE --module MVX
                      [--faulty MVX] [--cases FILE] [--jobs N]

--linux runs the Linux mvxhost and --wine runs Wine (the windows build's tools/run-mvxhost and
tools/run-wine). Without --cases the commands are this file's own: validate, info on default,
changed and refused settings and records, and runs that write every kind of output file with
actions and controls. --cases FILE takes a JSON list of {"name": TEXT, "args": [WORD, ...]}
instead (the browser tests' random scenarios). Prints one line per command and a closing
"N agree, N differ"; exits 1 when any differs, and 77, with Wine's reason, where Wine does not run.
"""

import argparse
import contextlib
import json
import os
import selectors
import shlex
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TESTS = ROOT / "tools/mvxhost/tests"
LINUX = "the Linux mvxhost"
WINE = "mvxhost.exe under Wine"

# A stored record in hexadecimal whose flags word is 3, and one a byte short.
RECORD_HEX = "00c8000000c8000000320000000000000005000000f40100000300000000000000b400000000000000"
SHORT_RECORD_HEX = RECORD_HEX[:-2]

# Each command as typed after "mvxhost", with {module}, {faulty} and {tests} for the built module,
# the module with planted faults and mvxhost's test files. Output files go into the current
# folder, by relative names, so that both hosts print the same names.
COMMANDS = [
    ("validate", "validate {module}"),
    ("validate on planted faults", "validate {faulty}"),
    ("help", "help"),
    ("info on the default settings", "info {module}"),
    ("info on changed settings",
     "info {module} --set angularVelocity=-150 --set spiralVelocity=20 --set maxSpiralRadius=150"
     " --fps 50"),
    ("info on settings the sheet would not offer",
     "info {module} --set radius=-1 --set angularVelocity=36000 --set onCompletion=7"
     " --set minSpiralRadius=300 --set maxSpiralRadius=100"),
    ("info on a stored record", "info {module} --record {tests}/records/flags-3.rec"),
    ("info on a stored record and settings",
     "info {module} --record {tests}/records/flags-3.rec --set moveAtStart=on --set radius=120"),
    ("info on a stored record in hexadecimal", f"info {{module}} --record-hex {RECORD_HEX}"),
    ("info --want-turn", "info {module} --want-turn 7 --fps 30"),
    ("info refuses an unknown setting", "info {module} --set speed=3"),
    ("info refuses a malformed value", "info {module} --set radius=12x"),
    ("info refuses a record of 40 bytes",
     "info {module} --record {tests}/records/short-40-bytes.rec"),
    ("info refuses a record of version 1", "info {module} --record {tests}/records/version-1.rec"),
    ("info refuses a record of 40 bytes in hexadecimal",
     f"info {{module}} --record-hex {SHORT_RECORD_HEX}"),
    ("run on the default settings", "run {module} --steps 101 --csv run.csv"),
    ("run with the CSV on standard output",
     "run {module} --steps 50 --csv - --set radius=20000 --action setRadius:100@2"
     " --action 9999:0@3"),
    ("run a spiral into every output file",
     "run {module} --set spiralVelocity=100 --set onCompletion=reverse-spiral --steps 600"
     " --csv run.csv --csv-detail detail.csv --svg run.svg --save run.rec"),
    ("run with actions and controls",
     "run {module} --steps 400 --csv run.csv --csv-detail detail.csv --svg run.svg --save run.rec"
     " --action setRadius:60@20 --action 2349:120@50 --action getAngle@60 --action stop@70"
     " --action start@90 --action setPosition:300:300@100 --action reverse@150"
     " --action setSpeed:-300@200 --action getSpeed@200 --action setXPosition:-40@250"
     " --action setYPosition:77@260 --action reset@300 --action setCentreY:-1000000@330"
     " --action setAngularVelocity:13@340 --action 2357@341 --action 9999:123456789@350"),
    ("run from a stored record, saved again",
     "run {module} --record {tests}/records/flags-3.rec --set radius=4294967295 --set centreX=-1"
     " --steps 100 --csv run.csv --save again.rec"),
    ("run a scenario file",
     "run {module} --scenario {tests}/scenarios/stop-start-move.txt --csv run.csv"),
    ("run fast turns in an inverted band",
     "run {module} --set angularVelocity=16000 --set minSpiralRadius=300 --set maxSpiralRadius=100"
     " --set spiralVelocity=7 --set onCompletion=reverse-movement --steps 1000"
     " --csv-detail detail.csv --svg run.svg"),
    ("run a million steps",
     "run {module} --set spiralVelocity=1 --set angularVelocity=13"
     " --set onCompletion=reverse-spiral --set maxSpiralRadius=16000 --steps 1000000"
     " --csv run.csv --svg run.svg"),
    ("run refuses an event after the last step",
     "run {module} --steps 5 --action stop@6 --csv run.csv"),
    ("run refuses an unknown action name", "run {module} --action setRadios:1@1"),
]

# What each CSV column of a position comes from: the module's x = centreX + radius·cos(angle) and
# y = centreY - radius·sin(angle), each truncated to a pixel, so that a last-bit difference of the
# C libraries' cos or sin flips a pixel by one.
POSITION_CALLS = {"x": "cos", "y": "sin"}


class Outcome:
    def __init__(self, exit_code, stdout, stderr, files):
        self.exit_code = exit_code
        self.stdout = stdout
        self.stderr = stderr
        self.files = files


def as_text(data):
    # mvxhost.exe's C runtime writes standard output and error in text mode, which under Wine
    # ends each line with CRLF (the CSV on standard output is written in binary mode, with LF), and
    # the Linux mvxhost writes LF: the printed text is compared with its line ends made alike, the
    # output files byte for byte.
    return data.replace(b"\r\n", b"\n").decode("utf-8", "replace")


def run(command, words, folder):
    result = subprocess.run([*command, *words], cwd=folder, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, check=False)
    files = {path.name: path.read_bytes() for path in sorted(Path(folder).iterdir())}
    return Outcome(result.returncode, as_text(result.stdout), as_text(result.stderr), files)


def is_csv(text):
    return text.startswith("step,x,y,")


def csv_difference(what, linux, wine):
    """Where two CSV tables of a run part: the step, the column and, for a position, the call of
    the C library it comes from."""
    linux_rows, wine_rows = linux.splitlines(), wine.splitlines()
    if linux_rows[:1] != wine_rows[:1]:
        return (f"{what}: the headers differ: {linux_rows[:1]} from {LINUX}, {wine_rows[:1]} "
                f"from {WINE}")
    if len(linux_rows) != len(wine_rows):
        return (f"{what}: {len(linux_rows) - 1} steps from {LINUX}, {len(wine_rows) - 1} from "
                f"{WINE}")
    columns = linux_rows[0].split(",")
    differing = [index for index in range(1, len(linux_rows))
                 if linux_rows[index] != wine_rows[index]]
    first = differing[0]
    linux_cells, wine_cells = linux_rows[first].split(","), wine_rows[first].split(",")
    parts = []
    for column, linux_cell, wine_cell in zip(columns, linux_cells, wine_cells):
        if linux_cell == wine_cell:
            continue
        part = f"{column} is {linux_cell} from {LINUX} and {wine_cell} from {WINE}"
        call = POSITION_CALLS.get(column)
        if call:
            try:
                apart = abs(int(linux_cell) - int(wine_cell))
            except ValueError:
                apart = None
            if apart == 1:
                part += (f": the two C libraries' {call} differ in the last bit there "
                         f"({column} comes from {call})")
            else:
                part += f": more than a last bit of {call} can change ({column} comes from {call})"
        parts.append(part)
    step = linux_cells[0]
    more = f"; {len(differing)} steps differ in all" if len(differing) > 1 else ""
    return f"{what}: step {step}: " + "; ".join(parts) + more


def text_difference(what, linux, wine):
    if is_csv(linux) and is_csv(wine):
        return csv_difference(what, linux, wine)
    linux_lines, wine_lines = linux.splitlines(), wine.splitlines()
    for number, (linux_line, wine_line) in enumerate(zip(linux_lines, wine_lines), start=1):
        if linux_line != wine_line:
            return (f"{what}: line {number} is {linux_line[:160]!r} from {LINUX}, "
                    f"{wine_line[:160]!r} from {WINE}")
    return f"{what}: {len(linux_lines)} lines from {LINUX}, {len(wine_lines)} from {WINE}"


def file_difference(name, linux, wine):
    try:
        return text_difference(name, linux.decode("utf-8"), wine.decode("utf-8"))
    except UnicodeDecodeError:
        pass
    for offset, (linux_byte, wine_byte) in enumerate(zip(linux, wine)):
        if linux_byte != wine_byte:
            return (f"{name}: byte {offset} is {linux_byte:#04x} from {LINUX}, {wine_byte:#04x} "
                    f"from {WINE}")
    return f"{name}: {len(linux)} bytes from {LINUX}, {len(wine)} from {WINE}"


def differences(linux, wine):
    problems = []
    if linux.exit_code != wine.exit_code:
        problems.append(f"exit code {linux.exit_code} from {LINUX}, {wine.exit_code} from {WINE}")
    for stream in ("stdout", "stderr"):
        linux_text, wine_text = getattr(linux, stream), getattr(wine, stream)
        if linux_text != wine_text:
            problems.append(text_difference(f"standard {stream[3:]}", linux_text, wine_text))
    for name in sorted(set(linux.files) | set(wine.files)):
        if name not in wine.files:
            problems.append(f"{name}: written by {LINUX} alone")
        elif name not in linux.files:
            problems.append(f"{name}: written by {WINE} alone")
        elif linux.files[name] != wine.files[name]:
            problems.append(file_difference(name, linux.files[name], wine.files[name]))
    return problems


# How long a new Wine session may take to start on a loaded machine.
SESSION_START_SECONDS = 300


@contextlib.contextmanager
def wine_session(wine):
    """A Wine session held open by a quiet cmd while the commands run. Wine starts a session's own
    programs (wineboot, services, explorer and more) with the first program of the session, which
    they share standard error with, and ends the session with the last one; so commands run one
    after another would start sessions anew, and Wine's message of a fault in one of its own
    programs on a loaded machine would read as mvxhost.exe's. Held, the session starts once,
    before the commands, and says nothing into theirs."""
    holder = subprocess.Popen([wine, "cmd"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL)
    try:
        marker = b"wine-session-held"
        holder.stdin.write(b"echo " + marker + b"\r\n")
        holder.stdin.flush()
        # cmd answers once the session's own programs have started.
        told = b""
        deadline = time.monotonic() + SESSION_START_SECONDS
        with selectors.DefaultSelector() as selector:
            selector.register(holder.stdout, selectors.EVENT_READ)
            while not any(line.rstrip().endswith(marker) for line in told.splitlines()):
                left = deadline - time.monotonic()
                if left <= 0 or not selector.select(left):
                    raise RuntimeError(f"Wine's cmd did not answer in {SESSION_START_SECONDS} s")
                chunk = os.read(holder.stdout.fileno(), 4096)
                if not chunk:
                    raise RuntimeError(f"Wine's cmd ended before it answered: {told!r}")
                told += chunk
        yield
    finally:
        # At the end of its input cmd ends, and with it the session once the commands' are done.
        try:
            holder.communicate(timeout=SESSION_START_SECONDS)
        except subprocess.TimeoutExpired:
            holder.kill()
            holder.communicate()


def own_commands(args):
    places = {"module": args.module, "faulty": args.faulty, "tests": str(TESTS)}
    return [(name, [word.format(**places) for word in shlex.split(line)])
            for name, line in COMMANDS]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--linux", required=True, help="the command that runs the Linux mvxhost")
    parser.add_argument("--wine", required=True, help="the command that runs Wine")
    parser.add_argument("--exe", required=True, help="mvxhost.exe")
    parser.add_argument("--module", required=True)
    parser.add_argument("--faulty", help="the module with planted faults")
    parser.add_argument("--cases", help="a JSON list of {name, args} to run instead")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = parser.parse_args()

    # Where Wine does not run, its launcher says why; this check is then skipped, not passed.
    probe = subprocess.run([args.wine, "--version"], stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True, check=False)
    if probe.returncode == 77:
        print(probe.stdout.strip())
        return 77
    for path in (args.exe, args.module, *([args.faulty] if args.faulty and not args.cases else [])):
        if not os.path.exists(path):
            print(f"hosts agree: {path} is missing: build the windows preset first",
                  file=sys.stderr)
            return 2
    if args.cases:
        cases = [(case["name"], case["args"]) for case in json.loads(Path(args.cases).read_text())]
    elif args.faulty:
        cases = own_commands(args)
    else:
        parser.error("--faulty is needed for this file's own commands")
    hosts = [[os.path.abspath(args.linux)], [os.path.abspath(args.wine), os.path.abspath(args.exe)]]

    with tempfile.TemporaryDirectory(prefix="hosts-agree.") as scratch:
        def run_case(index):
            name, words = cases[index]
            outcomes = []
            for host, command in enumerate(hosts):
                folder = Path(scratch) / f"{index}-{host}"
                folder.mkdir()
                outcomes.append(run(command, words, folder))
            return differences(*outcomes)

        with wine_session(args.wine), ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(run_case, range(len(cases))))

    differing = 0
    for (name, words), problems in zip(cases, results):
        if problems:
            differing += 1
            print(f"DIFFER - {name}: mvxhost {shlex.join(words)}")
            for problem in problems:
                print(f"    {problem}")
        else:
            print(f"agree - {name}")
    print(f"{len(cases) - differing} agree, {differing} differ: {LINUX} and {WINE}")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
