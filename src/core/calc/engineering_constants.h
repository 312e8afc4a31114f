#pragma once
// The constants the sheet's formulas are built on, each with what it stands for. Their values are
// the sheet's own, digit for digit; the formulas use them in the places and order they always had.

namespace eisheet {

// U = 4.44 × f × N × B × A: the EMF factor of a sine, 2π/√2 rounded as the sheet has it.
inline constexpr double kEmfFactor = 4.44;
// The core's cross-section is this share of tongue width × stack: the stacking factor of the
// laminations (the rest is insulation and air between the sheets).
inline constexpr double kStackingFactor = 0.96;
// mm² in a m²: the cross-section enters the EMF formula in mm², B is in tesla.
inline constexpr double kSquareMillimetresPerSquareMetre = 1e6;

// The output power is taken as this share of the no-load voltages times the load currents.
inline constexpr double kOutputPowerShare = 0.9;
// The share of the measured no-load current that enters the primary current.
inline constexpr double kNoLoadCurrentShare = 0.8;

// The density of the laminations' steel in g/cm³ (the core's weight takes no stacking factor).
inline constexpr double kSteelDensity = 7.85;
// One mm³ of a material of 1 g/cm³ weighs 1e-6 kg.
inline constexpr double kKgPerMm3OfUnitDensity = 1e-6;

// π and π/4 as every formula of the sheet takes them.
inline constexpr double kPi = 3.1416;
inline constexpr double kQuarterPi = 0.7854;
// √(4/π): the diameter of a round wire is 1.13 × √(its cross-section), here √(I / J).
inline constexpr double kDiameterPerRootOfSection = 1.13;
// The enamel film is taken as half the wire's build thick (and of density 1 g/cm³).
inline constexpr double kFilmShareOfBuild = 0.5;

// Dmax + 0.07 mm is the largest overall diameter one strand may have.
inline constexpr double kStrandAllowance = 0.07;
// The mean turn grows by 3.5 times the thickness of the finished winding.
inline constexpr double kWindingThicknessFactor = 3.5;
// The automatic mode sizes the secondaries' wire on this share of their winding area.
inline constexpr double kSecondaryAreaShare = 0.98;

// kT = (T + 254.5) / 254.5 takes the resistances to the working temperature: 254.5 as the
// sheet's formula has it, in both places (not copper's 234.5).
inline constexpr double kTemperatureFactorBase = 254.5;

// The windings fit while both fill factors stay below 0.95 (not the 0.9 and 0.85 the hints
// beside the fields show).
inline constexpr double kFillLimit = 0.95;

// McLyman's fit of the temperature rise, ΔT = 450 × ψ^0.826, ψ the loss in W per cm² of the
// outer surface.
inline constexpr double kRiseCoefficient = 450;
inline constexpr double kRiseExponent = 0.826;

}  // namespace eisheet
