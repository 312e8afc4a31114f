#pragma once
// The batch's JSON as Python objects and back: objects keep their key order (a dict keeps its
// insertion order), numbers that JSON cannot hold (NaN, infinities) become None as the batch
// prints them null, text that is not UTF-8 is read with U+FFFD in place of the bad bytes.

#include <nlohmann/json.hpp>
#include <pybind11/pybind11.h>

namespace eisheet::python {

pybind11::object toPython(const nlohmann::ordered_json& value);

// Dicts with str keys, lists and tuples, str, int, float, bool, None; anything else: TypeError.
nlohmann::ordered_json fromPython(pybind11::handle value);

}  // namespace eisheet::python
