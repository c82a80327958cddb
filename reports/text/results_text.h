// The text results file "Plik TXT (komplet wyników)": the input parameters, the capacities
// of the pile lengths of a range, the normative-analysis texts and, for a group on request,
// the substitute-foundation comparison, as Windows-1250 (or, when chosen, UTF-8) text with
// CR LF line ends.
#pragma once

#include <string>
#include <string_view>

#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"
#include "files/text_encoding.h"

namespace tervana {

struct ResultsTextOptions {
    int from = 0;  // "od": whole metres of total length, already accepted by ValidateLengthRange
    int to = 0;    // "do"
    bool substituteFoundation = false;  // "Wyniki analizy fundamentu zastępczego" (group only)
    int precision = 2;                  // decimals of the capacities (setting PRECISION)
    char separator = '.';               // the system's, for converting the window texts
    TextEncoding encoding = TextEncoding::Windows1250;  // of the file's bytes (TXT_ENCODING)
    // The run's verification to PN-EN 1997-1: its part follows the results; none without it.
    const Ec7Verification* ec7 = nullptr;
};

// The file as UTF-8 text, every line ended by CR LF. Numbers always carry a point. A window
// text that is no number throws ConversionError.
std::string ResultsText(const Project& project, const CalculationResult& result,
                        const ResultsTextOptions& options);

// The bytes of the file: ResultsText in the options' encoding, Windows-1250 unless UTF-8 was
// chosen (a character the code page lacks becomes "?"); CR LF line ends in both.
std::string ResultsTextFile(const Project& project, const CalculationResult& result,
                            const ResultsTextOptions& options);

// The chosen name with ".txt" appended unless its last four characters are exactly ".txt".
std::string ResultsTextFileName(std::string_view chosen);

// Writes the file under the chosen name (with the ".txt" rule) and returns the name written.
// Throws FileError with the message for the user when it cannot be written, and
// ConversionError as ResultsText does (then nothing is written).
std::string SaveResultsText(std::string_view chosen, const Project& project,
                            const CalculationResult& result, const ResultsTextOptions& options);

}  // namespace tervana
