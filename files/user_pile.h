// The computations of the dialog "Parametry pala użytkownika": perimeter and base area from
// the shaft size, the proposed friction-reduction length next to an expanded base, and the
// user's default coefficient table kept in the settings file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/settings.h"

namespace tervana {

// The shaft-size caption for a cross-section shape (2 round, 1 square, 4 composite, none).
std::string UserPileDiameterCaption(std::optional<int> crossSection);

struct PerimeterAndArea {
    std::string perimeter;  // [m], two decimals with the separator
    std::string baseArea;   // [m2]
};
// "Wyznacz obwód i pole podstawy": nullopt when the shaft field is empty or the shape is
// neither round nor square. Throws ConversionError for a text that is no number.
std::optional<PerimeterAndArea> ComputePerimeterAndArea(std::optional<int> crossSection,
                                                        std::string_view diameterText,
                                                        char separator);

// The help button next to the reduction length: either an information (no base area given)
// or a Yes/No question whose Yes puts `length` into the length field.
struct ReductionProposal {
    bool question = false;
    std::string text;
    std::string length;  // 2·De with two decimals and the separator; empty for an information
};
ReductionProposal ProposeReductionLength(std::string_view baseAreaText, char separator);

// The WSPOLCZYNNIKI keys in the order of the dialog's table.
const std::array<std::string, 18>& DefaultCoefficientKeys();

// "Zapisz współczynniki jako domyślne dla pala użytkownika": every non-empty field is written
// with two decimals and a point; an empty field leaves its key as it was. Every field is
// converted before anything is written, so a text that is no number throws ConversionError
// and writes nothing. FileError when the file cannot be written.
void SaveDefaultCoefficients(const SettingsFile& file, const std::array<std::string, 18>& fields,
                             char separator);

inline constexpr const char* kNoDefaultCoefficientsMessage =
    "Brak domyślnych współczynników pala użytkownika.";
// "Wczytaj domyślne współczynniki pala użytkownika": every stored value goes into its field
// with two decimals and the separator; an empty or missing key leaves its field. Returns the
// information message when not a single key had a value. A stored value that is no number
// throws ConversionError before any field changes.
std::optional<std::string> LoadDefaultCoefficients(const SettingsFile& file,
                                                   std::array<std::string, 18>& fields,
                                                   char separator);

}  // namespace tervana
