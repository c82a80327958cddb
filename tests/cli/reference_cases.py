#!/usr/bin/env python3
"""The independently computed reference calculations: `tervana-cli calc NAME.pal --json` must
give every field of NAME.json, for the cases of the folder and of its next/, where a case of
next/ replaces the case of the same name in the folder. Numbers compare as the doubles they
are; the two unrounded interpolation values of the context (an exact quotient carried as the
nearest double) may differ in their last binary digit, which is how the reference itself was
written.

Usage: reference_cases.py TERVANA_CLI REFERENCE_FOLDER"""
import json
import os
import subprocess
import sys

UNROUNDED = {"global_hz", "global_rzhz"}


def compare(path, expected, got, problems):
    if isinstance(expected, dict):
        if not isinstance(got, dict):
            problems.append(f"{path}: expected an object")
            return
        for key, value in expected.items():
            if key not in got:
                problems.append(f"{path}.{key}: missing")
            else:
                compare(f"{path}.{key}", value, got[key], problems)
    elif isinstance(expected, list):
        if not isinstance(got, list) or len(got) != len(expected):
            problems.append(f"{path}: expected {len(expected)} rows")
            return
        for i, (e, g) in enumerate(zip(expected, got)):
            compare(f"{path}[{i}]", e, g, problems)
    elif isinstance(expected, (int, float)) and not isinstance(expected, bool):
        if isinstance(got, bool) or not isinstance(got, (int, float)):
            problems.append(f"{path}: expected {expected}, got {got!r}")
        elif path.rsplit(".", 1)[-1] in UNROUNDED:
            if abs(float(got) - float(expected)) > 1e-15 * max(1.0, abs(float(expected))):
                problems.append(f"{path}: expected {expected}, got {got}")
        elif float(got) != float(expected):
            problems.append(f"{path}: expected {expected}, got {got}")
    elif expected != got:
        problems.append(f"{path}: expected {expected!r}, got {got!r}")


def main():
    cli, folder = sys.argv[1], sys.argv[2]
    # next/ holds the expected results of mends an issue asked for; a case there supersedes
    # the case of the same name above it.
    cases = {f: f for f in os.listdir(folder) if f.endswith(".pal")}
    following = os.path.join(folder, "next")
    if os.path.isdir(following):
        cases.update({f: os.path.join("next", f) for f in os.listdir(following) if f.endswith(".pal")})
    cases = [cases[f] for f in sorted(cases)]
    if not cases:
        print("no reference cases found in", folder)
        return 1
    failed = 0
    for name in cases:
        with open(os.path.join(folder, name[:-4] + ".json"), encoding="utf-8") as f:
            expected = json.load(f)
        run = subprocess.run([cli, "calc", os.path.join(folder, name), "--json"],
                             capture_output=True, text=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
        got = json.loads(run.stdout)
        problems = []
        compare(name, expected, got, problems)
        print(f"{name}: {'OK' if not problems else f'{len(problems)} fields differ'}")
        for p in problems[:20]:
            print("  ", p)
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
