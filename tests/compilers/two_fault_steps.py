#!/usr/bin/env python3
"""Prints COUNT batch step lists (default 3000), one JSON array of arguments a line, each a base
sheet with two faulty texts in fields that one formula combines. Which of the two stops the run
depends on the order the operands are evaluated in, so builds that order them differently give
different answers. The seed is fixed: the same COUNT always gives the same lists.

    tests/compilers/two_fault_steps.py [COUNT]
"""
import json
import random
import sys

# Sheets that take different paths through the calculation. The faults are set after these
# steps; a base without a final command gets one calculate from the batch mode.
BASES = [
    [],
    ["opt12"],
    ["cboU02=12", "txtI2=0.5", "cboU03=24", "txtI3=0.3", "cboU04=6", "txtI4=1", "cboU05=15", "txtI5=0.2"],
    ["txtW1=1200"],
    ["txtW1=1200", "cboU03=12", "txtI3=0.2"],
    ["txtd10=0.3", "txtNpp=2", "txtd20=0.5", "txtNaa=2", "cboU03=12", "txtI3=0.2", "txtd30=0.4", "txtNbb=1"],
    ["txtJ1=3", "txtJ2=2.5"],
    ["txtJ1=3", "txtJ2=2.5", "cboU03=12", "txtI3=0.05", "cboU04=6", "txtI4=0.08"],
    ["opt8"],
    ["opt9", "--answer=0"],
    ["opt9", "--answer=1", "cboU03=12", "txtI3=0.2"],
    ["opt15", "opt18"],
    ["opt16", "opt19", "cboU03=24", "txtI3=0.1"],
    ["cboEI=35", "txtH=15", "cboU02=12", "txtI2=0.5", "txtPc=1.2", "txtI7=40"],
]
# Bases whose faults go in between a first and a second calculate.
SECOND_CALCULATE_BASES = [
    ["opt12", "calculate"],
    ["cboU02=12", "txtI2=0.5", "cboU03=24", "txtI3=0.3", "calculate"],
]

FIELDS = ["cboU1", "cboU02", "cboU03", "cboU04", "cboU05", "txtI2", "txtI3", "txtI4", "txtI5",
          "txtB", "txtH", "txtW1", "txtPc", "txtI7", "txtJ1", "txtJ2", "txtd00", "txtd10", "txtd20",
          "txtd30", "txtd40", "txtd50", "txtNpp", "txtNaa", "txtNbb", "txtNcc", "txtNdd", "txtT",
          "cboF1", "cboEI"]
FAULT_TEXTS = ["abc", "", "1e400", "-1e400", "0", "-1", "1e300", "1e-300", "-0"]

VOLTAGES = ["cboU02", "cboU03", "cboU04", "cboU05"]
CURRENTS = ["txtI2", "txtI3", "txtI4", "txtI5"]
DIAMETERS = ["txtd10", "txtd20", "txtd30", "txtd40", "txtd50"]
STRANDS = ["txtNpp", "txtNaa", "txtNbb", "txtNcc", "txtNdd"]


def likely_pair(rng):
    """Two fields that meet in one expression of the calculation."""
    row = rng.randrange(4)
    other = rng.choice([r for r in range(4) if r != row])
    winding = rng.randrange(5)
    return rng.choice([
        (VOLTAGES[row], CURRENTS[row]),           # output power, load voltage, wire size
        (VOLTAGES[row], CURRENTS[other]),         # the output-power sum
        (CURRENTS[row], CURRENTS[other]),         # the reflected primary current, copper loss
        ("cboU1", VOLTAGES[row]),                 # secondary turns
        ("cboU1", rng.choice(["txtPc", "txtW1", "txtT"])),
        ("txtB", "txtH"), ("txtB", "cboF1"), ("cboF1", "txtH"), ("cboEI", "txtH"),
        ("txtW1", rng.choice(["txtH", "cboF1", "cboU1"])),
        ("txtPc", "txtI7"), ("txtPc", CURRENTS[row]), ("txtI7", CURRENTS[row]),
        ("txtJ1", CURRENTS[row]), ("txtJ1", "txtd00"), ("txtJ1", "txtPc"),
        ("txtJ2", CURRENTS[row]), ("txtJ2", VOLTAGES[row]), ("txtJ2", "txtd00"),
        (STRANDS[winding], DIAMETERS[winding]),   # e.g. txtNaa and txtd20
        ("txtd00", DIAMETERS[winding]),
        ("txtT", CURRENTS[row]), ("txtT", "cboU1"), ("txtT", VOLTAGES[row]),
    ])


def step_list(rng):
    if rng.random() < 0.15:
        base, tail = rng.choice(SECOND_CALCULATE_BASES), ["calculate"]
    else:
        base, tail = rng.choice(BASES), []
    if rng.random() < 0.8:
        fields = list(likely_pair(rng))
        rng.shuffle(fields)  # the written order in the formula is what counts, not the step order
    else:
        fields = rng.sample(FIELDS, 2)
    faults = [f"{field}={rng.choice(FAULT_TEXTS)}" for field in fields]
    return base + faults + tail


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 3000
    rng = random.Random(20240611)
    # GCC and clang builds once stopped at different fields on the first list.
    lines = dict.fromkeys([json.dumps(["cboU02=abc", "txtI3=1e400"])])
    while len(lines) < count:
        lines[json.dumps(step_list(rng), ensure_ascii=False)] = None
    for line in list(lines)[:count]:
        print(line)


if __name__ == "__main__":
    main()
