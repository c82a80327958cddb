// The items of the window that the keys of the project file hold, in the words the window
// uses: a message about a bad value names the item, and leaves the key to its detail line.
#include <cstring>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "files/project_keys.h"

namespace tervana {

namespace {

// Pairs a key, or a layer-key suffix, with the wording the window shows for it; both members point
// at string literals or at the constant key names, so the tables own no memory.
struct KeyItem {
    const char* key;
    const char* item;
};

// The layer keys by suffix, the longest suffixes first so that "_GAM_P_USER" is not taken
// for "_GAM_P" or "_USER" for "_Q".
const KeyItem kLayerItems[] = {
    {"_GAM_P_USER", "znacznik wartości użytkownika γ'"},
    {"_GAM_USER", "znacznik wartości użytkownika γ"},
    {"_Tn_USER", "znacznik wartości użytkownika tn"},
    {"_Sp_USER", "znacznik wartości użytkownika Sp"},
    {"_Ss_USER", "znacznik wartości użytkownika Ss"},
    {"_Sw_USER", "znacznik wartości użytkownika Sw"},
    {"_Q_USER", "znacznik wartości użytkownika q"},
    {"_T_USER", "znacznik wartości użytkownika t"},
    {"_FAC_Q_T", "współczynnik materiałowy γm"},
    {"_GAM_P", "ciężar objętościowy z uwzględnieniem wyporu wody γ'"},
    {"_IDIL", "stopień zagęszczenia/plastyczności ID/IL"},
    {"_GAM", "ciężar objętościowy γ"},
    {"_KEY", "nazwa gruntu"},
    {"_Tn", "tarcie negatywne tn"},
    {"_Sp", "współczynnik technologiczny Sp"},
    {"_Ss", "współczynnik technologiczny Ss"},
    {"_Sw", "współczynnik technologiczny Sw"},
    {"_Z", "rzędna spągu warstwy Z"},
    {"_Q", "opór pod podstawą q"},
    {"_T", "opór na pobocznicy t"},
};

// Whole keys, matched without regard to case by ProjectKeyItem before any prefix or layer rule;
// the first entry that matches gives the item, and the section of the key plays no part in the
// lookup.
const KeyItem kItems[] = {
    {pal::kLayersNo.name, "liczba warstw gruntu"},
    {pal::kFileTitle.name, "tytuł obliczeń"},
    {pal::kPileUserName.name, "nazwa pala użytkownika"},
    {pal::kGroundLevel.name, "rzędna terenu"},
    {pal::kRecentSoilLayerNo.name, "liczba warstw gruntu stanowiących świeży nasyp gruntowy"},
    {pal::kNegativeFrictionNo.name, "liczba warstw gruntu objętych tarciem negatywnym"},
    {pal::kGroundWaterZ.name, "rzędna ustabilizowanego zwierciadła wody gruntowej"},
    {pal::kPileType.name, "rodzaj pala"},
    {pal::kPileTechnology.name, "technologia wykonania pala"},
    {pal::kPileDiameter.name, "średnica pala / szerokość boku"},
    {pal::kPileExpandedDiameter.name, "średnica podstawy pala"},
    {pal::kPileHeadZ.name, "rzędna spodu zwieńczenia pala"},
    {pal::kPileHeadInFoundation.name, "długość pala w zwieńczeniu"},
    {pal::kPileUserCircumference.name, "obwód przekroju trzonu pala użytkownika"},
    {pal::kPileUserBaseArea.name, "pole podstawy pala użytkownika"},
    {pal::kPileUserDiameter.name, "średnica trzonu pala użytkownika"},
    {pal::kPileUserFrictionReductionLength.name, "długość odcinka redukcji oporów na pobocznicy"},
    {pal::kPileGroupDistance.name, "rozstaw osiowy pali"},
    {pal::kPileGroupLength.name, "długość grupy pali"},
    {pal::kPileGroupWidth.name, "szerokość grupy pali"},
    {pal::kPileGroupNo.name, "liczba pali w grupie"},
    {pal::kPileInterpolationLevelZ.name, "przyjęty poziom interpolacji"},
    {pal::kResultsLengthRangeBegin.name, "początek przedziału długości pala"},
    {pal::kResultsLengthRangeEnd.name, "koniec przedziału długości pala"},
    {pal::kResultsMinNtRequiredValue.name, "wymagana nośność na wciskanie"},
    {pal::kResultsMinNwRequiredValue.name, "wymagana nośność na wyciąganie"},
    {"EC7_VERIFICATION", "weryfikacja wg PN-EN 1997-1"},
    {"EC7_GAMMA_B", "współczynnik częściowy γb"},
    {"EC7_GAMMA_S", "współczynnik częściowy γs"},
    {"EC7_GAMMA_T", "współczynnik częściowy γt"},
    {"EC7_GAMMA_ST", "współczynnik częściowy γs,t"},
    {"EC7_GAMMA_RD", "współczynnik modelu γRd"},
    {"EC7_MODEL_FACTOR_NOTE", "uzasadnienie γRd"},
    {"EC7_ANNEX_NOTE", "załącznik krajowy lub uwaga projektu"},
    {"EC7_GAMMA_G", "współczynnik częściowy γG"},
    {"EC7_GAMMA_Q", "współczynnik częściowy γQ"},
    {"EC7_GAMMA_B_USER", "znacznik wartości użytkownika γb"},
    {"EC7_GAMMA_S_USER", "znacznik wartości użytkownika γs"},
    {"EC7_GAMMA_T_USER", "znacznik wartości użytkownika γt"},
    {"EC7_GAMMA_ST_USER", "znacznik wartości użytkownika γs,t"},
    {"EC7_GAMMA_RD_USER", "znacznik wartości użytkownika γRd"},
    {"EC7_GAMMA_G_USER", "znacznik wartości użytkownika γG"},
    {"EC7_GAMMA_Q_USER", "znacznik wartości użytkownika γQ"},
    {"EC7_PROFILES", "liczba profili badań podłoża n"},
    {"EC7_STIFF_STRUCTURE", "konstrukcja sztywna (ξ/1,1)"},
    {"EC7_XI3", "współczynnik korelacyjny ξ3"},
    {"EC7_XI4", "współczynnik korelacyjny ξ4"},
    {"EC7_LOADS", "sposób podania obciążeń pala"},
    {"EC7_FCD", "obciążenie obliczeniowe wciskające Fc,d"},
    {"EC7_FTD", "obciążenie obliczeniowe wyciągające Ft,d"},
    {"EC7_GK", "obciążenie stałe wciskające Gk"},
    {"EC7_QK", "obciążenie zmienne wciskające Qk"},
    {"EC7_GTK", "obciążenie stałe wyciągające Gt,k"},
    {"EC7_QTK", "obciążenie zmienne wyciągające Qt,k"},
    {"EC7_DRAG", "sposób uwzględnienia tarcia negatywnego"},
};

// Folds ASCII letters by setting bit 0x20 on both sides, so 'A' (0x41) and 'a' (0x61) compare
// equal; strings of different lengths are unequal before any byte is looked at.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20))
            return false;
    return true;
}

}  // namespace

// The key is tried against three rules in turn: the whole-key table, then the user pile's
// coefficient prefix, then the LAYER<n><suffix> pattern. Only when all three fail is the bare key
// returned. For example, "layer12_gam_p" stops the digit scan at index 7, leaving the suffix
// "_gam_p", and gives "warstwa gruntu nr 12, ciężar objętościowy z uwzględnieniem wyporu wody γ'".
std::string ProjectKeyItem(std::string_view key) {
    for (const KeyItem& k : kItems)
        if (EqualNoCase(key, k.key))
            return k.item;
    // Unlike the other rules, this prefix test is case-sensitive. A key starting with
    // "PILE_USER_S" has at least eleven characters, so substr(10, 2) always holds the two
    // characters after "PILE_USER_"; "PILE_USER_Sw_COHESIVE_PLASTIC" gives "Sw".
    if (key.starts_with("PILE_USER_S"))
        return std::string("współczynnik technologiczny pala użytkownika ") +
               std::string(key.substr(10, 2));
    // LAYER<n><suffix>: the layer by its number, the field by the suffix.
    if (key.size() > 5 && EqualNoCase(key.substr(0, 5), "LAYER")) {
        // Scanning starts just after "LAYER" and stops at the first character that is not a digit,
        // or at the end of the key.
        std::size_t digits = 5;
        while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9')
            ++digits;
        // The suffix has to equal a whole entry of kLayerItems, case aside, for that entry to be
        // chosen.
        const std::string_view suffix = key.substr(digits);
        // With no digit after "LAYER" (as in "LAYER_Z"), no layer is named, and the key falls
        // through to the generic wording.
        if (digits > 5)
            for (const KeyItem& k : kLayerItems)
                if (EqualNoCase(suffix, k.key))
                    return "warstwa gruntu nr " + std::string(key.substr(5, digits - 5)) + ", " +
                           k.item;
    }
    // A key that no rule recognises is still named, shown exactly as it was given.
    return "klucz " + std::string(key);
}

}  // namespace tervana
