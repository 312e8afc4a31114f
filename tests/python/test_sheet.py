"""eisheet.Sheet is the batch of its steps: each session below is run on a Sheet, its steps are
the ones a designer would write for --batch, and the executable gives the same object for them;
each method returns its part of that object."""
import pytest

import eisheet
from conftest import DESIGN_FILES, LAMINATIONS, run_binary, same

SHEET = {"cboEI": "35", "txtH": "15", "cboU02": "12", "txtI2": "0.5"}
SHEET_STEPS = [f"{name}={text}" for name, text in SHEET.items()]


def new_sheet(**options):
    s = eisheet.Sheet(**options)
    for name, text in SHEET.items():
        s[name] = text
    return s


# (what is done to the sheet, the steps it then holds, the part each method returns)
SESSIONS = {
    "calculate": (lambda s: [s.select("opt12"), s.calculate()], SHEET_STEPS + ["opt12", "calculate"],
                  lambda r: [None, r["error"]]),
    "calculate, clear": (lambda s: [s.calculate(), s.clear()], SHEET_STEPS + ["calculate", "clear"],
                         lambda r: [r["error"], None]),
    "advise with a limit": (lambda s: [s.advise(max_regulation=10)], SHEET_STEPS + ["--max-regulation=10", "advise"],
                            lambda r: [r["advice"]]),
    "layers on a sheet not yet calculated": (lambda s: [s.layers(margin=1)],
                                             SHEET_STEPS + ["calculate", "--margin=1", "layers"],
                                             lambda r: [r["layers"]]),
    "checks after a calculate, the limit kept": (
        lambda s: [s.calculate(), s.checks(max_rise=5), s.checks()],
        SHEET_STEPS + ["calculate", "--max-rise=5", "checks", "checks"], lambda r: [r["error"], r["checks"], r["checks"]]),
    "a number as a field's text": (lambda s: s.__setitem__("txtH", 12.5) or [s.calculate()],
                                   SHEET_STEPS + ["txtH=12.5", "calculate"], lambda r: [r["error"]]),
    "two sections answered": (lambda s: [s.select("opt9"), s.answer(0.6), s.calculate()],
                              SHEET_STEPS + ["opt9", "--answer=0.6", "calculate"], lambda r: [None, None, r["error"]]),
    "steps as they are": (lambda s: [s.run("txtT=30", "calculate")["error"]], SHEET_STEPS + ["txtT=30", "calculate"],
                          lambda r: [r["error"]]),
    # a stop: the sheet stays as it stopped, the reports still report on it
    "a calculation that stops": (
        lambda s: [s.__setitem__("cboEI", "30"), s.calculate(), s.__setitem__("txtH", "99"), s.calculate(),
                   s.advise(), s.checks()],
        SHEET_STEPS + ["cboEI=30", "calculate", "txtH=99", "calculate", "advise", "checks"],
        lambda r: [None, r["error"], None, r["error"], None, r["checks"]]),
}


@pytest.mark.parametrize("session,steps,parts", SESSIONS.values(), ids=SESSIONS.keys())
def test_a_sheet_is_the_batch_of_its_steps(session, steps, parts):
    s = new_sheet()
    returned = session(s)
    assert s.steps == steps
    expected = run_binary(steps)
    same(s.result, expected)
    same(returned, parts(expected))
    same(s.fields, expected["fields"])
    for name, text in expected["fields"].items():
        assert s[name] == text


def test_a_stop_is_returned_and_kept():
    s = new_sheet()
    s["cboEI"] = "30"
    error = s.calculate()
    assert error is not None and set(error) == {"kind", "message"}
    assert s.result["status"] == 1
    s["txtH"] = "99"  # the batch runs no step after a stop
    assert s["txtH"] == "15"
    assert s.checks()["meets"] is False


def test_setting_and_selecting_need_no_run(tmp_path):
    """Before any calculate the sheet reads as the batch leaves it with no calculate (a --save)."""
    s = new_sheet()
    s.select("opt8")
    s["Text3"] = "a note"
    expected = run_binary(s.steps + [f"--save={tmp_path / 'x.eisheet'}"])
    same(s.fields, expected["fields"])
    same(s.options, expected["options"])
    assert "txtH" in s and "opt8" not in s


def test_save_and_load_are_the_batch_s(tmp_path):
    s = new_sheet()
    s.calculate()
    ours, theirs = tmp_path / "ours.eisheet", tmp_path / "theirs.eisheet"
    s.save(ours)
    run_binary(s.steps + [f"--save={theirs}"])
    assert ours.read_bytes() == theirs.read_bytes()
    assert s.steps == SHEET_STEPS + ["calculate"]  # a save is written once, not replayed
    loaded = eisheet.load(ours)
    same(loaded.result, run_binary([f"--load={ours}"]))
    assert loaded.calculate() is None
    same(loaded.result, run_binary([f"--load={ours}", "calculate"]))


def test_a_sheet_on_a_lamination_table_of_its_own():
    table = LAMINATIONS / "ei30_ei40.json"
    s = eisheet.Sheet(laminations=table)
    s["cboEI"] = "40"
    assert s.calculate() is None
    same(s.result, run_binary([f"--laminations={table}", "cboEI=40", "calculate"]))


@pytest.mark.parametrize("step", ["estimate", "spice"])
def test_steps_of_other_parts_are_the_batch_s(step):
    """Whatever the batch answers for the step, the method answers: its part or its usage error."""
    expected = run_binary(SHEET_STEPS + ["calculate", step])
    s = new_sheet()
    s.calculate()
    if isinstance(expected, tuple) and expected[0] == "usage":
        with pytest.raises(eisheet.UsageError) as raised:
            getattr(s, step)()
        assert str(raised.value) == expected[1]
        assert s.steps == SHEET_STEPS + ["calculate"]  # the sheet is as it was
    else:
        same(getattr(s, step)(), expected[step])


REFUSED = [
    (lambda s: s["txtX"], KeyError, "txtX"),
    (lambda s: s.__setitem__("txtX", "1"), KeyError, "txtX"),
    (lambda s: s.__setitem__("txtH", None), TypeError, "txtH"),
    (lambda s: s.select("opt99"), ValueError, "opt99"),
    (lambda s: s.answer("x"), eisheet.UsageError, '--answer needs a number, got "x"'),
    (lambda s: s.layers(margin=-1), eisheet.UsageError, "--margin needs a number >= 0"),
    (lambda s: s.save("/nonexistent/folder/x.eisheet"), OSError, "--save"),
    (lambda s: eisheet.load("/nonexistent/x.eisheet"), OSError, "--load"),
    (lambda s: eisheet.Sheet(laminations="/nonexistent/laminations.json"), eisheet.UsageError, "laminations"),
    (lambda s: eisheet.Sheet(max_regulation=0), eisheet.UsageError, "--max-regulation needs a positive number"),
]


@pytest.mark.parametrize("act,error,says", REFUSED)
def test_what_is_refused_leaves_the_sheet_as_it_was(act, error, says):
    s = new_sheet()
    s.calculate()
    before = s.result, list(s.steps)
    with pytest.raises(error, match=None) as raised:
        act(s)
    assert says in str(raised.value)
    assert (s.result, s.steps) == before


def test_a_design_s_texts_through_the_sheet():
    s = eisheet.load(DESIGN_FILES / "worked_35.eisheet")
    assert s["cboEI"] == "35"
    assert "cboEI=35" in repr(s)
