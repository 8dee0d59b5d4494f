"""The environment that mvxhost.exe runs in under Wine: the caller's, with the windows build's
prefix and Wine's debug messages off where the caller chose neither."""

import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def wine_environment():
    environment = dict(os.environ)
    environment.setdefault("WINEPREFIX", str(ROOT / "build/windows/wine-prefix"))
    environment.setdefault("WINEDEBUG", "-all")
    return environment


def add_mvxhost_arguments(parser):
    """The options of a check that runs the windows build's mvxhost.exe on its module."""
    parser.add_argument("--mvxhost", default=str(ROOT / "build/windows/tools/mvxhost.exe"))
    parser.add_argument("--module", default=str(ROOT / "build/windows/orvant-circular.mvx"))
    parser.add_argument("--wine", default="wine")


def missing_build(args, check):
    """The line that says what is missing, or None when mvxhost.exe and the module are built."""
    for path in (args.mvxhost, args.module):
        if not os.path.exists(path):
            return f"{check}: {path} is missing: build the windows preset first"
    return None
