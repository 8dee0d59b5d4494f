#!/usr/bin/python3
"""Writes the authors' guide as the download holds it into a folder: guide.html, made by the
packing script's own guide_html(), and the pictures it shows in guide/. The web build runs it so
that the preview page's link to guide.html works in build/web/ as in the download.

Usage: write_guide.py FOLDER   (with Debian's python3-markdown: run it with /usr/bin/python3)
"""

import sys
from pathlib import Path

import package_release
import release_contents


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = Path(argv[1])
    for picture in release_contents.guide_pictures():
        target = folder / picture
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes((release_contents.ROOT / "docs" / picture).read_bytes())
    partial = folder / "guide.html.partial"
    partial.write_bytes(package_release.guide_html())
    partial.replace(folder / "guide.html")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
