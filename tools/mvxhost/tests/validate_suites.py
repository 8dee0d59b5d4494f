#!/usr/bin/env python3
"""The validate command's suites on one host: the line movement passes the contract suite at
every level; the reports parse and agree with the summary line; --only, --skip and --list choose
what they say; a planted random failure is replayed alone by the line it prints, and a planted
write past a host-made property value is named; a report that cannot be written is an error.

    validate_suites.py --tools BUILD/tools -- HOST_COMMAND...
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SUMMARY = re.compile(r"^(\d+) passed, (\d+) failed$", re.M)
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what)


def validate(host, *args):
    done = subprocess.run(host + ["validate", *args], capture_output=True, text=True, timeout=600)
    return done.returncode, done.stdout.replace("\r\n", "\n"), done.stderr


def summary(out):
    found = SUMMARY.findall(out)
    return tuple(map(int, found[-1])) if found else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tools", required=True)
    parser.add_argument("host", nargs="+")
    options = parser.parse_args()
    host = options.host
    line = os.path.join(options.tools, "line-movement.mvx")
    planted = os.path.join(options.tools, "line-movement-planted.mvx")
    faulty = os.path.join(options.tools, "faulty-movement.mvx")

    for level in range(1, 6):
        code, out, _ = validate(host, line, "--level", str(level))
        counts = summary(out)
        check(code == 0 and counts is not None and counts[1] == 0 and counts[0] > 0,
              f"the line movement passes the contract suite at level {level}: {counts}")
        check("circular suite" not in out, "no circular suite for the line movement")

    with tempfile.TemporaryDirectory() as folder:
        json_path = os.path.join(folder, "report.json")
        junit_path = os.path.join(folder, "report.xml")
        code, out, _ = validate(host, faulty, "--report", "json", json_path,
                                "--report", "junit", junit_path)
        passed, failed = summary(out)
        check(code == 1 and failed > 0, "the faulty module fails")
        report = json.load(open(json_path))
        results = [c["result"] for c in report["checks"]]
        check((report["passed"], report["failed"]) == (passed, failed)
              and results.count("passed") == passed and results.count("failed") == failed,
              "the JSON report agrees with the summary line")
        check({c["suite"] for c in report["checks"]} == {"contract", "circular"},
              "the JSON report names both suites")
        for c in report["checks"]:
            if c["result"] == "failed":
                check(c["failures"] and f"\nFAIL {c['name']}: {c['failures'][0]}" in out,
                      f"the JSON report's failure lines of {c['name']}")
        root = ET.parse(junit_path).getroot()
        cases = root.findall("./testsuite/testcase")
        check(len(cases) == passed + failed
              and len(root.findall("./testsuite/testcase/failure")) == failed
              and int(root.get("tests")) == passed + failed
              and int(root.get("failures")) == failed,
              "the JUnit report agrees with the summary line")

        code, out, err = validate(host, line, "--report", "json",
                                  os.path.join(folder, "missing", "report.json"))
        check(code == 2 and "cannot write" in err, "an unwritable report: exit 2 and a message")
        check(not os.listdir(folder) or sorted(os.listdir(folder)) == ["report.json", "report.xml"],
              "no partial report left behind")

    code, out, _ = validate(host, line, "--list")
    listed = [entry.removesuffix(" (random)") for entry in out.splitlines()
              if entry.startswith("contract/")]
    check(code == 0 and listed and "passed" not in out, "--list prints the checks, runs none")
    code, out, _ = validate(host, line, "--list", "--only", "contract/Save*")
    chosen = [name for name in out.splitlines() if "/" in name]
    check(chosen and all(name.startswith("contract/Save") for name in chosen)
          and len(chosen) == sum(name.startswith("contract/Save") for name in listed),
          f"--only chooses the checks it names: {chosen}")
    code, out, _ = validate(host, line, "--skip", "*random*", "--skip", "contract/load*")
    ran = re.findall(r"^ok  (.*)$", out, re.M)
    skipped = sum("random" in name or name.startswith("contract/load") for name in listed)
    check(ran and not any("random" in name or name.startswith("load") for name in ran)
          and summary(out)[0] == len(listed) - skipped,
          "--skip leaves out the checks it names")

    code, out, _ = validate(host, planted)
    replays = re.findall(r"^ +replay: (.*)$", out, re.M)
    written_past = re.findall(r"^FAIL every property through the sheet: .*$", out, re.M)
    failed_lines = [line for line in re.findall(r"^FAIL .*$", out, re.M)
                    if line not in written_past]
    check(code == 1 and len(replays) == 1 and len(failed_lines) == 1,
          "the planted fault fails one random check and prints its replay")
    named = (": property 0x61006 set to 1000: SetPropertyValue wrote past the host's 8-byte "
             "value: its byte 8, a guard byte, was changed")
    check(len(written_past) == 1 and written_past[0].endswith(named),
          f"the planted write past the host's value is named: {written_past}")
    if replays:
        words = shlex.split(replays[0])
        check(words[:2] == ["mvxhost", "validate"], "the replay is an mvxhost command line")
        code, again, _ = validate(host, *words[2:])
        check(code == 1 and summary(again) == (0, 1)
              and re.findall(r"^FAIL .*$", again, re.M) == failed_lines,
              "the replay runs that check alone and fails it the same way")
    print("validate suites: " + ("ok" if not failures else f"{len(failures)} failed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
