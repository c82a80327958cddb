// "Zestawienie projektów" taken as one pile in several boreholes: the verification to
// PN-EN 1997-1 over the calculated projects, the mean and the minimum of their resistances at
// each length, n their number, with the settings of the first of them. The command line and
// the window both take it from here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ec7_verification.h"
#include "files/project_summary.h"

namespace tervana {

// Why the calculated rows cannot be taken as one pile in several boreholes for the
// verification to PN-EN 1997-1 (fewer than one calculated, or piles that differ in any of
// their PilePropertiesOf, the first such item named), in Polish; nullopt when they can.
std::optional<std::string> Ec7SamePileProblem(const std::vector<SummaryRow>& rows);

struct BoreholeVerification {
    std::optional<std::string> refusal;  // Ec7SamePileProblem; then nothing was verified
    // The projects' labels are its `projects`, in the order of the rows.
    Ec7Verification verification;
    // The project whose settings of the verification are taken (the first calculated one),
    // and those whose settings differ from them and are not taken, by their labels.
    std::string settingsFrom;
    std::vector<std::string> otherSettings;
};

// The rows that carry the resistances of a characteristic run (SummarizeProjectFile with
// `characteristic`) verified together; the others are left out.
BoreholeVerification VerifyBoreholes(const std::vector<SummaryRow>& rows);

}  // namespace tervana
