// The sections of the text results file, each appended to the lines of the file.
#pragma once

#include <vector>

#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"
#include "reports/text_lines.h"

namespace tervana {

// "PARAMETRY OBLICZEŃ": the soil layers and the numbered parameter lines. Window texts are
// converted with the system separator (ConversionError for a text that is no number). With
// `spellGreek` (a file in Windows-1250, which has no γ) γ is written "gamma".
void WriteParameters(TextLines& out, const Project& project, const CalculationResult& result,
                     char separator, bool spellGreek);

// "WYNIKI OBLICZEŃ": the capacities and the normative-analysis texts of the rows.
void WriteCapacityResults(TextLines& out, const std::vector<const OutputRow*>& rows, bool group,
                          int precision);

struct ResultsTextOptions;

// "WERYFIKACJA WG PN-EN 1997-1": the verification's lines and its table over the file's range
// of lengths, numbers with a point; in Windows-1250 its Greek letters are spelt out.
void WriteEc7Part(TextLines& out, const Project& project, const CalculationResult& result,
                  const Ec7Verification& verification, const ResultsTextOptions& options);

// The substitute-foundation comparison of a group and its analysis texts.
void WriteSubstituteFoundation(TextLines& out, const Project& project,
                               const CalculationResult& result,
                               const std::vector<const OutputRow*>& rows, int precision);

}  // namespace tervana
