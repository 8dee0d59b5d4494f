#!/usr/bin/env python3
"""Redraws every picture of the authors' guide from the mvxhost command written beside it and
compares it with the committed picture, so that the guide cannot drift from the module.

Usage: guide_pictures.py [--update] [--guide FILE] [--mvxhost COMMAND] [--module MVX]

The guide writes each picture's command as an author types it in the unpacked download, on a
line of its own in an indented code block, writing the picture into the current folder:

    mvxhost run orvant-circular.mvx OPTIONS... --svg NAME.svg

shows the committed picture with ![...](guide/NAME.svg), and between the two a link that opens
the same settings in the preview page, [...](preview.html?NAME=VALUE&...&steps=N), with the
--set names, the steps and any actions=CODE:PARAM@STEP,... . Each command runs on the Linux
mvxhost into a scratch folder; a picture that differs from what its command draws, a picture
with no command, a command whose picture the guide does not show and a link that opens other
settings than the command's each fail and are named. With --update the pictures are written
into docs/guide/ instead. Defaults: docs/guide.md, the windows build's launcher of the Linux
mvxhost and its orvant-circular.mvx.
"""

import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path
from urllib.parse import parse_qsl

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import release_contents  # noqa: E402
from mvxhost_hosts import add_mvxhost_arguments, missing_build  # noqa: E402

ROOT = release_contents.ROOT
COMMAND = re.compile(
    r"^ {4}mvxhost run orvant-circular\.mvx (?P<options>.*?) --svg (?P<picture>[\w-]+\.svg)$")
PREVIEW_LINK = re.compile(r"\]\(preview\.html\?(?P<query>[^)\s]*)\)")
# A picture's command draws the picture and nothing else, from the settings it names.
REFUSED_OPTIONS = {"--svg", "--csv", "--save", "--record"}


class GuideError(Exception):
    pass


def preview_settings(options):
    """The query a preview link of these mvxhost run options carries, as a dict."""
    expected = {}
    actions = []
    for option, value in zip(options[::2], options[1::2]):
        if option == "--set":
            name, _, setting = value.partition("=")
            expected[name] = setting
        elif option == "--steps":
            expected["steps"] = value
        elif option == "--action":
            actions.append(value)
    if actions:
        expected["actions"] = ",".join(actions)
    return expected


def guide_commands(guide_text, shown):
    """{picture: mvxhost run options} for every picture the guide shows, each with a preview
    link of the same settings between the picture and its command."""
    commands = {}
    lines = guide_text.splitlines()
    command_lines = {}
    for number, line in enumerate(lines, start=1):
        found = COMMAND.match(line)
        if not found:
            if re.match(r"^ {4}mvxhost run .*--svg", line):
                raise GuideError(f"line {number}: a picture's command must read "
                                 "\"mvxhost run orvant-circular.mvx OPTIONS --svg NAME.svg\"")
            continue
        picture = "guide/" + found["picture"]
        options = shlex.split(found["options"])
        refused = sorted(REFUSED_OPTIONS.intersection(options))
        if refused:
            raise GuideError(f"line {number}: the command of {picture} uses {', '.join(refused)}")
        if picture in commands:
            raise GuideError(f"line {number}: {picture} has a second command")
        commands[picture] = options
        command_lines[picture] = number
    shown = set(shown)
    problems = [f"{picture} is shown but has no command"
                for picture in sorted(shown - set(commands))]
    problems += [f"{picture} has a command but is not shown"
                 for picture in sorted(set(commands) - shown)]
    for picture in sorted(shown & set(commands)):
        image = next(number for number, line in enumerate(lines, start=1)
                     if f"]({picture})" in line)
        first, last = sorted((image, command_lines[picture]))
        links = [found["query"] for line in lines[first - 1:last]
                 for found in PREVIEW_LINK.finditer(line)]
        if not links:
            problems.append(f"{picture} has no preview.html link between the picture and its "
                            "command")
            continue
        opened = dict(parse_qsl(links[0], keep_blank_values=True))
        if opened != preview_settings(commands[picture]):
            problems.append(f"{picture}: its preview link opens {opened}, its command runs "
                            f"{preview_settings(commands[picture])}")
    if problems:
        raise GuideError("; ".join(problems))
    return commands


def draw(options, output, args):
    result = subprocess.run([args.mvxhost, "run", args.module, *options, "--svg", output],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            check=False)
    if result.returncode != 0 or not os.path.exists(output):
        raise GuideError(f"mvxhost run {' '.join(options)} failed ({result.returncode}): "
                         f"{result.stdout.strip()}")


def first_difference(drawn, committed):
    drawn_lines, committed_lines = drawn.splitlines(), committed.splitlines()
    for number, (new, old) in enumerate(zip(drawn_lines, committed_lines), start=1):
        if new != old:
            return f"line {number} is now {new[:120]!r}, committed {old[:120]!r}"
    return f"the drawing has {len(drawn_lines)} lines, the committed picture {len(committed_lines)}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--update", action="store_true", help="write the pictures into the guide")
    parser.add_argument("--guide", default=str(ROOT / "docs/guide.md"))
    add_mvxhost_arguments(parser)
    args = parser.parse_args()

    missing = missing_build(args, "guide pictures")
    if missing:
        print(missing, file=sys.stderr)
        return 2
    guide = Path(args.guide)
    try:
        text = guide.read_text(encoding="utf-8")
        commands = guide_commands(text, release_contents.guide_pictures(text))
        differing = []
        with tempfile.TemporaryDirectory(prefix="guide-pictures.") as scratch:
            for picture, options in sorted(commands.items()):
                output = os.path.join(scratch, os.path.basename(picture))
                draw(options, output, args)
                drawn = Path(output).read_bytes()
                committed_path = guide.parent / picture
                if args.update:
                    committed_path.parent.mkdir(parents=True, exist_ok=True)
                    if not committed_path.exists() or committed_path.read_bytes() != drawn:
                        committed_path.write_bytes(drawn)
                        print(f"redrew {picture}")
                    continue
                if not committed_path.exists():
                    differing.append(f"{picture}: not committed")
                elif committed_path.read_bytes() != drawn:
                    difference = first_difference(drawn.decode("utf-8", "replace"),
                                                  committed_path.read_text("utf-8", "replace"))
                    differing.append(f"{picture}: differs from what its command draws: "
                                     + difference)
        stale = sorted(path.relative_to(guide.parent).as_posix()
                       for path in (guide.parent / "guide").glob("*.svg")
                       if path.relative_to(guide.parent).as_posix() not in commands)
        if stale:
            if args.update:
                for picture in stale:
                    (guide.parent / picture).unlink()
                    print(f"removed {picture}, which the guide no longer shows")
            else:
                differing += [f"{picture}: the guide does not show it" for picture in stale]
    except GuideError as error:
        print(f"FAIL {guide}: {error}")
        return 1
    for problem in differing:
        print(f"FAIL {problem}")
    if differing:
        print(f"{len(differing)} of {len(commands)} pictures differ; redraw them with "
              "scripts/update-guide-pictures.sh")
        return 1
    print(f"{len(commands)} pictures {'drawn from' if args.update else 'match'} their commands")
    return 0


if __name__ == "__main__":
    sys.exit(main())
