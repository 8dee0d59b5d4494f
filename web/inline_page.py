#!/usr/bin/env python3
"""Makes the preview page one file: the style sheet and the script written into the HTML, and the
WebAssembly module inside the script as base64, so that the page opens from disk by double-click,
with no network.

The script is a set of modules in the page's folder. From the entry that the HTML names, the
imports are followed and the modules written one after another, each after the modules it
imports, with their import lines and export keywords taken out: one script, one scope. So a
module may import only names another module exports, no two modules may define the same
top-level name, and no module may come back to itself through its imports."""

import argparse
import base64
import pathlib
import re
import sys

WASM_PLACEHOLDER = '"__WASM_BASE64__"'
# import { a, b } from "./name.js";  (the braces may span lines)
IMPORT = re.compile(r'^import\s*\{([^}]*)\}\s*from\s*"\./([\w-]+\.js)";[ \t]*\n?', re.M)
ANY_IMPORT = re.compile(r"^import\b.*$", re.M)
# A top-level declaration starts its line; everything inside a block is indented.
DECLARATION = re.compile(
    r"^(export\s+)?(?:async\s+)?(?:function\*?|class|const|let|var)\s+([A-Za-z_$][\w$]*)", re.M)
EXPORT_KEYWORD = re.compile(r"^export\s+(?=(?:async\s+)?(?:function|class|const|let|var)\b)", re.M)
OTHER_EXPORT = re.compile(r"^export\b.*$", re.M)
NAME = re.compile(r"^[A-Za-z_$][\w$]*$")


class PageError(Exception):
    """A fault in the page's sources that would break the one-file page."""


class Module:
    """One script module: what it imports, the top-level names it defines and exports, and its
    code without the import lines and export keywords."""

    def __init__(self, folder: pathlib.Path, file: str, importer: str):
        path = folder / file
        if not path.is_file():
            where = f"{importer} imports ./{file}" if importer else f"the page names {file}"
            raise PageError(f"{where}, which does not exist in {folder.name}/")
        self.file = file
        source = path.read_text(encoding="utf-8")
        self.imports = []  # (file, [names]) in the order written
        for match in IMPORT.finditer(source):
            names = [name.strip() for name in match.group(1).split(",") if name.strip()]
            for name in names:
                if not NAME.match(name):
                    raise PageError(f'{file}: imports "{name}" from {match.group(2)}; '
                                    "only plain names can be imported (one scope, no renaming)")
            self.imports.append((match.group(2), names))
        body = IMPORT.sub("", source)
        for match in ANY_IMPORT.finditer(body):
            raise PageError(f'{file}: "{match.group(0)}" is not an import this build can follow; '
                            'write import { name } from "./module.js";')
        self.names = []
        self.exports = set()
        for match in DECLARATION.finditer(body):
            self.names.append(match.group(2))
            if match.group(1):
                self.exports.add(match.group(2))
        body = EXPORT_KEYWORD.sub("", body)
        for match in OTHER_EXPORT.finditer(body):
            raise PageError(f'{file}: "{match.group(0)}" is not an export this build can take; '
                            "put export before a top-level function, class, const or let")
        self.body = body


def ordered_modules(folder: pathlib.Path, entry: str) -> list:
    """The modules the entry reaches, each after the ones it imports, in the order written."""
    modules = {}  # by file, once all its imports are in order
    order = []
    path = []  # the chain of imports being followed, to name a cycle

    def visit(file: str, importer: str) -> None:
        if file in path:
            chain = path[path.index(file):] + [file]
            raise PageError("import cycle: " + " -> ".join(chain))
        if file in modules:
            return
        module = Module(folder, file, importer)
        path.append(file)
        for imported, _ in module.imports:
            visit(imported, file)
        path.pop()
        modules[file] = module
        order.append(module)

    visit(entry, "")
    for module in order:
        for imported, names in module.imports:
            for name in names:
                if name not in modules[imported].exports:
                    raise PageError(f"{module.file} imports {name} from {imported}, "
                                    f"which does not export it")
    defined = {}
    for module in order:
        for name in module.names:
            if name in defined:
                raise PageError(f"{name} is defined by both {defined[name]} and {module.file}; "
                                "the page's modules share one scope")
            defined[name] = module.file
    return order


def script(folder: pathlib.Path, entry: str, wasm_base64: str) -> str:
    parts = [f"// {module.file}\n{module.body.rstrip()}\n"
             for module in ordered_modules(folder, entry)]
    code = "\n".join(parts)
    if code.count(WASM_PLACEHOLDER) != 1:
        raise PageError(f"the script must hold {WASM_PLACEHOLDER} once, where the WebAssembly "
                        f"goes; it holds it {code.count(WASM_PLACEHOLDER)} times")
    code = code.replace(WASM_PLACEHOLDER, '"' + wasm_base64 + '"')
    # A script body may not hold its own end tag.
    return code.replace("</script", "<\\/script")


def inline(page: pathlib.Path, wasm: pathlib.Path) -> str:
    html = page.read_text(encoding="utf-8")
    folder = page.parent

    def style(match: re.Match) -> str:
        css = (folder / match.group(1)).read_text(encoding="utf-8")
        return "<style>\n" + css + "</style>"

    def module_script(match: re.Match) -> str:
        code = script(folder, match.group(1), base64.b64encode(wasm.read_bytes()).decode("ascii"))
        return '<script type="module">\n' + code + "</script>"

    html, styles = re.subn(r'<link rel="stylesheet" href="([\w.-]+)">', style, html)
    html, scripts = re.subn(r'<script type="module" src="([\w.-]+)"></script>', module_script, html)
    if styles != 1 or scripts != 1:
        raise PageError(f"{page.name}: expected one style sheet and one script module, "
                        f"found {styles} and {scripts}")
    return html


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", type=pathlib.Path, required=True)
    parser.add_argument("--wasm", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    args = parser.parse_args()
    try:
        text = inline(args.page, args.wasm)
    except PageError as error:
        sys.exit(f"inline_page.py: {error}")
    partial = args.output.with_suffix(".partial")
    partial.write_text(text, encoding="utf-8")
    partial.replace(args.output)


if __name__ == "__main__":
    main()
