#!/usr/bin/env python3
"""Runs a build's native unit tests under valgrind memcheck: zero errors, and no block definitely
or indirectly lost. Each GoogleTest program runs once with all its cases (valgrind starts slowly,
so not once per case); any other test runs as ctest would run it.

Usage: scripts/memcheck.py <build directory> [jobs]"""
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

VALGRIND = [
    "valgrind", "--tool=memcheck", "--error-exitcode=1", "--leak-check=full",
    "--errors-for-leak-kinds=definite,indirect", "--show-leak-kinds=definite,indirect",
    "--track-origins=yes", "--quiet",
]


def listed_tests(build_dir):
    listing = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    for test in json.loads(listing)["tests"]:
        if "command" not in test:
            continue  # not built
        directory = build_dir
        for prop in test.get("properties", []):
            if prop["name"] == "WORKING_DIRECTORY":
                directory = prop["value"]
        yield test["name"], test["command"], directory


def runs(build_dir):
    """(label, command, directory): one per GoogleTest program, one per other test."""
    by_program = {}
    for name, command, directory in listed_tests(build_dir):
        by_program.setdefault((command[0], directory), []).append((name, command))
    for (program, directory), tests in sorted(by_program.items()):
        if all(any(arg.startswith("--gtest_filter=") for arg in command[1:])
               for _, command in tests):
            yield os.path.basename(program), [program], directory
        else:
            for name, command in tests:
                yield name, command, directory


def run(job):
    label, command, directory = job
    result = subprocess.run(VALGRIND + command, cwd=directory, capture_output=True, text=True)
    return label, result


def main():
    build_dir = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    todo = list(runs(build_dir))
    if not todo:
        print(f"memcheck: no tests found in {build_dir}")
        return 1
    failed = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for label, result in pool.map(run, todo):
            if result.returncode != 0:
                failed.append(label)
                print(f"memcheck: {label}: FAILED (exit {result.returncode})")
                print(result.stdout[-4000:], result.stderr[-8000:], sep="\n")
    if failed:
        print(f"memcheck: {len(failed)} of {len(todo)} runs failed: {', '.join(failed)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
