#include "engine/length_verdict.h"

#include "engine/numbers.h"

namespace tervana {

LengthGrade GradeLength(int warunek, int warunek2) {
    if (warunek > 0 && (warunek2 == 1 || warunek2 == 3))
        return LengthGrade::Correct;
    if (warunek > 0 && (warunek2 == 2 || warunek2 == 4))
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
    return row.Warunek3.value_or(0) != 0 ? VerdictColour::Red : VerdictColour::Black;
}

ResultRowColours RowColoursOf(const OutputRow& row) {
    const int w = row.Warunek.value_or(0);
    const int w2 = row.Warunek2.value_or(0);
    // The lighter grey of a length not recommended for its base soil, and of one over soil not
    // investigated to 5·D', which GradeOf grades so.
    if (w > 0 && w2 > 0)
        return {0x000000, w2 == 2 || row.NierozpoznaneDo ? 0xDCDCDC : 0xC8C8C8};
    return {0xFF0000, std::nullopt};
}

}  // namespace tervana
