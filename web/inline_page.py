#!/usr/bin/env python3
"""Makes the preview page one file: the style sheet and the script written into the HTML, and the
WebAssembly module inside the script as base64, so that the page opens from disk by double-click,
with no network.

The script is a set of modules in the page's folder. From the entry that the HTML names, the
imports are followed and the modules written one after another, each after the modules it
imports, with their import lines and export keywords taken out: one script, one scope. So a
module may import only names another module exports, no two modules may define the same
top-level name, and no module may come back to itself through its imports.

A module may also import from one of the npm packages below, pinned by web/package-lock.json and
installed in web/node_modules: the package's browser script is written first, with its licence,
inside a function of its own, and only the names imported leave it."""

import argparse
import base64
import json
import pathlib
import re
import sys

WASM_PLACEHOLDER = '"__WASM_BASE64__"'
# import { a, b } from "./name.js";  (the braces may span lines)
IMPORT = re.compile(r'^import\s*\{([^}]*)\}\s*from\s*"\./([\w-]+\.js)";[ \t]*\n?', re.M)
# import { a, b } from "package";
PACKAGE_IMPORT = re.compile(r'^import\s*\{([^}]*)\}\s*from\s*"([a-z][\w-]*)";[ \t]*\n?', re.M)
# The packages the page may import, each by its script that defines one AMD module.
PACKAGE_SCRIPTS = {"fflate": "umd/index.js"}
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
        self.package_imports = []  # (package, [names])
        for match in PACKAGE_IMPORT.finditer(source):
            names = [name.strip() for name in match.group(1).split(",") if name.strip()]
            if match.group(2) not in PACKAGE_SCRIPTS:
                raise PageError(f'{file}: imports from "{match.group(2)}", which is not one of '
                                f"the packages the page may use: {', '.join(PACKAGE_SCRIPTS)}")
            for name in names:
                if not NAME.match(name):
                    raise PageError(f'{file}: imports "{name}" from {match.group(2)}; '
                                    "only plain names can be imported (one scope, no renaming)")
            self.package_imports.append((match.group(2), names))
        body = PACKAGE_IMPORT.sub("", IMPORT.sub("", source))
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


def package_part(packages: pathlib.Path, package: str, names: list) -> str:
    """The package's script inside a function with a define of its own, and the names taken."""
    folder = packages / package
    script_path = folder / PACKAGE_SCRIPTS[package]
    if not script_path.is_file():
        raise PageError(f"the page imports {package}, which is not installed in "
                        f"{packages}: run scripts/install-browser-test-packages.sh")
    version = json.loads((folder / "package.json").read_text(encoding="utf-8"))["version"]
    licence = (folder / "LICENSE").read_text(encoding="utf-8").strip().replace("*/", "* /")
    code = script_path.read_text(encoding="utf-8").strip()
    return (f"// {package} {version}, from npm\n/*\n{licence}\n*/\n"
            f"const {{ {', '.join(names)} }} = (() => {{\n"
            "  let made;\n  const define = (make) => {\n    made = make();\n  };\n"
            f"  define.amd = true;\n{code}\n  return made;\n}})();\n")


def script(folder: pathlib.Path, entry: str, wasm_base64: str,
           packages: pathlib.Path = None) -> str:
    modules = ordered_modules(folder, entry)
    wanted = {}  # by package, the names any module imports, in the order first met
    for module in modules:
        for package, names in module.package_imports:
            taken = wanted.setdefault(package, [])
            taken.extend(name for name in names if name not in taken)
    packages = packages or folder.parent / "node_modules"
    parts = [package_part(packages, package, names) for package, names in wanted.items()]
    parts += [f"// {module.file}\n{module.body.rstrip()}\n" for module in modules]
    code = "\n".join(parts)
    if code.count(WASM_PLACEHOLDER) != 1:
        raise PageError(f"the script must hold {WASM_PLACEHOLDER} once, where the WebAssembly "
                        f"goes; it holds it {code.count(WASM_PLACEHOLDER)} times")
    code = code.replace(WASM_PLACEHOLDER, '"' + wasm_base64 + '"')
    # A script body may not hold its own end tag.
    return code.replace("</script", "<\\/script")


def inline(page: pathlib.Path, wasm: pathlib.Path, packages: pathlib.Path = None) -> str:
    html = page.read_text(encoding="utf-8")
    folder = page.parent

    def style(match: re.Match) -> str:
        css = (folder / match.group(1)).read_text(encoding="utf-8")
        return "<style>\n" + css + "</style>"

    def module_script(match: re.Match) -> str:
        code = script(folder, match.group(1), base64.b64encode(wasm.read_bytes()).decode("ascii"),
                      packages)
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
