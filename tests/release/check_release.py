#!/usr/bin/python3
"""Checks the download as an author gets it: unpacks build/release/orvant-circular-VERSION.zip,
checks its files, dates and checksums, and runs mvxhost validate and info on the unpacked module:
the unpacked mvxhost.exe under Wine where Wine runs, and the windows build's Linux mvxhost where it
does not (the check that needs Wine is then reported skipped, with the reason).

Usage: check_release.py [ZIP]   (after scripts/release.sh; needs Debian's python3-pefile, so
                                  run it with /usr/bin/python3)

Wine runs in the windows build's prefix. Prints one line per check and a closing
"N passed, N failed" (", N skipped" where Wine does not run); exits 1 when any check fails.
"""

import hashlib
import os
import pwd
import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

import pefile

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import release_contents  # noqa: E402
from checklist import CheckFailed, expect, run, unreadable  # noqa: E402
from mvxhost_hosts import LINUX_MVXHOST, WINE, real_module_hosts  # noqa: E402

ROOT = release_contents.ROOT


class Download:
    def __init__(self, zip_path, unpacked, host):
        self.zip_path = zip_path
        self.host = host
        self.folder = release_contents.folder_name()
        self.unpacked = Path(unpacked) / self.folder
        with zipfile.ZipFile(zip_path) as archive:
            self.entries = archive.infolist()
            for entry in self.entries:
                expect(not entry.filename.startswith("/") and ".." not in entry.filename.split("/"),
                       f"entry {entry.filename!r} leaves the folder")
            archive.extractall(unpacked)

    def read(self, name):
        return (self.unpacked / name).read_bytes()

    def mvxhost(self, *args):
        """mvxhost with these arguments, in the unpacked folder, on the host that runs here."""
        return subprocess.run([*self.host, *args], cwd=self.unpacked, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, check=False)


def check_entries(download):
    names = [entry.filename for entry in download.entries]
    expected = [f"{download.folder}/{name}" for name in release_contents.files()]
    expect(names == expected, f"entries {names}, expected {expected} in this order")
    dates = sorted({entry.date_time for entry in download.entries})
    expect(dates == [release_contents.ENTRY_DATE], f"entry dates {dates}")
    extras = [entry.filename for entry in download.entries if entry.extra]
    expect(not extras, f"entries with extra fields (such as time stamps): {extras}")


def check_checksums(download):
    listed = {}
    for line in download.read("SHA256SUMS").decode("ascii").splitlines():
        found = re.fullmatch(r"([0-9a-f]{64})  (\S+)", line)
        expect(found, f"SHA256SUMS line {line!r}")
        expect(found[2] not in listed, f"{found[2]} listed twice")
        listed[found[2]] = found[1]
    others = [name for name in release_contents.files() if name != "SHA256SUMS"]
    expect(sorted(listed) == others, f"SHA256SUMS lists {sorted(listed)}, expected {others}")
    wrong = [name for name, digest in listed.items()
             if hashlib.sha256(download.read(name)).hexdigest() != digest]
    expect(not wrong, f"checksums that do not match: {wrong}")


def check_built_files(download):
    stale = [name for name, path in release_contents.BUILT_FILES.items()
             if download.read(name) != (ROOT / path).read_bytes()]
    expect(not stale, f"not the build's bytes: {stale}")


def check_mvxhost_header(download):
    pe = pefile.PE(data=download.read("mvxhost.exe"))
    expect(pe.FILE_HEADER.TimeDateStamp == 0, f"link time stamp {pe.FILE_HEADER.TimeDateStamp:#x}")
    expect(pe.OPTIONAL_HEADER.CheckSum == pe.generate_checksum(),
           f"PE checksum {pe.OPTIONAL_HEADER.CheckSum:#x}, the file sums to "
           f"{pe.generate_checksum():#x}")
    expect(not hasattr(pe, "DIRECTORY_ENTRY_DEBUG"), "mvxhost.exe carries debug information")


def check_texts(download):
    readme = download.read("README.txt")
    expect(readme.count(b"\n") > 0 and readme.count(b"\n") == readme.count(b"\r\n"),
           "README.txt has line endings other than CRLF")
    text = readme.decode("utf-8")
    expect(f"Circular movement {release_contents.version()}" in text, "README.txt names no version")
    expect("@" not in text.replace("circular@", ""), "README.txt keeps a template mark")
    expect("preview.html" in text, "README.txt does not name preview.html")
    licence = download.read("LICENSE").decode("utf-8")
    expect(licence.startswith("MIT License\n"), "LICENSE is not the MIT licence")
    expect("Copyright (c) 2026 Orvant Software\n" in licence, "LICENSE names no copyright holder")


def check_guide_links(download):
    page = download.read("guide.html").decode("utf-8")
    expect("$" not in page, "guide.html keeps a template mark")
    targets = re.findall(r'(?:src|href)="([^"#]+)"', page)
    expect(targets, "guide.html links nothing")
    # A link to the preview page carries settings in its query; the file is what must exist.
    missing = [target for target in targets
               if "://" not in target and not (download.unpacked / target.split("?")[0]).is_file()]
    expect(not missing, f"guide.html links files the download lacks: {missing}")
    pictures = [name for name in release_contents.files() if name.startswith("guide/")]
    unshown = [name for name in pictures if f'src="{name}"' not in page]
    expect(not unshown, f"pictures the page does not show: {unshown}")


def check_no_build_paths(download):
    # No file may name the checkout it was built in, the builder's home or the builder.
    account = pwd.getpwuid(os.getuid())
    texts = [str(ROOT), account.pw_dir.rstrip("/") + "/"]
    patterns = [re.compile(re.escape(text.encode(encoding)))
                for text in texts for encoding in ("utf-8", "utf-16-le")]
    # The account name as a path segment or an address, not as a bare word: "root" is also the
    # page's CSS selector.
    account_name = re.escape(account.pw_name.encode())
    patterns.append(re.compile(rb"[/\\]" + account_name + rb"[/\\]|(?<![A-Za-z0-9._-])"
                               + account_name + rb"@"))
    leaks = [f"{name} ({pattern.pattern!r})" for name in release_contents.files()
             for pattern in patterns if pattern.search(download.read(name))]
    expect(not leaks, f"files that name the build's place or builder: {leaks}")


def check_validate(download):
    result = download.mvxhost("validate", "orvant-circular.mvx")
    summary = re.search(r"\n(\d+) passed, (\d+) failed\n", result.stdout)
    expect(result.returncode == 0 and summary and summary[2] == "0",
           f"mvxhost validate exited {result.returncode}: "
           f"{summary[0].strip() if summary else result.stdout[-400:]}")


def check_info(download):
    result = download.mvxhost("info", "orvant-circular.mvx")
    expect(result.returncode == 0,
           f"mvxhost info exited {result.returncode}: {result.stdout[-400:]}")
    for wanted in ('\n  name: "Circular movement"\n',
                   f"\n  file version: {release_contents.version()}\n",
                   "\n    Radius: 50 (number, 0 to 16000) [--set radius]\n"):
        expect(wanted in result.stdout, f"mvxhost info does not say {wanted.strip()!r}")


def main(argv):
    if len(argv) > 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    zip_path = Path(argv[1]) if len(argv) == 2 else ROOT / release_contents.zip_path()
    hosts = real_module_hosts()
    if hosts["Wine"] == "runs":
        host, where = [str(WINE), "mvxhost.exe"], "by the unpacked mvxhost.exe under Wine"
        skipped = []
    else:
        host, where = [str(LINUX_MVXHOST)], f"by the Linux mvxhost ({hosts['Linux mvxhost']})"
        skipped = [("the unpacked mvxhost.exe runs the unpacked module under Wine",
                    f"Wine: {hosts['Wine']}")]
    checks = [
        ("entries are the download's files, sorted, with one fixed date", check_entries),
        ("SHA256SUMS holds the checksum of every other file", check_checksums),
        ("the module and the tools are the build's bytes", check_built_files),
        ("mvxhost.exe has no link time, a true PE checksum and no debug information",
         check_mvxhost_header),
        ("README.txt has CRLF line endings and the version; LICENSE is MIT", check_texts),
        ("guide.html shows its pictures and links only files of the download", check_guide_links),
        ("no file names the checkout, the builder's home or the builder", check_no_build_paths),
        (f"mvxhost validate passes on the unpacked module, run {where}", check_validate),
        (f"mvxhost info reads the unpacked module, run {where}", check_info),
    ]
    with tempfile.TemporaryDirectory(prefix="release-check.") as unpacked:
        try:
            download = Download(zip_path, unpacked, host)
        except (OSError, zipfile.BadZipFile, CheckFailed) as error:
            return unreadable(f"{zip_path} can be unpacked", error)
        return run(checks, download, skipped)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
