#!/usr/bin/env python3
"""The table of controls, as `eisheet --fields` prints it, and its copies in README.md and the
manual page: every control that a batch step names, once, with its role, unit and captions, and
the copies row for row the same as the program's.

  field_table_test.py EISHEET README.md eisheet.1          check
  field_table_test.py EISHEET --markdown | --man           print the copy for README or the manual
"""
import json
import re
import subprocess
import sys

OPTIONS = {"opt7", "opt8", "opt9", "opt12", "opt13", "opt14", "opt15", "opt16", "opt17", "opt18", "opt19"}
ROLES = {"input", "rewritten", "result", "note"}
# control: (role, unit, English, Chinese), a few of every kind
CASES = {
    "cboEI": ("input", "mm", "Core size EI", "铁心尺寸 EI"),
    "txtI2": ("input", "A", "Secondary S1 current (A)", "次级 S1 电流(A)"),
    "txtT": ("input", "°C", "Temperature rise (℃)", "温升(℃)"),
    "txtB": ("rewritten", "T", "Flux density (T)", "磁通密度(T)"),
    "txtd30": ("rewritten", "mm", "Secondary S2 wire diameter (mm)", "次级 S2 线径(mm)"),
    "txtJ2": ("rewritten", "A/mm²", "Secondary current density", "次级 电流密度"),
    "TexTN3": ("result", "—", "Secondary S2 turns", "次级 S2 匝数"),
    "txtR1": ("result", "Ω", "Primary resistance (Ω)", "初级 阻值(Ω)"),
    "txtU55": ("result", "V", "Secondary S4 load voltage (V)", "次级 S4 负载电压(V)"),
    "Text11": ("note", "—", "Secondary S4 winding number", "次级 S4 绕组编号"),
    "opt12": ("input", "—", "Print data: Yes", "数据要否打印: 要"),
    "opt9": ("input", "—", "Bobbin: Split", "胶心形状: 王字"),
}


def run(*args):
    done = subprocess.run(args, capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


def program_rows(eisheet):
    """The rows of `eisheet --fields`, cut at the columns of its heading line."""
    status, out, err = run(eisheet, "--fields")
    if status != 0:
        sys.exit(f"FAIL: eisheet --fields: exit {status}: {err}")
    lines = out.split("\n")
    head = lines[0]
    starts = [head.index(word) for word in ("control", "role", "unit", "English", "中文")]
    rows = []
    for line in lines[1:]:
        if not line.strip():
            break
        cells = [line[a:b].strip() for a, b in zip(starts, starts[1:] + [len(line)])]
        rows.append(tuple(cells))
    return rows, out


def markdown(rows):
    lines = ["| control | role | unit | English | 中文 |", "|---|---|---|---|---|"]
    lines += [f"| `{c}` | {r} | {u} | {e} | {z} |" for c, r, u, e, z in rows]
    return "\n".join(lines)


def man(rows):
    # Two lines a control, English above Chinese, so that the table fits 80 columns.
    lines = []
    for c, r, u, e, z in rows:
        lines += [f"{c}\t{r}\t{u}\t{e}", f"\t\t\t{z}"]
    return "\n".join(lines)


def readme_rows(path):
    rows = []
    for line in open(path, encoding="utf-8"):
        m = re.fullmatch(r"\| `([A-Za-z0-9]+)` \| (.*?) \| (.*?) \| (.*?) \| (.*?) \|\n?", line)
        if m:
            rows.append(m.groups())
    return rows


def man_rows(path):
    text = open(path, encoding="utf-8").read()
    m = re.search(r'\.\\" The controls: the table of eisheet --fields\.\n\.TS\n[^\n]*\n(.*?)\n\.TE', text, re.S)
    if not m:
        return []
    lines = m.group(1).split("\n")
    rows = []
    for top, below in zip(lines[0::2], lines[1::2]):
        c, r, u, e = top.split("\t")
        rows.append((c, r, u, e, below.lstrip("\t")))
    return rows


def main():
    eisheet = sys.argv[1]
    rows, out = program_rows(eisheet)
    if sys.argv[2:] == ["--markdown"]:
        print(markdown(rows))
        return 0
    if sys.argv[2:] == ["--man"]:
        print(man(rows))
        return 0
    readme, manual = sys.argv[2], sys.argv[3]
    failures = []

    status, with_help, _ = run(eisheet, "--help", "--fields")
    if status != 0 or with_help != out:
        failures.append(f"eisheet --help --fields (exit {status}) differs from eisheet --fields")

    # Every control a step names, once: the fields the batch writes out, and the option buttons.
    status, sheet, err = run(eisheet, "--batch", "clear")
    fields = set(json.loads(sheet)["fields"]) if status == 0 else set()
    if status != 0:
        failures.append(f"eisheet --batch clear: exit {status}: {err}")
    controls = [row[0] for row in rows]
    doubles = {c for c in controls if controls.count(c) > 1}
    if doubles:
        failures.append(f"listed more than once: {sorted(doubles)}")
    if set(controls) != fields | OPTIONS:
        failures.append(f"missing: {sorted(fields | OPTIONS - set(controls))}, "
                        f"not controls: {sorted(set(controls) - fields - OPTIONS)}")
    for c, r, u, e, z in rows:
        if r not in ROLES or not u or not e or not z:
            failures.append(f"incomplete row: {(c, r, u, e, z)}")
        # Every caption in both languages: the English one is a translation, not the source.
        if re.search(r"[\u4e00-\u9fff]", e):
            failures.append(f"{c}: the English caption is Chinese: {e}")
    listed = {row[0]: row[1:] for row in rows}
    for control, expected in CASES.items():
        if listed.get(control) != expected:
            failures.append(f"{control}: {listed.get(control)}, not {expected}")

    # The copies.
    for name, copy, make in (("README.md", readme_rows(readme), markdown), ("eisheet.1", man_rows(manual), man)):
        if copy != rows:
            differing = [f"{a} / {b}" for a, b in zip(copy, rows) if a != b][:3]
            failures.append(f"{name}'s table of controls is not that of eisheet --fields ({len(copy)} rows, "
                            f"{len(rows)} listed; first differences: {differing}); "
                            f"tests/field_table_test.py EISHEET --{'markdown' if make is markdown else 'man'} prints it")

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print(f"the table of controls: {len(rows)} controls, README and the manual agree")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
