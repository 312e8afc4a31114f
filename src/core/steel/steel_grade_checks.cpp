/*
 * Decides whether a designer's steel grade can be taken and words the first fault found. Each
 * inner check returns nothing when its part is in order, else a message without the grade's label,
 * which the two public functions put in front. The rules are those the steel model's interpolation
 * leans on: paired points, strict rises, and values above 0 where logarithms or divisions follow.
 */
#include "core/steel/steel_grade_checks.h"

#include <cmath>
#include <set>

#include "core/calc/numbers.h"
#include "core/sheet/message_text.h"

namespace eisheet {
namespace {

using Fault = std::optional<std::string>;

std::string shown(double value) { return numberText(value); }

// The characters of a UTF-8 text (its bytes that start a character).
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  // Continuation bytes have 10 as their top two bits and are not counted: "é" is the bytes C3 A9
  // and counts as one.
  for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
  return count;
}

Fault positive(std::string_view field, double value) {
  // isfinite turns away NaN and both infinities before the comparison.
  if (std::isfinite(value) && value > 0) return std::nullopt;
  return quotedForMessage(field) + " must be a number above 0, not " + shown(value);
}

// Finite, strictly rising; `fromZero`: starting at 0 exactly, else every point above 0.
Fault rising(std::string_view field, const std::vector<double>& values, bool fromZero) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double v = values[i];
    const std::string point = "point " + std::to_string(i + 1);
    if (!std::isfinite(v)) return quotedForMessage(field) + ": " + point + " is not a finite number";
    if (i == 0 && fromZero && v != 0) return quotedForMessage(field) + " must start at 0, not " + shown(v);
    // Testing the first point is enough: the strict rise below keeps all later ones above 0.
    if (i == 0 && !fromZero && !(v > 0)) return quotedForMessage(field) + ": " + point + " must be above 0, not " + shown(v);
    // Equal neighbours are refused as well, since interpolation divides by their difference: 0.5,
    // 0.6, 0.6 fails at point 3. Messages count points from 1.
    if (i > 0 && !(v > values[i - 1]))
      return quotedForMessage(field) + " must rise strictly: " + point + " (" + shown(v) + ") is not above point " +
             std::to_string(i) + " (" + shown(values[i - 1]) + ")";
  }
  return std::nullopt;
}

// Points are paired by index, so unequal lengths are refused before the minimum is looked at.
Fault sameLength(std::string_view a, std::string_view b, std::size_t na, std::size_t nb, std::size_t least) {
  if (na != nb)
    return quotedForMessage(a) + " has " + std::to_string(na) + " points and " + quotedForMessage(b) + " " +
           std::to_string(nb);
  if (na < least) return quotedForMessage(a) + " needs at least " + std::to_string(least) + " points, not " + std::to_string(na);
  return std::nullopt;
}

Fault checkMagnetization(const MagnetizationCurve& curve) {
  const std::string valuesName =
      std::string("magnetization.") + (curve.kind == MagnetizationKind::Polarization ? "J" : "B");
  if (auto fault = sameLength("magnetization.H", valuesName, curve.H.size(), curve.values.size(), 3)) return fault;
  if (auto fault = rising("magnetization.H", curve.H, true)) return fault;
  // With H and J both rising, the sum J + μ0·H rises too, so the search by flux density works for
  // either kind.
  return rising(valuesName, curve.values, true);
}

Fault checkLossCurves(const std::vector<LossCurve>& curves) {
  if (curves.empty()) return std::string("\"loss.curves\" needs at least one curve");
  // Two curves at one frequency would make the logarithmic interpolation over frequency divide by
  // 0. The comparison is exact: 50 and 50.001 count as two frequencies.
  std::set<double> frequencies;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const LossCurve& curve = curves[i];
    const std::string at = "loss.curves[" + std::to_string(i + 1) + "].";
    if (auto fault = positive(at + "frequency", curve.frequency)) return fault;
    if (!frequencies.insert(curve.frequency).second)
      return quotedForMessage(at + "frequency") + ": " + shown(curve.frequency) + " Hz has a curve already";
    // Two points are the least that make a segment to interpolate on.
    if (auto fault = sameLength(at + "B", at + "W_per_kg", curve.B.size(), curve.wPerKg.size(), 2)) return fault;
    // Interpolated in logarithms: every point above 0.
    if (auto fault = rising(at + "B", curve.B, false)) return fault;
    if (auto fault = rising(at + "W_per_kg", curve.wPerKg, false)) return fault;
  }
  return std::nullopt;
}

Fault checkTwoTerm(const TwoTermLoss& loss) {
  // Either term may be 0 alone, so hysteresis 2 with eddy 0 passes; both 0 would mean a steel
  // without loss and is refused below.
  for (auto [field, value] : {std::pair{"loss.hysteresis", loss.hysteresis}, std::pair{"loss.eddy", loss.eddy}})
    if (!std::isfinite(value) || value < 0)
      return quotedForMessage(field) + " must be a number of 0 or more, not " + shown(value);
  if (loss.hysteresis == 0 && loss.eddy == 0) return std::string("\"loss.hysteresis\" and \"loss.eddy\" are both 0");
  // The loss formula divides by both reference values.
  if (auto fault = positive("loss.atB", loss.atB)) return fault;
  return positive("loss.atFrequency", loss.atFrequency);
}

Fault checkGradeAlone(const SteelGrade& grade) {
  if (grade.name.empty()) return std::string("\"name\" is empty");
  if (characterCount(grade.name) > kMaxSteelNameLength)
    return "\"name\" is longer than " + std::to_string(kMaxSteelNameLength) + " characters";
  // findSteelGrade searches the built-in grades first, so a user grade of the same name could
  // never be found.
  if (isBuiltInSteelGrade(grade.name)) return "\"name\" " + quotedForMessage(grade.name) + " is a built-in grade";
  if (auto fault = positive("density", grade.density)) return fault;
  if (auto fault = positive("stackingFactor", grade.stackingFactor)) return fault;
  if (grade.stackingFactor > 1) return "\"stackingFactor\" must not exceed 1, not " + shown(grade.stackingFactor);
  if (auto fault = positive("thickness", grade.thickness)) return fault;
  if (auto fault = checkMagnetization(grade.magnetization)) return fault;
  // Only the loss form that `kind` selects is checked; whatever the other one holds is not looked
  // at.
  return grade.loss.kind == LossKind::Curves ? checkLossCurves(grade.loss.curves) : checkTwoTerm(grade.loss.twoTerm);
}

}  // namespace

std::string gradeLabel(std::size_t number, const SteelGrade& grade) {
  std::string label = "grade " + std::to_string(number);
  if (!grade.name.empty()) label += " (" + quotedForMessage(grade.name) + ")";
  return label;
}

std::optional<std::string> checkSteelGrade(const SteelGrade& grade) {
  // A single grade has no number, so the name alone labels it, quoted even when empty.
  if (auto fault = checkGradeAlone(grade)) return "grade " + quotedForMessage(grade.name) + ": " + *fault;
  return std::nullopt;
}

std::optional<std::string> checkSteelGrades(SteelGrades grades) {
  // The views point at the names inside `grades`, which stay put for the whole loop.
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < grades.size(); ++i) {
    if (auto fault = checkGradeAlone(grades[i])) return gradeLabel(i + 1, grades[i]) + ": " + *fault;
    // The later grade gets the blame: with the same name at places 1 and 3, the message is about
    // grade 3. Case counts, as the comparison is exact.
    if (!names.insert(grades[i].name).second)
      return gradeLabel(i + 1, grades[i]) + ": \"name\" is the name of an earlier grade";
  }
  return std::nullopt;
}

}  // namespace eisheet
