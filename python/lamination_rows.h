#pragma once
// The designer's lamination table as lists of dicts, each row as its file writes it ("size",
// "note", the lamination's dimensions, "bobbins" by shape), checked as the file is checked.

#include <pybind11/pybind11.h>

namespace eisheet::python {

// laminations(), check_laminations(), laminations_json() and their TableError.
void addLaminationFunctions(pybind11::module_& module);

}  // namespace eisheet::python
