"""eisheet.batch(steps) is `eisheet --batch STEPS`: the replayed fixtures and a table of step
lists (every step kind, stopped calculations, usage errors), compared with the real executable
value for value and type for type, the date included."""
import json
import os
import shutil
import subprocess

import pytest

import eisheet
from conftest import DESIGN_FILES, FIXTURES, LAMINATIONS, run_binary, same


def module_answer(steps, **options):
    try:
        return eisheet.batch(steps, **options)
    except eisheet.UsageError as error:
        return ("usage", str(error))


def fixture_steps(path):
    return [line[len("step "):] for line in path.read_text(encoding="utf-8").splitlines() if line.startswith("step ")]


@pytest.mark.parametrize("fixture", sorted(FIXTURES.glob("*.steps")), ids=lambda p: p.stem)
def test_replayed_fixtures(fixture):
    steps = fixture_steps(fixture)
    assert steps
    same(module_answer(steps), run_binary(steps))


SHEET = ["cboEI=35", "txtH=15", "cboU02=12", "txtI2=0.5"]
STEP_LISTS = {
    "nothing (one calculate of its own)": [],
    "calculate, with the data lines printed": SHEET + ["opt12", "calculate"],
    "calculate twice, then clear": SHEET + ["calculate", "calculate", "clear"],
    "an empty text": SHEET + ["txtH=", "calculate"],
    "every frame's options": SHEET + ["opt15", "opt18", "opt8", "opt13", "calculate"],
    "two sections answered": SHEET + ["opt9", "--answer=0.6", "calculate"],
    "two sections, the question cancelled": SHEET + ["opt9", "calculate", "layers", "checks"],
    "an unknown size stops": ["cboEI=30", "calculate", "txtH=20", "calculate", "checks"],
    "not a number stops": ["txtH=abc", "calculate"],
    "advise, with its limits": SHEET + ["--max-regulation=12", "--max-rise=40", "advise"],
    "advise after a calculate, then checks": SHEET + ["calculate", "advise", "checks"],
    "layers with every option": SHEET + ["calculate", "--margin=1", "--layer-insulation=0.05",
                                         "--winding-insulation=0.1", "layers"],
    "layers before any calculate": SHEET + ["layers"],
    "checks with limits": SHEET + ["--max-regulation=5", "checks"],
    "four secondaries": SHEET + ["cboU03=24", "txtI3=0.2", "cboU04=6", "txtI4=1", "cboU05=5", "txtI5=0.1",
                                 "calculate", "checks", "layers"],
    "a loaded design": [f"--load={DESIGN_FILES / 'worked_35.eisheet'}", "calculate"],
    "a loaded design on a size of its own": [f"--load={DESIGN_FILES / 'user_size_30.eisheet'}", "calculate", "checks"],
    "the lamination table of a file": [f"--laminations={LAMINATIONS / 'ei30_ei40.json'}", "cboEI=40", "calculate"],
    # usage errors
    "an unknown step": ["calculate", "bogus"],
    "a field without text": ["txtH"],
    "an unknown field": ["txtX=1"],
    "an unknown option": ["--bogus"],
    "an answer that is no number": ["--answer=x"],
    "a negative margin": ["--margin=-1", "layers"],
    "a limit of 0": ["--max-regulation=0", "checks"],
    "a design file that is not there": ["--load=/nonexistent/a.eisheet"],
    "--save without a name": ["--save="],
    "a lamination table that is not there": ["--laminations=/nonexistent/laminations.json"],
}


@pytest.mark.parametrize("steps", STEP_LISTS.values(), ids=STEP_LISTS.keys())
def test_step_lists(steps):
    same(module_answer(steps), run_binary(steps))


def test_every_step_kind_is_in_the_table():
    kinds = {step.split("=")[0] if step.startswith("--") else step for steps in STEP_LISTS.values() for step in steps
             if "=" not in step or step.startswith("--")}
    for kind in ["calculate", "clear", "advise", "layers", "checks", "--answer", "--max-regulation", "--max-rise",
                 "--margin", "--layer-insulation", "--winding-insulation", "--load", "--save", "--laminations"]:
        assert kind in kinds, kind


def test_save_writes_what_the_executable_writes(tmp_path):
    ours, theirs = tmp_path / "ours.eisheet", tmp_path / "theirs.eisheet"
    steps = SHEET + ["calculate", "--save={}", "txtH=20"]
    mine = eisheet.batch([s.format(ours) for s in steps])
    same(mine, run_binary([s.format(theirs) for s in steps]))
    assert ours.read_bytes() == theirs.read_bytes()
    # a --save that fails is a usage error of both
    folder = tmp_path / "folder.eisheet"
    folder.mkdir()
    same(module_answer(SHEET + [f"--save={folder}"]), run_binary(SHEET + [f"--save={folder}"]))


OPTIONS = [
    ({"max_regulation": 10}, ["--max-regulation=10"]),
    ({"max_regulation": 7.5, "max_rise": "30"}, ["--max-regulation=7.5", "--max-rise=30"]),
    ({"margin": 1, "layer_insulation": 0.05}, ["--margin=1", "--layer-insulation=0.05"]),
    ({"laminations": LAMINATIONS / "ei30_ei40.json"}, [f"--laminations={LAMINATIONS / 'ei30_ei40.json'}"]),
    ({"answer": 0.5}, ["--answer=0.5"]),
    ({"max_rise": -1}, ["--max-rise=-1"]),
    ({"no_such_option": 1}, ["--no-such-option=1"]),
]


@pytest.mark.parametrize("options,written", OPTIONS, ids=[str(o) for o, _ in OPTIONS])
def test_options_are_the_long_options_before_the_steps(options, written):
    steps = ["cboEI=40", "opt9", "calculate", "advise", "checks", "layers"]
    same(module_answer(steps, **options), run_binary(steps, written))


def test_the_own_lamination_table_is_read_as_the_executable_reads_it(private_home):
    own = private_home / "data" / "eisheet" / "eisheet"
    own.mkdir(parents=True)
    shutil.copy(LAMINATIONS / "ei30_ei40.json", own / "laminations.json")
    steps = ["cboEI=30", "calculate"]
    answer = eisheet.batch(steps)
    assert answer["status"] == 0, answer["error"]
    same(answer, run_binary(steps))


@pytest.mark.parametrize("bad,error", [("calculate", TypeError), ([1], TypeError), (["calculate", None], TypeError)])
def test_steps_are_a_list_of_str(bad, error):
    with pytest.raises(error):
        eisheet.batch(bad)


def test_a_usage_error_is_a_value_error_with_the_batch_message():
    with pytest.raises(ValueError, match=r'^eisheet: unknown option button or step "bogus"$'):
        eisheet.batch(["bogus"])


def test_what_the_batch_says_besides_goes_to_stderr_once(tmp_path, capsys):
    """A loaded design whose lamination row differs from the table's: the executable's stderr
    line, on sys.stderr, and a Sheet says it once however often it replays."""
    rows = eisheet.laminations(LAMINATIONS / "ei30_ei40.json")
    rows[0]["height"] = 26
    table = tmp_path / "laminations.json"
    table.write_text(eisheet.laminations_json(rows), encoding="utf-8")
    steps = [f"--laminations={table}", f"--load={DESIGN_FILES / 'user_size_30.eisheet'}", "calculate"]
    run = subprocess.run([os.environ["EISHEET_BINARY"], "--batch", *steps], capture_output=True, text=True)
    assert run.returncode == 0 and "differ" in run.stderr, run.stderr
    same(eisheet.batch(steps), {"status": 0, **json.loads(run.stdout)})
    assert capsys.readouterr().err == run.stderr
    s = eisheet.load(DESIGN_FILES / "user_size_30.eisheet", laminations=table)
    s.calculate()
    s.checks()
    assert capsys.readouterr().err == run.stderr
