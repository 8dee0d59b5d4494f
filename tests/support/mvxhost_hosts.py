"""The hosts that run the real module for the Python checks, as configuring the windows build
wrote them into build/windows/tools (cmake/MvxhostHosts.cmake): the Linux mvxhost's launcher,
which runs it natively or under qemu-i386-static, and Wine's, in the build's prefix, which says
why and exits 77 where Wine does not run."""

import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOLS = ROOT / "build/windows/tools"
LINUX_MVXHOST = TOOLS / "run-mvxhost"
WINE = TOOLS / "run-wine"


def real_module_hosts(tools=TOOLS):
    """How each host runs here, as configuring the windows build in `tools`' parent found it:
    {"Linux mvxhost": "natively" or "under qemu-i386-static", "Wine": "runs" or "not run: WHY"}."""
    text = (tools / "real-module-hosts").read_text(encoding="utf-8")
    return dict(line.split(": ", 1) for line in text.splitlines())


def add_mvxhost_arguments(parser):
    """The options of a check that runs the Linux mvxhost on the windows build's module."""
    parser.add_argument("--mvxhost", default=str(LINUX_MVXHOST),
                        help="the command that runs the Linux mvxhost")
    parser.add_argument("--module", default=str(ROOT / "build/windows/orvant-circular.mvx"))


def missing_build(args, check):
    """The line that says what is missing, or None when the launcher and the module are there
    (the launcher itself says so when the Linux mvxhost is not built)."""
    for path in (args.mvxhost, args.module):
        if not os.path.exists(path):
            return f"{check}: {path} is missing: configure and build the windows preset first"
    return None
