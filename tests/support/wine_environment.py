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
