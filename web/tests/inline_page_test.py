#!/usr/bin/env python3
"""The page's assembler: its modules in the order of their imports in one script, and the faults
in the modules that it must refuse rather than write a page that breaks in the browser."""

import base64
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import inline_page  # noqa: E402

PAGE = '<link rel="stylesheet" href="page.css">\n<script type="module" src="entry.js"></script>\n'
WASM = b"\0asm\1\0\0\0"
# A module the others build on, holding the place for the WebAssembly.
BASE = 'export const wasm = "__WASM_BASE64__";\nfunction unshared() {}\n'


# A package as npm installs it, its browser script defining one AMD module.
PACKAGE = {
    "package.json": '{"name": "fflate", "version": "9.9.9"}',
    "LICENSE": "Licence text */ of the package",
    "umd/index.js": "define(function () { return { deflate: (x) => x, other: 1 }; });",
}


def inline(modules: dict, package: dict = None) -> str:
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in (package or {}).items():
            path = root / "node_modules" / "fflate" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        root = root / "page"
        root.mkdir()
        (root / "preview.html").write_text(PAGE, encoding="utf-8")
        (root / "page.css").write_text("body {}\n", encoding="utf-8")
        (root / "module.wasm").write_bytes(WASM)
        for name, code in modules.items():
            (root / name).write_text(code, encoding="utf-8")
        return inline_page.inline(root / "preview.html", root / "module.wasm")


class AssembleTest(unittest.TestCase):
    def test_modules_follow_what_they_import_without_import_or_export(self):
        html = inline({
            "entry.js": 'import { view } from "./view.js";\nimport { wasm } from "./base.js";\n'
                        "view(wasm);\n",
            "view.js": 'import {\n  wasm,\n} from "./base.js";\n\nexport function view() {}\n',
            "base.js": BASE,
        })
        order = [html.index(f"// {name}\n") for name in ("base.js", "view.js", "entry.js")]
        self.assertEqual(order, sorted(order), "each module after the modules it imports")
        self.assertEqual(html.count("// base.js\n"), 1, "a module imported twice is written once")
        self.assertNotIn("import", html)
        self.assertNotIn("export", html)
        self.assertIn('const wasm = "' + base64.b64encode(WASM).decode("ascii") + '"', html)

    def test_a_package_is_written_first_with_its_licence_and_only_the_names_imported(self):
        html = inline({
            "entry.js": 'import { deflate } from "fflate";\nimport { wasm } from "./base.js";\n'
                        "deflate(wasm);\n",
            "base.js": 'import { deflate } from "fflate";\n' + BASE,
        }, PACKAGE)
        self.assertLess(html.index("// fflate 9.9.9, from npm"), html.index("// base.js\n"))
        self.assertEqual(html.count("const { deflate } = (() => {"), 1)
        self.assertIn("Licence text * / of the package", html, "the licence cannot end its comment")
        self.assertNotIn("import", html)

    def test_faults_are_refused(self):
        cases = [
            ("a module that does not exist", {
                "entry.js": ('import { wasm } from "./base.js";\n'
                             'import { gone } from "./gone.js";\n'),
                "base.js": BASE,
            }, "entry.js imports ./gone.js, which does not exist"),
            ("a name the module does not export", {
                "entry.js": 'import { wasm, unshared } from "./base.js";\n',
                "base.js": BASE,
            }, "entry.js imports unshared from base.js, which does not export it"),
            ("an import cycle", {
                "entry.js": 'import { a } from "./a.js";\n',
                "a.js": 'import { b } from "./b.js";\nexport const a = 1;\n',
                "b.js": 'import { a } from "./a.js";\nexport const b = "__WASM_BASE64__";\n',
            }, "import cycle: a.js -> b.js -> a.js"),
            ("two modules defining one name", {
                "entry.js": 'import { wasm } from "./base.js";\nasync function unshared() {}\n',
                "base.js": BASE,
            }, "unshared is defined by both base.js and entry.js"),
            ("an import that would stay in the script", {
                "entry.js": 'import * as base from "./base.js";\n',
                "base.js": BASE,
            }, 'entry.js: "import * as base from "./base.js";" is not an import'),
            ("an import under another name", {
                "entry.js": 'import { wasm as bytes } from "./base.js";\n',
                "base.js": BASE,
            }, 'entry.js: imports "wasm as bytes" from base.js'),
            ("a package the page may not use", {
                "entry.js": 'import { x } from "leftpad";\n',
            }, 'entry.js: imports from "leftpad", which is not one of the packages'),
            ("a package not installed", {
                "entry.js": 'import { deflate } from "fflate";\n' + BASE,
            }, "run scripts/install-browser-test-packages.sh"),
            ("no place for the WebAssembly", {
                "entry.js": "export const wasm = 0;\n",
            }, "it holds it 0 times"),
        ]
        for case, modules, message in cases:
            with self.subTest(case):
                with self.assertRaises(inline_page.PageError) as refused:
                    inline(modules)
                self.assertIn(message, str(refused.exception))


if __name__ == "__main__":
    unittest.main()
