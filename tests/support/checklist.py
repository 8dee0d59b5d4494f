"""A list of named checks run on one subject, as the checks of the module file and of the download
print them: "ok - NAME" or "FAIL - NAME: WHY" per check, "skip - NAME: WHY" for one that cannot
run here, then "N passed, N failed" (and ", N skipped").

A check is a function of the subject that fails by raising CheckFailed, through expect; any other
exception fails it too (a malformed file fails the check that met it), and the rest still run.
"""


class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def run(checks, subject, skipped=()):
    """Runs each (name, check) on the subject and prints its line, then a line for each
    (name, reason) skipped, and the closing count; returns the exit code, 1 when any check
    failed."""
    passed = failed = 0
    for name, check in checks:
        try:
            check(subject)
        except Exception as error:  # whatever the subject raises fails this check alone
            failed += 1
            detail = error if isinstance(error, CheckFailed) else f"{type(error).__name__}: {error}"
            print(f"FAIL - {name}: {detail}")
        else:
            passed += 1
            print(f"ok - {name}")
    for name, reason in skipped:
        print(f"skip - {name}: {reason}")
    print(f"{passed} passed, {failed} failed" + (f", {len(skipped)} skipped" if skipped else ""))
    return 1 if failed else 0


def unreadable(what, error):
    """When the subject cannot even be read: one failed check, and the exit code."""
    print(f"FAIL - {what}: {error}")
    print("0 passed, 1 failed")
    return 1
