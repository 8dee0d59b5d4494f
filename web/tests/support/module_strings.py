#!/usr/bin/python3
"""Prints the built module's string table as JSON, {identifier: text}, read from the PE file
with Debian's python3-pefile: what the host loads, for the browser tests to hold the page to.

Usage: module_strings.py MODULE
"""

import json
import sys

import pefile

RT_STRING = 6


def string_table(path):
    strings = {}
    module = pefile.PE(path)
    for kind in module.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == RT_STRING:
            for block in kind.directory.entries:
                strings.update(block.directory.strings)
    return strings


if __name__ == "__main__":
    json.dump(string_table(sys.argv[1]), sys.stdout)
