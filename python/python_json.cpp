/*
 * Builds the counterpart of a JSON value or a Python object by walking it recursively, one call
 * for each nested value. toPython gives None for a number or type that has no match, whereas
 * fromPython raises TypeError for what it cannot take. Both work on Python objects, so the
 * interpreter's lock has to be held.
 */
#include "python_json.h"

#include <cmath>
#include <string>

namespace py = pybind11;

namespace eisheet::python {

py::object toPython(const nlohmann::ordered_json& value) {
  using json = nlohmann::ordered_json;
  switch (value.type()) {
    case json::value_t::null: return py::none();
    case json::value_t::boolean: return py::bool_(value.get<bool>());
    case json::value_t::number_integer: return py::int_(value.get<json::number_integer_t>());
    // Kept apart from the signed case: a value above 9223372036854775807 would turn negative if
    // read as signed.
    case json::value_t::number_unsigned: return py::int_(value.get<json::number_unsigned_t>());
    case json::value_t::number_float: {
      const double number = value.get<double>();
      return std::isfinite(number) ? py::object(py::float_(number)) : py::object(py::none());
    }
    case json::value_t::string: {
      const auto& text = value.get_ref<const json::string_t&>();
      // Strict decoding would raise on bad bytes; "replace" lets the rest of the text through.
      PyObject* decoded = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
      if (!decoded) throw py::error_already_set();
      // The decoder returned a new reference, so it is taken over here without being counted
      // again.
      return py::reinterpret_steal<py::object>(decoded);
    }
    case json::value_t::array: {
      // Made at its full length with empty slots, which the loop then fills one by one.
      py::list list(value.size());
      std::size_t i = 0;
      for (const auto& element : value) list[i++] = toPython(element);
      return list;
    }
    case json::value_t::object: {
      py::dict dict;
      for (auto it = value.begin(); it != value.end(); ++it) dict[py::str(it.key())] = toPython(it.value());
      return dict;
    }
    case json::value_t::binary: return py::bytes(std::string(value.get_binary().begin(), value.get_binary().end()));
    case json::value_t::discarded: break;
  }
  return py::none();
}

nlohmann::ordered_json fromPython(py::handle value) {
  using json = nlohmann::ordered_json;
  if (value.is_none()) return nullptr;
  if (py::isinstance<py::bool_>(value)) return value.cast<bool>();  // before int: a bool is an int
  if (py::isinstance<py::int_>(value)) {
    try {
      // The limit is 64 bits signed: 2**63 - 1 passes, while 2**63 fails the cast and becomes the
      // TypeError below.
      return value.cast<long long>();
    } catch (const py::cast_error&) {
      throw py::type_error("an int too large for the table: " + py::repr(value).cast<std::string>());
    }
  }
  // NaN and infinities pass here; they become null when the JSON is written as text.
  if (py::isinstance<py::float_>(value)) return value.cast<double>();
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  if (py::isinstance<py::dict>(value)) {
    json object = json::object();
    for (auto [key, item] : value.cast<py::dict>()) {
      if (!py::isinstance<py::str>(key))
        throw py::type_error("a key that is not a str: " + py::repr(key).cast<std::string>());
      object[key.cast<std::string>()] = fromPython(item);
    }
    return object;
  }
  if (py::isinstance<py::list>(value) || py::isinstance<py::tuple>(value)) {
    json array = json::array();
    for (py::handle item : value) array.push_back(fromPython(item));
    return array;
  }
  throw py::type_error("not a JSON value (dict, list, str, int, float, bool or None): " +
                       py::repr(value).cast<std::string>());
}

}  // namespace eisheet::python
