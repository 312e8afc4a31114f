"""The lamination table as lists of dicts: read, checked and written by the file's own reader and
writer, refused with the messages the batch gives for a file of the same rows."""
import copy
import json
import shutil

import pytest

import eisheet
from conftest import LAMINATIONS, run_binary, same

TABLE = LAMINATIONS / "ei30_ei40.json"


def test_a_file_s_rows_and_the_file_written_back():
    rows = eisheet.laminations(TABLE)
    same(rows, json.loads(TABLE.read_text(encoding="utf-8"))["laminations"])
    assert eisheet.laminations_json(rows) == TABLE.read_text(encoding="utf-8")
    same(eisheet.check_laminations(rows), rows)


def test_the_designer_s_own_table(private_home):
    assert eisheet.laminations() == []
    own = private_home / "data" / "eisheet" / "eisheet"
    own.mkdir(parents=True)
    shutil.copy(TABLE, own / "laminations.json")
    same(eisheet.laminations(), eisheet.laminations(TABLE))


def changed(change):
    rows = copy.deepcopy(eisheet.laminations(TABLE))
    change(rows)
    return rows


BROKEN = {
    "a dimension of 0": lambda rows: rows[0].update(tongueWidth=0),
    "a dimension that is text": lambda rows: rows[1].update(height="34"),
    "a field missing": lambda rows: rows[0].pop("windowWidth"),
    "a field unknown": lambda rows: rows[0].update(colour="grey"),
    "a bobbin outside its window": lambda rows: rows[0]["bobbins"]["Sleeve"].update(windingDepth=50),
    "a size twice": lambda rows: rows.append(copy.deepcopy(rows[0])),
    "a row that is no object": lambda rows: rows.append([1, 2]),
}


@pytest.mark.parametrize("change", BROKEN.values(), ids=BROKEN.keys())
def test_a_bad_row_is_refused_as_the_file_is(change, tmp_path):
    rows = changed(change)
    with pytest.raises(eisheet.TableError) as raised:
        eisheet.check_laminations(rows)
    with pytest.raises(eisheet.TableError) as written:
        eisheet.laminations_json(rows)
    assert str(written.value) == str(raised.value)
    file = tmp_path / "laminations.json"
    file.write_text(json.dumps({"format": "eisheet laminations", "version": 1, "laminations": rows}))
    usage = run_binary(["calculate"], [f"--laminations={file}"])
    assert usage[0] == "usage" and usage[1].endswith(str(raised.value)), (usage, str(raised.value))
    with pytest.raises(eisheet.TableError, match="row"):
        eisheet.laminations(file)


@pytest.mark.parametrize("bad", [{"size": 30}, "rows", [object()], [{1: 2}]])
def test_what_is_no_table_is_a_type_error(bad):
    with pytest.raises(TypeError):
        eisheet.check_laminations(bad)


def test_a_file_that_cannot_be_read(tmp_path):
    with pytest.raises(eisheet.TableError, match="cannot be read"):
        eisheet.laminations(tmp_path / "none.json")


@pytest.mark.parametrize("change, row, field", [
    (lambda rows: rows[0].update(tongueWidth=0), 1, "tongueWidth"),
    (lambda rows: rows[1].update(height="34"), 2, "height"),
])
def test_the_fault_s_row_and_field_as_data(change, row, field):
    with pytest.raises(eisheet.TableError) as raised:
        eisheet.check_laminations(changed(change))
    assert (raised.value.row, raised.value.field) == (row, field)
    assert f"row {row}" in str(raised.value)


def test_a_fault_of_the_file_has_no_row(tmp_path):
    with pytest.raises(eisheet.TableError) as raised:
        eisheet.laminations(tmp_path / "none.json")
    assert raised.value.row is None and raised.value.field is None
