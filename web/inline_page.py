#!/usr/bin/env python3
"""Makes the preview page one file: the style sheet and the script module written into the
HTML, and the WebAssembly module inside the script as base64, so that the page opens from disk
by double-click, with no network."""

import argparse
import base64
import pathlib
import re
import sys


def inline(page: pathlib.Path, wasm: pathlib.Path) -> str:
    html = page.read_text(encoding="utf-8")
    folder = page.parent

    def style(match: re.Match) -> str:
        css = (folder / match.group(1)).read_text(encoding="utf-8")
        return "<style>\n" + css + "</style>"

    def script(match: re.Match) -> str:
        code = (folder / match.group(1)).read_text(encoding="utf-8")
        code = code.replace('"__WASM_BASE64__"', '"' + base64.b64encode(wasm.read_bytes()).decode("ascii") + '"', 1)
        # A script body may not hold its own end tag.
        code = code.replace("</script", "<\\/script")
        return '<script type="module">\n' + code + "</script>"

    html, styles = re.subn(r'<link rel="stylesheet" href="([\w.-]+)">', style, html)
    html, scripts = re.subn(r'<script type="module" src="([\w.-]+)"></script>', script, html)
    if styles != 1 or scripts != 1:
        sys.exit(f"{page}: expected one style sheet and one script module, found {styles} and {scripts}")
    return html


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", type=pathlib.Path, required=True)
    parser.add_argument("--wasm", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    args = parser.parse_args()
    text = inline(args.page, args.wasm)
    partial = args.output.with_suffix(".partial")
    partial.write_text(text, encoding="utf-8")
    partial.replace(args.output)


if __name__ == "__main__":
    main()
