"""What the module's tests share: the real `eisheet` executable to compare with, run in the same
private home as the module (XDG_DATA_HOME: the designer's own lamination table), and an exact
comparison of two JSON values that tells an int from a float."""
import json
import os
import pathlib
import subprocess

import pytest

TESTS = pathlib.Path(__file__).resolve().parent.parent
SOURCE = TESTS.parent
DESIGN_FILES = TESTS / "design_files"
LAMINATIONS = TESTS / "laminations"
FIXTURES = TESTS / "fixtures"


@pytest.fixture(autouse=True)
def private_home(tmp_path, monkeypatch):
    """Every test in a home of its own: the user's own files and settings are never read."""
    home = tmp_path / "home"
    (home / "data").mkdir(parents=True)
    monkeypatch.setenv("HOME", str(home))
    monkeypatch.setenv("XDG_DATA_HOME", str(home / "data"))
    monkeypatch.setenv("XDG_CONFIG_HOME", str(home / "config"))
    return home


def run_binary(steps, options=()):
    """What `eisheet --batch OPTIONS STEPS` gives: its object with "status" first, or for a usage
    error ("usage", the message without its newline)."""
    run = subprocess.run([os.environ["EISHEET_BINARY"], "--batch", *options, *steps], capture_output=True)
    if run.returncode == 2:
        assert run.stdout == b"" and run.stderr.endswith(b"\n"), run
        return ("usage", run.stderr[:-1].decode())
    assert run.returncode in (0, 1), run
    return {"status": run.returncode, **json.loads(run.stdout)}


def same(a, b, where="$"):
    """Equal as JSON values of the same types all through (15 and 15.0 differ, keys in order)."""
    assert type(a) is type(b), f"{where}: {a!r} ({type(a).__name__}) against {b!r} ({type(b).__name__})"
    if isinstance(a, dict):
        assert list(a) == list(b), f"{where}: keys {list(a)} against {list(b)}"
        for key in a:
            same(a[key], b[key], f"{where}.{key}")
    elif isinstance(a, list):
        assert len(a) == len(b), f"{where}: {len(a)} items against {len(b)}"
        for i, (x, y) in enumerate(zip(a, b)):
            same(x, y, f"{where}[{i}]")
    else:
        assert a == b, f"{where}: {a!r} against {b!r}"
