#include "engine/length_verdict.h"

#include "engine/numbers.h"
#include "engine/verdict_codes.h"

namespace tervana {

LengthGrade GradeLength(int warunek, int warunek2) {
    if (warunek > 0 && BaseSoilCorrect(warunek2))
        return LengthGrade::Correct;
    if (warunek > 0 && (warunek2 == CodeValue(BaseSoilCode::CohesiveOverNonCohesive) ||
                        warunek2 == CodeValue(BaseSoilCode::CohesiveOverNonCohesiveWithWeakerBelow)))
        return LengthGrade::NotRecommended;
    // Every other pair has W <= 0 or W2 <= 0: the base-soil codes above 0 are 1 to 4 only.
    return LengthGrade::Incorrect;
}

LengthGrade GradeOf(const OutputRow& row) {
    const LengthGrade grade = GradeLength(row.Warunek.value_or(0), row.Warunek2.value_or(0));
    // NOTE: nothing is known of the soil the base loads below the profile's end; a correct
    // grade there was a length no designer may sign as correct.
    if (grade == LengthGrade::Correct && row.NierozpoznaneDo)
        return LengthGrade::NotRecommended;
    return grade;
}

LengthVerdict MakeLengthVerdict(const OutputRow& row, char separator) {
    LengthVerdict v;
    v.grade = GradeOf(row);
    const char* lead = "NIEPOPRAWNA DŁUGOŚĆ PALA L=";
    v.colour = VerdictColour::Red;
    if (v.grade == LengthGrade::Correct) {
        lead = "POPRAWNA DŁUGOŚĆ PALA L=";
        v.colour = VerdictColour::Black;
    } else if (v.grade == LengthGrade::NotRecommended) {
        lead = "NIEZALECANA DŁUGOŚĆ PALA L=";
        v.colour = VerdictColour::Black;
    }
    v.text = lead + FormatNumber(2, row.Lc.value_or(0.0), separator) + " m";
    return v;
}

std::optional<std::string> NegativeCapacityNote(const OutputRow& row) {
    std::string which;
    if (row.Nt.value_or(0) < 0)
        which = "Nt < 0";
    // The group fields are filled for a group only; a single pile's Ntgr is its Nt.
    if (row.NNtgr && row.Ntgr.value_or(0) < 0)
        which += (which.empty() ? "" : ", ") + std::string("Ntgr < 0");
    if (which.empty())
        return std::nullopt;
    return "Uwaga - tarcie negatywne gruntu przekracza opór pala o tej długości (" + which + ").";
}

VerdictColour GroupLineColour(const OutputRow& row) {
    return GroupCapacitiesPass(row.Warunek3) ? VerdictColour::Black : VerdictColour::Red;
}

ResultRowColours RowColoursOf(const OutputRow& row) {
    // The amber of every length GradeOf does not recommend: for its base soil (codes 2 and 4
    // alike: 4 is 2 with the weaker soil below taken for q) and over soil not investigated to
    // 5·D'.
    if (MeetsBothConditions(row.Warunek, row.Warunek2))
        return {0x000000, GradeOf(row) == LengthGrade::NotRecommended
                              ? kNotRecommendedRowBackground
                              : kCorrectRowBackground};
    return {0xFF0000, std::nullopt};
}

}  // namespace tervana
