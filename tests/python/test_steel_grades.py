"""The steel grades as lists of dicts: read, checked and written by the steels file's own reader
and writer, refused with the messages the batch gives for a file of the same grades."""
import copy
import json

import pytest

import eisheet
from conftest import run_binary


def test_the_built_in_grades_round_trip_through_the_file_s_form():
    grades = eisheet.builtin_steel_grades()
    assert [g["name"] for g in grades] == ["M800-50A", "M270-50A"]
    # A built-in name is not the designer's own: the file refuses it, naming the grade.
    with pytest.raises(eisheet.SteelError, match="M800-50A"):
        eisheet.check_steel_grades(grades[:1])


def own_grade(name="Own-1"):
    grade = copy.deepcopy(eisheet.builtin_steel_grades()[0])
    grade["name"] = name
    return grade


def test_own_grades_are_checked_written_and_read_back(tmp_path):
    grades = [own_grade("Own-1"), own_grade("Own-2")]
    assert eisheet.check_steel_grades(grades) == grades
    text = eisheet.steel_grades_json(grades)
    path = tmp_path / "steels.json"
    path.write_text(text, encoding="utf-8")
    assert eisheet.steel_grades(path) == grades
    # The batch takes the same file.
    out = run_binary(["calculate", "estimate"], options=[f"--steels={path}", "--steel=Own-2"])
    assert out["status"] == 0
    assert out["estimate"]["steel"] == "Own-2"


def test_the_designer_s_own_grades(private_home):
    assert eisheet.steel_grades() == []
    own = private_home / "data" / "eisheet" / "eisheet"
    own.mkdir(parents=True)
    (own / "steels.json").write_text(eisheet.steel_grades_json([own_grade()]), encoding="utf-8")
    assert [g["name"] for g in eisheet.steel_grades()] == ["Own-1"]


BROKEN = {
    "a density of 0": lambda g: g.update(density=0),
    "a stacking factor above 1": lambda g: g.update(stackingFactor=1.5),
    "an unknown field": lambda g: g.update(colour="grey"),
    "a name too long": lambda g: g.update(name="X" * 41),
}


@pytest.mark.parametrize("fault", BROKEN, ids=list(BROKEN))
def test_a_bad_grade_is_refused_as_its_file_is(fault, tmp_path):
    grade = own_grade()
    BROKEN[fault](grade)
    with pytest.raises(eisheet.SteelError) as refused:
        eisheet.check_steel_grades([grade])
    # The batch's message for a file of the same grade, behind the file's name.
    path = tmp_path / "steels.json"
    path.write_text(json.dumps({"format": "eisheet steels", "version": 1, "grades": [grade]}), encoding="utf-8")
    usage = run_binary(["calculate", "estimate"], options=[f"--steels={path}", "--steel=Own-1"])
    assert usage[0] == "usage"
    assert str(refused.value) in usage[1]


def test_not_a_list():
    with pytest.raises(TypeError):
        eisheet.check_steel_grades({"name": "x"})
