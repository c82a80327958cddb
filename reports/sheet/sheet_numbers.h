// How the calculation sheet writes its numbers: every substituted value exactly as the run
// used it, and a rounded result beside the value the run rounded ("0.0315 ≈ 0.032").
#pragma once

#include <optional>
#include <string>

#include "engine/decimal.h"

namespace tervana::sheet {

// The exact decimal with at least `decimals` places and a point; a negative value is put in
// brackets, so that it can stand in a formula ("(−0.10)").
std::string Num(const Decimal& v, int decimals = 0);
std::string Num(double v, int decimals = 0);
std::string Num(const std::optional<double>& v, int decimals = 0);

// The same for a result, written without brackets.
std::string Value(const std::optional<double>& v, int decimals);
std::string Value(const Decimal& v, int decimals);

// A value the run did not round: its exact digits (at least `decimals` places), or its first
// `decimals` + 4 places and "…" when it has more. The same text stands for the value wherever
// the sheet uses it.
std::string Exact(const Decimal& v, int decimals);

// The result of a rounding: `stored` alone when the exact value equals it, else
// Exact(exact) + " ≈ " + stored with `decimals` places.
std::string Rounded(const Decimal& exact, double stored, int decimals);

// The text with every decimal point between two digits written as `separator`.
std::string WithSeparator(std::string text, char separator);

}  // namespace tervana::sheet
