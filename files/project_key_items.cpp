// The items of the window that the keys of the project file hold, in the words the window
// uses: a message about a bad value names the item, and leaves the key to its detail line.
#include <cstring>
#include <string>
#include <string_view>

#include "files/file_error.h"

namespace tervana {

namespace {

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

const KeyItem kItems[] = {
    {"LAYERS_NO", "liczba warstw gruntu"},
    {"FILE_TITLE", "tytuł obliczeń"},
    {"PILE_USER_NAME", "nazwa pala użytkownika"},
    {"GROUND_LEVEL", "rzędna terenu"},
    {"RECENT_SOIL_LAYER_NO", "liczba warstw gruntu stanowiących świeży nasyp gruntowy"},
    {"NEGATIVE_FRICTION_NO", "liczba warstw gruntu objętych tarciem negatywnym"},
    {"GROUND_WATER_Z", "rzędna ustabilizowanego zwierciadła wody gruntowej"},
    {"PILE_TYPE", "rodzaj pala"},
    {"PILE_TECHNOLOGY", "technologia wykonania pala"},
    {"PILE_DIAMETER", "średnica pala / szerokość boku"},
    {"PILE_EXPANDED_DIAMETER", "średnica podstawy pala"},
    {"PILE_HEAD_Z", "rzędna spodu zwieńczenia pala"},
    {"PILE_HEAD_IN_FOUNDATION", "długość pala w zwieńczeniu"},
    {"PILE_USER_CIRCUMFERENCE", "obwód przekroju trzonu pala użytkownika"},
    {"PILE_USER_BASE_AREA", "pole podstawy pala użytkownika"},
    {"PILE_USER_DIAMETER", "średnica trzonu pala użytkownika"},
    {"PILE_USER_FRICTION_REDUCTION_LENGTH", "długość odcinka redukcji oporów na pobocznicy"},
    {"PILE_GROUP_DISTANCE", "rozstaw osiowy pali"},
    {"PILE_GROUP_LENGTH", "długość grupy pali"},
    {"PILE_GROUP_WIDTH", "szerokość grupy pali"},
    {"PILE_GROUP_NO", "liczba pali w grupie"},
    {"PILE_INTERPOLATION_LEVEL_Z", "przyjęty poziom interpolacji"},
    {"RESULTS_LENGTH_RANGE_BEGIN", "początek przedziału długości pala"},
    {"RESULTS_LENGTH_RANGE_END", "koniec przedziału długości pala"},
    {"RESULTS_MIN_NT_REQUIRED_VALUE", "wymagana nośność na wciskanie"},
    {"RESULTS_MIN_NW_REQUIRED_VALUE", "wymagana nośność na wyciąganie"},
    {"EC7_VERIFICATION", "weryfikacja wg PN-EN 1997-1"},
    {"EC7_GAMMA_B", "współczynnik częściowy γb"},
    {"EC7_GAMMA_S", "współczynnik częściowy γs"},
    {"EC7_GAMMA_T", "współczynnik częściowy γt"},
    {"EC7_GAMMA_ST", "współczynnik częściowy γs,t"},
    {"EC7_GAMMA_RD", "współczynnik modelu γRd"},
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
    {"EC7_LOADS", "sposób podania obciążeń pala"},
    {"EC7_FCD", "obciążenie obliczeniowe wciskające Fc,d"},
    {"EC7_FTD", "obciążenie obliczeniowe wyciągające Ft,d"},
    {"EC7_GK", "obciążenie stałe wciskające Gk"},
    {"EC7_QK", "obciążenie zmienne wciskające Qk"},
    {"EC7_GTK", "obciążenie stałe wyciągające Gt,k"},
    {"EC7_QTK", "obciążenie zmienne wyciągające Qt,k"},
    {"EC7_DRAG", "sposób uwzględnienia tarcia negatywnego"},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20))
            return false;
    return true;
}

}  // namespace

std::string ProjectKeyItem(std::string_view key) {
    for (const KeyItem& k : kItems)
        if (EqualNoCase(key, k.key))
            return k.item;
    if (key.starts_with("PILE_USER_S"))
        return std::string("współczynnik technologiczny pala użytkownika ") +
               std::string(key.substr(10, 2));
    // LAYER<n><suffix>: the layer by its number, the field by the suffix.
    if (key.size() > 5 && EqualNoCase(key.substr(0, 5), "LAYER")) {
        std::size_t digits = 5;
        while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9')
            ++digits;
        const std::string_view suffix = key.substr(digits);
        if (digits > 5)
            for (const KeyItem& k : kLayerItems)
                if (EqualNoCase(suffix, k.key))
                    return "warstwa gruntu nr " + std::string(key.substr(5, digits - 5)) + ", " +
                           k.item;
    }
    return "klucz " + std::string(key);
}

}  // namespace tervana
