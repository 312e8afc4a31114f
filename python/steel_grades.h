#pragma once
// The steel grades as lists of dicts, each grade as the steels file writes it ("name",
// "density", "stackingFactor", "thickness", "magnetization", "loss"), checked as the file is.

#include <pybind11/pybind11.h>

namespace eisheet::python {

// builtin_steel_grades(), steel_grades(), check_steel_grades(), steel_grades_json() and SteelError.
void addSteelFunctions(pybind11::module_& module);

}  // namespace eisheet::python
