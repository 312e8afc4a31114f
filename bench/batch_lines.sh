#!/bin/sh
# Sheets per CPU second: the same sweep of designs as lines of one eisheet --batch-lines and as
# one eisheet --batch process per sheet. The sweep: every lamination size x stack x secondary
# voltage x current (1120 sheets, each set, opt12, calculate). CPU time is user + system from
# wait4, taken in turns (a round of lines, then a round of processes) so that the machine's load
# reaches both alike; the processes run on every PROCESS_EVERY-th sheet of the sweep.
#
#   bench/batch_lines.sh [BUILD_DIR [ROUNDS [PROCESS_EVERY]]]   defaults: build, 5, 4
# Needs python3.
set -eu

build=$(cd "${1:-build}" && pwd)
rounds=${2:-5}
every=${3:-4}

python3 - "$build/eisheet" "$rounds" "$every" <<'PY'
import itertools, json, os, statistics, subprocess, sys, tempfile

eisheet, rounds, every = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
sizes = ["28", "35", "41", "48", "54", "57", "60", "66", "76.2", "85.8", "96", "105", "114", "133.2"]
stacks = ["10", "15", "20", "30", "40"]
voltages = ["6", "12", "24", "48"]
currents = ["0.1", "0.5", "1", "2"]
sweep = [[f"cboEI={e}", f"txtH={h}", f"cboU02={u}", f"txtI2={i}", "opt12", "calculate"]
         for e, h, u, i in itertools.product(sizes, stacks, voltages, currents)]
processes = sweep[::every]

def cpu(command, stdin=None):
    child = subprocess.Popen(command, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    return usage.ru_utime + usage.ru_stime, os.waitstatus_to_exitcode(status)

with tempfile.TemporaryFile("w+") as lines:
    lines.write("".join(json.dumps(steps) + "\n" for steps in sweep))
    lines.flush()
    # What the sweep gives, and that every line is answered as --batch answers it.
    lines.seek(0)
    answers = subprocess.run([eisheet, "--batch-lines"], stdin=lines, capture_output=True, text=True,
                             check=True).stdout.splitlines()
    assert len(answers) == len(sweep), (len(answers), len(sweep))
    stopped = sum(json.loads(a)["status"] != 0 for a in answers)

    line_cpu, process_cpu = [], []
    for round_number in range(rounds + 1):  # the first round warms the caches, not counted
        lines.seek(0)
        seconds, status = cpu([eisheet, "--batch-lines"], stdin=lines)
        assert status == 0
        total = 0.0
        for steps in processes:
            seconds_one, status = cpu([eisheet, "--batch", *steps])
            assert status in (0, 1)
            total += seconds_one
        if round_number:
            line_cpu.append(seconds)
            process_cpu.append(total)

as_lines = len(sweep) / statistics.median(line_cpu)
as_processes = len(processes) / statistics.median(process_cpu)
print(f"sweep: {len(sweep)} sheets ({stopped} stop), {len(processes)} of them as processes, {rounds} rounds")
print(f"--batch-lines: {as_lines:8.0f} sheets per CPU second "
      f"({statistics.median(line_cpu) * 1e6 / len(sweep):.0f} us per sheet)")
print(f"--batch:       {as_processes:8.1f} sheets per CPU second "
      f"({statistics.median(process_cpu) * 1e3 / len(processes):.2f} ms per process)")
print(f"lines / processes: {as_lines / as_processes:.0f}x")
PY
