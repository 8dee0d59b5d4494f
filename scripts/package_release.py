#!/usr/bin/python3
"""Packs the download from the builds: build/release/orvant-circular-VERSION.zip, and the same
files unpacked beside it in build/release/orvant-circular-VERSION/.

Usage: package_release.py   (run by scripts/release.sh after the builds)

The zip's bytes depend on its files alone: sorted entries, one fixed date and fixed
permissions, no extra fields. The guide becomes HTML through Debian's python3-markdown, so run
it with /usr/bin/python3.
"""

import hashlib
import html
import re
import shutil
import string
import sys
import zipfile

import markdown

import release_contents

ROOT = release_contents.ROOT


TABLE = re.compile(r"<table>.*?</table>", re.S)
CELL = re.compile(r"<(th|td)>(.*?)</\1>", re.S)
ROW = re.compile(r"<tr>.*?</tr>", re.S)
TAG = re.compile(r"<[^>]+>")


def labelled_cells(table):
    """The table with each data cell labelled by its column's heading, which a narrow screen
    shows beside the cell when it stacks a row's cells (release/guide-page.html)."""
    rows = ROW.findall(table)
    if not rows:
        return table
    headings = [html.escape(html.unescape(TAG.sub("", cell)).strip(), quote=True)
                for _, cell in CELL.findall(rows[0])]

    def label(row):
        cells = iter(headings)
        return CELL.sub(lambda found: (f'<td data-label="{next(cells, "")}">{found[2]}</td>'
                                       if found[1] == "td" else found[0]), row)

    return ROW.sub(lambda found: label(found[0]), table)


HEADING = re.compile(r'<h2 id="(?P<id>[^"]+)"')
PICTURE = re.compile(r'<img alt="(?P<alt>[^"]*)" src="(?P<src>[^"]+)" ?/?>')
BACK_TO_CONTENTS = '<p class="to-contents"><a href="#contents">Back to the contents</a></p>\n'


def ways_back(body):
    """The body with a link back to the contents at the end of every section after them, so that
    a reader far down the page on a phone is one tap from the list."""
    pieces = []
    start = 0
    previous = None
    for found in HEADING.finditer(body):
        pieces.append(body[start:found.start()])
        if previous not in (None, "contents"):
            pieces.append(BACK_TO_CONTENTS)
        previous = found["id"]
        start = found.start()
    pieces.append(body[start:])
    if previous not in (None, "contents"):
        pieces.append("\n" + BACK_TO_CONTENTS)
    return "".join(pieces)


def full_size_pictures(body):
    """Each picture a link to itself, which opens it at full size where the page shows it small."""
    def linked(found):
        return (f'<a class="picture" href="{found["src"]}">{found[0]}'
                '<span class="full-size">Open the picture at full size</span></a>')
    return PICTURE.sub(linked, body)


def guide_html():
    source = (ROOT / "docs/guide.md").read_text(encoding="utf-8")
    title = source.splitlines()[0].lstrip("# ").strip()
    # The headings get ids, as the guide's own links to its sections name them.
    body = markdown.markdown(source, extensions=["tables", "toc"], output_format="html")
    body = TABLE.sub(lambda found: labelled_cells(found[0]), body)
    body = full_size_pictures(ways_back(body))
    page = string.Template((ROOT / "release/guide-page.html").read_text(encoding="utf-8"))
    return page.substitute(title=title, body=body).encode("utf-8")


def readme_text():
    """release/README.txt for this version, with Windows line endings."""
    lines = (ROOT / "release/README.txt").read_text(encoding="utf-8").splitlines()
    return "".join(line.replace("@VERSION@", release_contents.version()) + "\r\n"
                   for line in lines).encode("utf-8")


def contents():
    """{name in the download: bytes}, checksums included."""
    names = release_contents.files()
    files = {}
    for name, built in release_contents.BUILT_FILES.items():
        path = ROOT / built
        if not path.is_file():
            raise SystemExit(f"release: {built} is missing; build it first")
        files[name] = path.read_bytes()
    files["guide.html"] = guide_html()
    for picture in release_contents.guide_pictures():
        files[picture] = (ROOT / "docs" / picture).read_bytes()
    files["LICENSE"] = (ROOT / "LICENSE").read_bytes()
    files["README.txt"] = readme_text()
    files["SHA256SUMS"] = "".join(f"{hashlib.sha256(files[name]).hexdigest()}  {name}\n"
                                  for name in sorted(files)).encode("ascii")
    if sorted(files) != names:
        raise SystemExit(f"release: made {sorted(files)}, the download holds {names}")
    return files


def write_zip(path, folder, files):
    with zipfile.ZipFile(path, "w") as archive:
        for name in sorted(files):
            entry = zipfile.ZipInfo(f"{folder}/{name}", date_time=release_contents.ENTRY_DATE)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 3  # Unix, so that the permissions below are read
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, files[name], compresslevel=9)


def main():
    files = contents()
    zip_path = ROOT / release_contents.zip_path()
    unpacked = zip_path.with_suffix("")
    if unpacked.exists():
        shutil.rmtree(unpacked)
    for name, data in files.items():
        (unpacked / name).parent.mkdir(parents=True, exist_ok=True)
        (unpacked / name).write_bytes(data)
    write_zip(zip_path, release_contents.folder_name(), files)
    print(f"Made {zip_path.relative_to(ROOT)}:")
    for name in sorted(files):
        print(f"  {len(files[name]):>9}  {name}")
    print(f"  sha256 of orvant-circular.mvx: "
          f"{hashlib.sha256(files['orvant-circular.mvx']).hexdigest()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
