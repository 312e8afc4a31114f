#!/usr/bin/env python3
"""Runs step lists through two eisheet executables and compares their batch output (the JSON
on stdout, date masked) and exit status. Exit 0 when they agree on every list, 1 otherwise.

    compare_runs.py EXE_A EXE_B SOURCE...

A SOURCE is a fixture (*.steps: its "step ARG" lines) or a file of step lists, one JSON array
of arguments a line ("-" reads them from stdin).
"""
import collections
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

SHOWN = 5          # differing lists shown in full
SHOWN_FIELDS = 8   # differing fields shown per list
DATE = "<date>"


def read_sources(paths):
    """(label, steps) for every step list of every source."""
    lists = []
    for path in paths:
        if path.endswith(".steps"):
            with open(path, encoding="utf-8") as f:
                steps = [line.rstrip("\n")[5:] for line in f if line.startswith("step ")]
            lists.append((os.path.basename(path), steps))
            continue
        f = sys.stdin if path == "-" else open(path, encoding="utf-8")
        for number, line in enumerate(f, 1):
            if line.strip():
                lists.append((f"generated list {number}", json.loads(line)))
    return lists


def masked(result):
    """The output with the date (txtRO, and the data line that repeats it) made constant."""
    fields = result.get("fields", {})
    date = fields.get("txtRO", "")
    if date:
        fields["txtRO"] = DATE
        result["printed"] = [DATE if line == date else line for line in result.get("printed", [])]
    return result


def run(exe, steps):
    proc = subprocess.run([exe, "--batch", *steps], capture_output=True, timeout=60)
    out = proc.stdout.decode("utf-8", "replace")
    try:
        parsed = masked(json.loads(out)) if out.strip() else None
    except json.JSONDecodeError:
        parsed = {"unparsable stdout": out[:200]}
    return proc.returncode, parsed


def error_text(result):
    error = (result or {}).get("error")
    if not error:
        return "none"
    return "; ".join(f"{key}={value!r}" for key, value in error.items())


def differences(a, b):
    """Lines naming what differs between two (status, output) results, empty when equal."""
    (status_a, out_a), (status_b, out_b) = a, b
    lines = []
    if status_a != status_b:
        lines.append(f"exit status: {status_a} | {status_b}")
    if out_a == out_b:
        return lines
    if out_a is None or out_b is None:
        return lines + [f"stdout: {'empty' if out_a is None else 'JSON'} | {'empty' if out_b is None else 'JSON'}"]
    if out_a.get("error") != out_b.get("error"):
        lines.append(f"error: {error_text(out_a)} | {error_text(out_b)}")
    fields_a, fields_b = out_a.get("fields", {}), out_b.get("fields", {})
    changed = [name for name in dict.fromkeys([*fields_a, *fields_b]) if fields_a.get(name) != fields_b.get(name)]
    for name in changed[:SHOWN_FIELDS]:
        lines.append(f"field {name}: {fields_a.get(name)!r} | {fields_b.get(name)!r}")
    if len(changed) > SHOWN_FIELDS:
        lines.append(f"... {len(changed) - SHOWN_FIELDS} more fields")
    for key in dict.fromkeys([*out_a, *out_b]):
        if key not in ("fields", "error") and out_a.get(key) != out_b.get(key):
            lines.append(f"{key}: {json.dumps(out_a.get(key), ensure_ascii=False)[:160]} | "
                         f"{json.dumps(out_b.get(key), ensure_ascii=False)[:160]}")
    return lines


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    exe_a, exe_b, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    lists = read_sources(sources)
    names = f"{os.path.dirname(exe_a) or exe_a} | {os.path.dirname(exe_b) or exe_b}"

    def both(steps):
        return run(exe_a, steps), run(exe_b, steps)

    workers = min(8, len(os.sched_getaffinity(0)))
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        results = list(pool.map(both, (steps for _, steps in lists)))

    differing, crashes = [], []
    kinds = collections.Counter()
    for (label, steps), (a, b) in zip(lists, results):
        for status in {a[0], b[0]} - {0, 1, 2}:
            crashes.append(f"{label}: exit status {status}: eisheet --batch {shlex.join(steps)}")
        lines = differences(a, b)
        if lines:
            differing.append((label, steps, lines))
            kinds[f"{((a[1] or {}).get('error') or {}).get('kind', 'none')} | "
                  f"{((b[1] or {}).get('error') or {}).get('kind', 'none')}"] += 1

    if differing:
        print(f"differences, written as {names}:")
    for label, steps, lines in differing[:SHOWN]:
        print(f"--- {label}: eisheet --batch {shlex.join(steps)}")
        for line in lines:
            print(f"    {line}")
    for line in crashes:
        print(f"crashed: {line}")
    if differing:
        print(f"{len(differing)} of {len(lists)} step lists differ; error kinds ({names}):")
        for pair, count in kinds.most_common():
            print(f"    {count:5d}  {pair}")
    if differing or crashes:
        return 1
    print(f"compilers agree: {len(lists)} step lists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
