#!/usr/bin/env python3
"""CPU time (user + system, from wait4) of whole processes, run in turns so that a change in the
machine's load reaches every command alike: round after round, each command once.
    paired_cpu.py ROUNDS OUT.json < RUNS     (RUNS: lines NAME|COMMAND, COMMAND split on spaces)"""
import json
import os
import statistics
import subprocess
import sys

rounds, out = int(sys.argv[1]), sys.argv[2]
commands = [line.split("|", 1) for line in sys.stdin.read().splitlines() if line.strip()]
times = {name: [] for name, _ in commands}
for round_number in range(rounds + 3):  # three rounds to warm the caches, not counted
    for name, command in commands:
        child = subprocess.Popen(command.split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(child.pid, 0)
        if round_number >= 3:
            times[name].append((usage.ru_utime + usage.ru_stime) * 1e3)
json.dump({name: {"median": statistics.median(t), "mean": statistics.mean(t), "runs": t}
           for name, t in times.items()}, open(out, "w"), indent=1)
