#!/usr/bin/env python3
"""Runs every command that the authors' guide shows beside a claim and compares its output with
the guide's words, so that no worked number in the guide can drift from what the module does.

Usage: guide_claims.py [--guide FILE] [--mvxhost COMMAND] [--module MVX]

The guide gives a claim's evidence in one of two forms, both made of command lines (starting with
`mvxhost `) each followed by the lines its output must show:

- shown to the reader, as an indented code block:

      mvxhost run orvant-circular.mvx --set spiralVelocity=20 --steps 300
      300 steps ... stopped at step 250 (50, 190) at 4.17 seconds

- kept in the source only, as an HTML comment whose first line is `<!-- check` and whose last
  line is `-->`.

A shown line must appear within one line of the output (standard output and standard error),
its pieces around each `...` in that order; a number is matched whole, so 25 does not match 250.
A comment right after a shown block, with no prose between, belongs to the same check: it holds
what the reader need not see. The shown lines of a command match output lines in their order.
`(exit N)` asks for that exit code (0 otherwise); `N lines: TEXT` asks that exactly N output
lines show TEXT, and `(not) TEXT` that none does (for the guide's "not (150, 200)").

A shown line of `mvxhost run` that names a step with a position, "stopped at step 51 (50, 199)",
must name the row of that step in the same run's CSV: the command runs again with `--csv -`,
and row 51 must be (50, 199). "At step N" means the same thing wherever it is written.

Every number in the guide's prose must be backed: the prose since the last heading, check or
exemption belongs to the check that follows it, and each number in it must appear in that
check's commands or shown lines (a number may drop its sign). Prose that no command can show
ends with `<!-- unchecked: WHY -->` instead, and its numbers are not checked.

Each check runs in a scratch folder of its own, so the files a command writes (`--svg
default.svg`, `--save mine.rec`) land there and the next command of the same check can read them;
`orvant-circular.mvx` stands for the module, and the records in INPUT_FILES are there too. The
commands run on the Linux mvxhost (by default the windows build's launcher of it).
"""

import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from mvxhost_hosts import ROOT, add_mvxhost_arguments, missing_build  # noqa: E402

# Records the guide's commands may read, as a tool other than the host's editor would write them.
INPUT_FILES = {
    "flags-3.rec": ROOT / "tools/mvxhost/tests/records/flags-3.rec",
    "short-40-bytes.rec": ROOT / "tools/mvxhost/tests/records/short-40-bytes.rec",
}
# A number as prose writes it (18,000 for 18000) and as mvxhost writes it (CSV rows: 51,150,199).
PROSE_NUMBER = re.compile(
    r"(?<![\w.])(?:[-\u2212](?=\d))?\d+(?:,\d{3}(?!\d))*(?:\.\d+)?(?!\w|\.\d)")
OUTPUT_NUMBER = re.compile(r"(?<![\w.])(?:-(?=\d))?\d+(?:\.\d+)?(?!\w|\.\d)")
LINK_TARGET = re.compile(r"\]\([^)]*\)")
COUNTED = re.compile(r"^(?P<count>\d+) lines: (?P<text>.+)$")
ABSENT = re.compile(r"^\(not\) (?P<text>.+)$")
EXIT = re.compile(r"^\(exit (?P<code>\d+)\)$")
# A step named with a position, as a run's summary and the guide write it.
STEP_AT = re.compile(r"(?<!\w)step (?P<step>\d+) \((?P<x>-?\d+), (?P<y>-?\d+)\)")
# Options of run that write a table; the CSV run takes their place with its own.
TABLE_OPTIONS = {"--csv", "--csv-detail"}


class GuideError(Exception):
    pass


def numbers(text):
    """The numbers prose states, with one minus sign and no thousands commas."""
    return [found.replace("\u2212", "-").replace(",", "") for found in PROSE_NUMBER.findall(text)]


def output_numbers(text):
    """The numbers of a command or of the lines it shows."""
    return OUTPUT_NUMBER.findall(text)


class Command:
    def __init__(self, line_number, text):
        self.line_number = line_number
        self.text = text
        self.expected = []  # (line number, shown text)


class Check:
    def __init__(self, line_number):
        self.line_number = line_number
        self.commands = []
        self.prose = []  # (line number, text) of the prose it backs

    def words(self):
        lines = [command.text for command in self.commands]
        lines += [shown for command in self.commands for _, shown in command.expected]
        return lines


def add_line(check, line_number, text):
    if text.startswith("mvxhost "):
        check.commands.append(Command(line_number, text))
    elif not check.commands:
        raise GuideError(f"line {line_number}: a check starts with a mvxhost command")
    elif text:
        check.commands[-1].expected.append((line_number, text))


def parse_guide(text):
    """The guide's checks, each with the prose it backs; raises GuideError on prose whose numbers
    no check backs."""
    lines = text.splitlines()
    checks = []
    prose = []
    problems = []

    boundary_is_check = False

    def close(check):
        # A check right after another, with no prose between, adds to it: a shown block and the
        # comment after it that holds what a reader need not see.
        nonlocal prose, boundary_is_check
        if boundary_is_check and checks and not any(line.strip() for _, line in prose):
            checks[-1].commands += check.commands
        else:
            check.prose = prose
            checks.append(check)
        prose = []
        boundary_is_check = True

    def unbacked():
        for number, line in prose:
            if numbers(LINK_TARGET.sub("]", line)):
                problems.append(f"line {number}: numbers with no check after them before the "
                                f"next heading: {line.strip()[:100]!r}")

    index = 0
    in_code = False
    while index < len(lines):
        line = lines[index]
        number = index + 1
        previous_blank = index == 0 or lines[index - 1].strip() == ""
        indent = len(line) - len(line.lstrip(" "))
        if indent >= 4 and previous_blank and line.lstrip(" ").startswith("mvxhost "):
            # An indented code block: at the top level, or (indented further) in a list item.
            check = Check(number)
            block = " " * indent
            while index < len(lines) and (lines[index].startswith(block)
                                          or (lines[index].strip() == "" and index + 1 < len(lines)
                                              and lines[index + 1].startswith(block))):
                add_line(check, index + 1, lines[index][indent:].rstrip())
                index += 1
            close(check)
            continue
        if line.strip() == "<!-- check":
            check = Check(number)
            index += 1
            while index < len(lines) and lines[index].strip() != "-->":
                add_line(check, index + 1, lines[index].strip())
                index += 1
            if index == len(lines):
                raise GuideError(f"line {number}: a check comment has no closing -->")
            if not check.commands:
                raise GuideError(f"line {number}: a check comment holds no command")
            close(check)
            index += 1
            continue
        if line.strip().startswith("<!-- unchecked"):
            comment = line
            while "-->" not in comment and index + 1 < len(lines):
                index += 1
                comment += " " + lines[index].strip()
            reason = re.match(r"\s*<!-- unchecked:\s*(.*?)\s*-->", comment)
            if not reason or not reason.group(1):
                raise GuideError(f"line {number}: an unchecked comment says why: "
                                 "<!-- unchecked: WHY -->")
            prose = []
            boundary_is_check = False
            index += 1
            continue
        if indent >= 4 and previous_blank:
            in_code = True
        elif line.strip() == "":
            in_code = False
        if line.startswith("#"):
            unbacked()
            prose = []
            boundary_is_check = False
        elif not in_code:
            prose.append((number, line))
        index += 1
    unbacked()
    for check in checks:
        backed = set(output_numbers("\n".join(check.words())))
        for line_number, line in check.prose:
            for found in numbers(LINK_TARGET.sub("]", line)):
                if found not in backed and "-" + found not in backed:
                    problems.append(f"line {line_number}: {found} is in none of the lines of the "
                                    f"check at line {check.line_number}: {line.strip()[:100]!r}")
    if problems:
        raise GuideError("\n".join(problems))
    return checks


def piece_pattern(piece):
    """A piece of a shown line as a pattern that matches numbers whole."""
    pattern = re.escape(piece)
    if piece[:1].isalnum():
        pattern = r"(?<![\w.])" + pattern if piece[0].isdigit() else r"(?<!\w)" + pattern
    if piece[-1:].isalnum():
        pattern += r"(?!\w|\.\d)"
    return pattern


def shown_pattern(shown):
    pieces = [piece.strip() for piece in shown.split("...")]
    return re.compile(".*?".join(piece_pattern(piece) for piece in pieces if piece))


def run_command(command, scratch, args):
    words = shlex.split(command.text)
    if any("guide/" in word for word in words):
        return None, "writes into guide/: the guide's commands write into the current folder"
    words = [args.module if word == "orvant-circular.mvx" else word for word in words[1:]]
    result = subprocess.run([args.mvxhost, *words], cwd=scratch, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, check=False)
    return result, None


def csv_rows(command, scratch, args):
    """{step: (x, y)} of the run's CSV, from the command run again with --csv -."""
    words = shlex.split(command.text)[1:]
    kept = []
    index = 0
    while index < len(words):
        if words[index] in TABLE_OPTIONS:
            index += 2
            continue
        kept.append(args.module if words[index] == "orvant-circular.mvx" else words[index])
        index += 1
    result = subprocess.run([args.mvxhost, *kept, "--csv", "-"], cwd=scratch,
                            stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, check=False)
    rows = {}
    for line in result.stdout.splitlines()[1:]:
        fields = line.split(",")
        if len(fields) >= 3:
            rows[int(fields[0])] = (int(fields[1]), int(fields[2]))
    return rows


def step_disagreements(command, scratch, args):
    """The problems of the steps with a position that the command's shown lines name, each
    against the row of its step in the same run's CSV."""
    if not command.text.startswith("mvxhost run "):
        return []
    named = [(line_number, found) for line_number, shown in command.expected
             if not ABSENT.match(shown) for found in STEP_AT.finditer(shown)]
    if not named:
        return []
    rows = csv_rows(command, scratch, args)
    problems = []
    for line_number, found in named:
        step = int(found["step"])
        claimed = (int(found["x"]), int(found["y"]))
        if rows.get(step) != claimed:
            row = rows.get(step)
            actual = f"({row[0]}, {row[1]})" if row else "not in the run"
            problems.append(f"line {line_number}: {found.group(0)!r} names the CSV row {step}, "
                            f"which is {actual}")
    return problems


def verify(check, args):
    """The problems of one check: each command run in a scratch folder of the check's own."""
    problems = []
    with tempfile.TemporaryDirectory(prefix="guide-claims.") as scratch:
        for name, path in INPUT_FILES.items():
            shutil.copyfile(path, os.path.join(scratch, name))
        for command in check.commands:
            result, refused = run_command(command, scratch, args)
            where = f"line {command.line_number}: {command.text[:160]}"
            if refused:
                problems.append(f"{where}\n    {refused}")
                continue
            output = result.stdout.splitlines()
            exit_code = 0
            position = 0
            for line_number, shown in command.expected:
                exit_found = EXIT.match(shown)
                if exit_found:
                    exit_code = int(exit_found["code"])
                    continue
                absent = ABSENT.match(shown)
                if absent:
                    pattern = shown_pattern(absent["text"])
                    if any(pattern.search(line) for line in output):
                        problems.append(f"{where}\n    line {line_number}: the output shows "
                                        f"{absent['text']!r}, which the guide says it does not")
                    continue
                counted = COUNTED.match(shown)
                if counted:
                    pattern = shown_pattern(counted["text"])
                    count = sum(1 for line in output if pattern.search(line))
                    if count != int(counted["count"]):
                        problems.append(f"{where}\n    line {line_number}: {count} lines show "
                                        f"{counted['text']!r}, the guide says {counted['count']}")
                    continue
                pattern = shown_pattern(shown)
                found = next((i for i in range(position, len(output))
                              if pattern.search(output[i])), None)
                if found is None:
                    problems.append(f"{where}\n    line {line_number}: the output does not show "
                                    f"{shown!r}\n    output: "
                                    + "\n            ".join(line[:200] for line in output[:40]))
                else:
                    position = found
            for problem in step_disagreements(command, scratch, args):
                problems.append(f"{where}\n    {problem}")
            if result.returncode != exit_code:
                problems.append(f"{where}\n    exit code {result.returncode}, expected "
                                f"{exit_code}: {result.stdout.strip()[-300:]}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--guide", default=str(ROOT / "docs/guide.md"))
    add_mvxhost_arguments(parser)
    parser.add_argument("--jobs", type=int, default=6)
    args = parser.parse_args()
    missing = missing_build(args, "guide claims")
    if missing:
        print(missing, file=sys.stderr)
        return 2
    args.module = os.path.abspath(args.module)
    args.mvxhost = os.path.abspath(args.mvxhost)
    guide = Path(args.guide)
    try:
        checks = parse_guide(guide.read_text(encoding="utf-8"))
    except GuideError as error:
        print(f"FAIL {guide}:\n{error}")
        return 1
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda check: verify(check, args), checks))
    failed = [problems for problems in results if problems]
    for problems in failed:
        for problem in problems:
            print(f"FAIL {problem}")
    commands = sum(len(check.commands) for check in checks)
    print(f"{len(checks) - len(failed)} passed, {len(failed)} failed: checks of the guide's "
          f"claims ({commands} commands)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
