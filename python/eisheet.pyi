"""The eisheet engine for Python: the data sheet of a small mains transformer on EI laminations."""

import os
from typing import Any, Optional, Union

# What the batch prints, as Python objects: dict, list, str, float, int, bool, None.
Json = Any
# A step's or option's value: text, a path, or a number written as str() writes it.
Value = Union[str, os.PathLike[str], int, float]
# One lamination row as its file writes it: "size", "note", the lamination, "bobbins" by shape.
LaminationRow = dict[str, Any]


class UsageError(ValueError):
    """A step or option the batch refuses (status 2); the message is the one it writes on stderr."""


class TableError(ValueError):
    """A lamination table that cannot be taken; the message names the row and the field."""

    row: Optional[int]  # the row it concerns, from 1
    field: Optional[str]  # the field it concerns


def batch(steps: list[str], **options: Value) -> dict[str, Json]:
    """Run the batch steps on a new sheet: what `eisheet --batch STEPS` prints, "status" first.

    options are the batch's long options, written before the steps (max_regulation=15 is
    "--max-regulation=15"). Raises UsageError where the batch ends with status 2."""


class Sheet:
    """A data sheet, set and calculated step by step; always what the batch gives for its steps."""

    def __init__(self, **options: Value) -> None:
        """A newly opened sheet; options (laminations=path, max_regulation=15 ...) for every step."""
    def __getitem__(self, name: str) -> str:
        """The text of the field `name` ("txtH", "cboEI" ...); KeyError for no such field."""
    def __setitem__(self, name: str, text: Value) -> None:
        """Set the field `name` to `text`: the step NAME=TEXT."""
    def __contains__(self, name: str) -> bool:
        """Whether a field is called `name`."""
    def select(self, option: str) -> None:
        """Select the option button `option` (opt7 ... opt19) in its frame."""
    def answer(self, value: Value) -> None:
        """Answer the two-section bobbin's section question in the following calculations."""
    def calculate(self) -> Optional[dict[str, str]]:
        """One Calculate: None, or the "error" {"kind", "message"} when it stopped."""
    def clear(self) -> None:
        """One Clear."""
    def advise(self, **options: Value) -> Optional[list[dict[str, Json]]]:
        """The core adviser's candidates, best first (the batch's "advice"); None after a stop."""
    def layers(self, **options: Value) -> Optional[dict[str, Json]]:
        """The winding build-up by layers of the last calculate (the batch's "layers")."""
    def checks(self, **options: Value) -> dict[str, Json]:
        """The sheet judged as its last calculate left it (the batch's "checks")."""
    def estimate(self, **options: Value) -> Json:
        """The batch's step "estimate": its "estimate"."""
    def spice(self, **options: Value) -> Json:
        """The batch's step "spice": its "spice"."""
    def run(self, *steps: str) -> dict[str, Json]:
        """Append batch steps as they are and return the batch's whole object."""
    def save(self, path: Union[str, os.PathLike[str]]) -> None:
        """Write the sheet as it stands to the design file `path`; OSError when it cannot."""
    @property
    def steps(self) -> list[str]:
        """The sheet's batch steps."""
    @property
    def result(self) -> dict[str, Json]:
        """The batch's object for the sheet as it stands, "status" first."""
    @property
    def fields(self) -> dict[str, str]:
        """Every field's text by control name."""
    @property
    def options(self) -> dict[str, str]:
        """The option selected in each frame."""


def load(path: Union[str, os.PathLike[str]], **options: Value) -> Sheet:
    """The design file `path` as a Sheet; OSError when it cannot be read."""


def laminations(path: Union[str, os.PathLike[str], None] = None) -> list[LaminationRow]:
    """The rows of the lamination table in `path`, or of the designer's own ([] when none)."""


def check_laminations(rows: list[LaminationRow]) -> list[LaminationRow]:
    """The rows as the table takes them; TableError with the file's message when one cannot be."""


def laminations_json(rows: list[LaminationRow]) -> str:
    """The text of a laminations.json file of these rows."""

SteelGrade = dict[str, Any]


class SteelError(ValueError):
    """Steel grades that cannot be taken, with the steels file reader's message."""


def builtin_steel_grades() -> list[SteelGrade]:
    """The grades built into eisheet (M800-50A, M270-50A), in the steels file's form."""


def steel_grades(path: Union[str, os.PathLike[str], None] = None) -> list[SteelGrade]:
    """The grades of the steels file `path`, or the designer's own ([] when none)."""


def check_steel_grades(grades: list[SteelGrade]) -> list[SteelGrade]:
    """The grades as the steels file takes them; SteelError with the file's message when one cannot be."""


def steel_grades_json(grades: list[SteelGrade]) -> str:
    """The text of a steels.json file of these grades."""
