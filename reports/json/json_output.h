// The JSON form of one calculation that `tervana-cli calc --json` prints: the messages, the
// context and every table, each row keyed by the table's own field names. Tools and tests
// outside the program read it, so its shape only ever grows.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calculation.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"

namespace tervana::cli {

// A JSON string literal (with the quotes) of UTF-8 text. Control characters, quotes and
// backslashes are escaped; a byte that is not part of valid UTF-8 becomes U+FFFD, so the
// output is always valid JSON.
std::string JsonString(std::string_view utf8);

// The shortest decimal text that reads back as the same double. NaN and infinity, which
// JSON cannot carry, are written as null.
std::string JsonNumber(double value);

// Writes the whole object: messages, context, input, basic, calc, output_all, output, graph,
// and "ec7" when the verification to PN-EN 1997-1 ran (`ec7`; its texts with `separator`).
// `layers` is the Input table after the normative refresh. When the run did not go through
// (outcome.ran is false) the context is null and every table is empty.
void WriteCalculationJson(std::ostream& out, const CalculationOutcome& outcome,
                          const std::vector<InputRow>& layers,
                          const Ec7Verification* ec7 = nullptr, char separator = '.');

}  // namespace tervana::cli
