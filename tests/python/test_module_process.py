"""The module as a process sees it: no Qt library mapped, two sheets in two threads, the example
script run headless, and every name documented and in the stub."""
import ast
import os
import pathlib
import struct
import subprocess
import sys
import threading


import eisheet
from conftest import SOURCE, run_binary, same


def test_no_qt_library_is_loaded():
    """A fresh interpreter that imports the module and runs every step kind maps no Qt library."""
    script = """
import eisheet
s = eisheet.Sheet(); s["cboEI"] = "35"; s.calculate(); s.advise(); s.layers(); s.checks()
eisheet.batch(["calculate"]); eisheet.laminations()
print(open("/proc/self/maps").read())
"""
    run = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, check=True)
    libraries = {line.split()[-1] for line in run.stdout.splitlines() if "/" in line}
    assert any("eisheet" in path for path in libraries), "the module itself is not in the maps"
    assert [path for path in libraries if "libQt" in path or "qt6" in path.lower()] == []


DESIGNS = [
    {"cboEI": "35", "txtH": "15", "cboU02": "12", "txtI2": "0.5"},
    {"cboEI": "48", "txtH": "20", "cboU02": "24", "txtI2": "1", "cboU03": "9", "txtI3": "0.2"},
]


def session(design):
    s = eisheet.Sheet()
    for name, text in design.items():
        s[name] = text
    advice = s.advise(max_regulation=10)
    error = s.calculate()
    return {"advice": advice, "error": error, "layers": s.layers(margin=1), "result": s.result}


def test_two_sheets_in_two_threads_do_not_interfere():
    sequential = [session(design) for design in DESIGNS]
    results = [[] for _ in DESIGNS]
    start = threading.Barrier(len(DESIGNS))

    def work(i):
        start.wait()
        for _ in range(3):
            results[i].append(session(DESIGNS[i]))

    threads = [threading.Thread(target=work, args=(i,)) for i in range(len(DESIGNS))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for i, runs in enumerate(results):
        assert len(runs) == 3
        for run in runs:
            same(run, sequential[i])
    # and each is the executable's
    assert sequential[0]["result"] == run_binary(
        [f"{k}={v}" for k, v in DESIGNS[0].items()] + ["--max-regulation=10", "advise", "calculate", "--margin=1", "layers"])


def test_the_trade_off_example_draws_its_png_headless(tmp_path):
    out = tmp_path / "trade_off.png"
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["MPLCONFIGDIR"] = str(tmp_path / "matplotlib")
    run = subprocess.run([sys.executable, str(SOURCE / "docs/examples/trade_off.py"), str(out)], env=env,
                         capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    data = out.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    width, height = struct.unpack(">II", data[16:24])
    assert (width, height) == (700, 450)
    assert "meet the limits" in run.stdout


def public(namespace):
    return sorted(name for name in dir(namespace) if not name.startswith("_"))


def test_every_function_has_its_docstring():
    for name in public(eisheet):
        assert (getattr(eisheet, name).__doc__ or "").strip(), name
    for name in public(eisheet.Sheet) + ["__getitem__", "__setitem__", "__init__"]:
        assert (getattr(eisheet.Sheet, name).__doc__ or "").strip(), f"Sheet.{name}"
    text = subprocess.run([sys.executable, "-c", "import eisheet; help(eisheet.Sheet)"], capture_output=True,
                          text=True, env={**os.environ, "PAGER": "cat"}, check=True).stdout
    assert "A data sheet, set and calculated step by step" in text
    assert "advise(...)" in text and "The core adviser" in text


def test_the_stub_names_what_the_module_has():
    stub = ast.parse((SOURCE / "python/eisheet.pyi").read_text())
    top = {node.name for node in stub.body if isinstance(node, (ast.FunctionDef, ast.ClassDef))}
    assert top == set(public(eisheet))
    sheet = next(node for node in stub.body if isinstance(node, ast.ClassDef) and node.name == "Sheet")
    methods = {node.name for node in sheet.body if isinstance(node, ast.FunctionDef) and not node.name.startswith("_")}
    assert methods == set(public(eisheet.Sheet))
    beside = pathlib.Path(eisheet.__file__).with_name("eisheet.pyi")
    assert beside.read_text() == (SOURCE / "python/eisheet.pyi").read_text()
