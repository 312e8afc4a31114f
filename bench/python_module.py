#!/usr/bin/env python3
"""The Python module against one process per sheet, and its cost over the engine's own time.

    PYTHONPATH=BUILD/python python3 bench/python_module.py BUILD [SHEETS [PROCESSES]]

- SHEETS (10 000) sheets through eisheet.batch in this process, CPU seconds of the process;
- PROCESSES (500) runs of `BUILD/eisheet --batch` with the same steps, CPU seconds of the
  children (user + system), extrapolated to SHEETS;
- the per-call time of eisheet.batch against BUILD/bench/batch_result_bench, the same batch
  in C++ without Python (Google Benchmark, CPU time);
- a Sheet replays its steps at each run: the time of its n-th calculate.
Every run is in a home of its own, without a lamination table of the user's."""
import json
import os
import resource
import subprocess
import sys
import tempfile
import time

import eisheet

ONE = ["cboEI=35", "txtH=15", "cboU02=12", "txtI2=0.5", "calculate"]
FOUR = ["cboEI=48", "txtH=20", "cboU02=12", "txtI2=1", "cboU03=9", "txtI3=0.5", "cboU04=6", "txtI4=0.3",
        "cboU05=5", "txtI5=0.1", "opt12", "calculate", "checks", "layers"]
SIZES = ["35", "41", "48", "57", "66"]


def sheet_steps(i):
    """The i-th sheet: sizes and stacks in turn, so no two neighbours are the same."""
    return [f"cboEI={SIZES[i % len(SIZES)]}", f"txtH={10 + i % 11}", "cboU02=12", f"txtI2={0.1 + (i % 7) / 10:.1f}",
            "calculate"]


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def main(build, sheets=10_000, processes=500):
    home = tempfile.mkdtemp()
    os.environ.update(HOME=home, XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"))
    binary = os.path.join(build, "eisheet")

    start = time.process_time()
    for i in range(sheets):
        eisheet.batch(sheet_steps(i))
    module_cpu = time.process_time() - start

    start = children_cpu()
    for i in range(processes):
        subprocess.run([binary, "--batch", *sheet_steps(i)], stdout=subprocess.DEVNULL, check=True)
    process_cpu = (children_cpu() - start) * sheets / processes
    print(f"{sheets} sheets: eisheet.batch {module_cpu:.2f} s CPU; {processes} processes extrapolated to {sheets}: "
          f"{process_cpu:.1f} s CPU; {process_cpu / module_cpu:.0f}x fewer CPU seconds through the module")

    bench = subprocess.run([os.path.join(build, "bench", "batch_result_bench"), "--benchmark_format=json"],
                           capture_output=True, text=True, check=True)
    engine = {b["name"]: b["cpu_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[b["time_unit"]]
              for b in json.loads(bench.stdout)["benchmarks"]}
    for name, steps in [("OneSecondary", ONE), ("FourSecondaries", FOUR)]:
        calls = 5000
        start = time.process_time()
        for _ in range(calls):
            eisheet.batch(steps)
        per_call = (time.process_time() - start) / calls
        print(f"{name}: eisheet.batch {per_call * 1e6:.1f} µs a call, the engine's batchResult "
              f"{engine[name] * 1e6:.1f} µs: {(per_call - engine[name]) * 1e6:.1f} µs "
              f"({(per_call / engine[name] - 1) * 100:.0f} %) over it")

    sheet = eisheet.Sheet()
    for step in ONE[:-1]:
        name, text = step.split("=")
        sheet[name] = text
    marks = {1: None, 10: None, 100: None, 1000: None}
    for n in range(1, max(marks) + 1):
        start = time.process_time()
        sheet.calculate()
        if n in marks:
            marks[n] = time.process_time() - start
    print("Sheet.calculate, the n-th on one sheet (it replays n calculates): " +
          ", ".join(f"n={n}: {t * 1e6:.0f} µs" for n, t in marks.items()))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], *(int(a) for a in sys.argv[2:]))
