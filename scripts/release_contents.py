#!/usr/bin/env python3
"""What the download holds, in one place for the script that makes it and the test that checks it.

Usage: release_contents.py version       prints the version, from resources/product.h
       release_contents.py files         prints the files of the download, one per line
       release_contents.py outputs       prints what making the download writes, relative to the
                                         checkout: the built files it holds, then the zip
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
PICTURE = re.compile(r"!\[[^\]]*\]\((?P<picture>guide/[^)\s]+)\)")
# The date every entry carries (the zip format's local time, no time zone).
ENTRY_DATE = (2026, 1, 1, 0, 0, 0)
# The download's files that the builds make, and where, relative to the checkout.
BUILT_FILES = {
    "orvant-circular.mvx": "build/windows/orvant-circular.mvx",
    "mvxhost.exe": "build/windows/tools/mvxhost.exe",
    "preview.html": "build/web/preview.html",
}


def version():
    """"1.0.0.1" from the version block's numbers, the one place that holds them."""
    header = (ROOT / "resources/product.h").read_text(encoding="utf-8")
    found = re.search(r"^#define PRODUCT_VERSION_WORDS (\d+), *(\d+), *(\d+), *(\d+)\s*$", header,
                      re.M)
    if not found:
        raise SystemExit("resources/product.h has no PRODUCT_VERSION_WORDS line")
    return ".".join(found.groups())


def folder_name():
    """The zip's one top folder, and its name without .zip."""
    return f"orvant-circular-{version()}"


def zip_path():
    """The download, relative to the checkout."""
    return Path("build/release") / f"{folder_name()}.zip"


def outputs():
    """What making the download writes, relative to the checkout."""
    return [*BUILT_FILES.values(), zip_path().as_posix()]


def guide_pictures(guide=None):
    """The pictures that the guide's text (docs/guide.md by default) shows, as paths relative
    to docs/."""
    if guide is None:
        guide = (ROOT / "docs/guide.md").read_text(encoding="utf-8")
    return sorted({found["picture"] for found in PICTURE.finditer(guide)})


def files():
    """Every file of the download, relative to its top folder, sorted as the zip stores them."""
    return sorted(["orvant-circular.mvx", "mvxhost.exe", "preview.html", "guide.html", "LICENSE",
                   "README.txt", "SHA256SUMS", *guide_pictures()])


def main(argv):
    if argv[1:] == ["version"]:
        print(version())
    elif argv[1:] == ["files"]:
        print("\n".join(files()))
    elif argv[1:] == ["outputs"]:
        print("\n".join(outputs()))
    else:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
