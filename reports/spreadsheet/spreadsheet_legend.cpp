// The legends "Oznaczenia" of the detailed spreadsheet tables: one symbol and its definition
// per column, with the clauses of PN-83/B-02482 each quantity comes from.
#include "reports/spreadsheet/spreadsheet_legend.h"

namespace tervana {

// Returns the symbol–definition pairs that DetailedTableCells writes under the pile table through
// writeLegend: "Oznaczenia" two rows below the last data row, then one entry per row, with the
// symbol in column 1 and the definition in column 2. The entries run in the order of the detailed
// pileColumns, 32 of each. Adding or moving a column there needs the matching entry at the same
// place here. The symbols are copied into text cells as they stand, so "Wsp.mat." here and "Wsp.
// mat." in the column header appear as written.
const std::vector<LegendEntry>& PileLegend() {
    // A function-local static is built once, on the first call; C++ makes that initialization
    // thread-safe. Every later call returns the same vector, so no table is rebuilt per export.
    // LegendEntry holds only const char* pointers, and here they point to string literals, which
    // last for the whole program. Adjacent literals split across lines are joined at compile time
    // into one definition.
    static const std::vector<LegendEntry> entries = {
        {"Lc", "długość całkowita pala (łącznie z odcinkiem pala w zwieńczeniu)"},
        {"Z", "rzędna podstawy pala"},
        {"RzHz", "poziom interpolacji oporów q i t - zgodnie z PN-83/B-02482, punkt 2.2.4"},
        {"Wsp.mat.",
         "współczynnik materiałowy dla wytrzymałości gruntu pod podstawą q i na pobocznicy pala t"},
        {"qrmax",
         "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą pala - zgodnie z "
         "PN-83/B-02482, tablica 1"},
        {"qr",
         "jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą pala interpolowana od "
         "poziomu RzHz"},
        {"Sp", "współczynnik technologiczny - zgodnie z PN-83/B-02482, tablica 4"},
        {"Np", "nośność podstawy pala - zgodnie z PN-83/B-02482, punkt 2.2.1.a"},
        {"qrmax2",
         "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą pala dla warstwy "
         "poniżej - zgodnie z PN-83/B-02482, tablica 1"},
        {"qr2",
         "jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą pala dla warstwy poniżej "
         "interpolowana od poziomu RzHz"},
        {"Sp2",
         "współczynnik technologiczny dla warstwy poniżej - zgodnie z PN-83/B-02482, tablica 4"},
        {"Np2",
         "nośność podstawy pala dla warstwy poniżej - zgodnie z PN-83/B-02482, punkt 2.2.1.a"},
        {"trmax",
         "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy pala wciskanego "
         "- zgodnie z PN-83/B-02482, tablica 2"},
        {"tr",
         "jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy pala wciskanego "
         "interpolowana od poziomu RzHz"},
        {"Ss", "współczynnik technologiczny - zgodnie z PN-83/B-02482, tablica 4"},
        {"Nsi",
         "nośność pobocznicy pala wciskanego pomiędzy kolejnymi rzędnymi Z -  zgodnie z "
         "PN-83/B-02482, punkt 2.2.1.a"},
        {"Ns", "nośność pobocznicy pala wciskanego - zgodnie z PN-83/B-02482, punkt 2.2.1.a"},
        {"trwmax",
         "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy pala "
         "wyciąganego - zgodnie z PN-83/B-02482, tablica 2"},
        {"trw",
         "jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy pala wyciąganego "
         "interpolowana od poziomu RzHz"},
        {"Sw", "współczynnik technologiczny - zgodnie z PN-83/B-02482, tablica 4"},
        {"Nswi",
         "nośność pobocznicy pala wyciąganego pomiędzy kolejnymi rzędnymi Z - zgodnie z "
         "PN-83/B-02482, punkt 2.2.1.b "},
        {"Nsw", "nośność pobocznicy pala wyciąganego - zgodnie z PN-83/B-02482, punkt 2.2.1.b"},
        {"trnmax",
         "jednostkowa, obliczeniowa, maksymalna wartość tarcia negatywnego gruntu - zgodnie z "
         "PN-83/B-02482, punkt 2.2.6 (wsp. materiałowy równy 1.1 - zgodnie z PN-81/B-03020, punkt "
         "3.2)"},
        {"trn",
         "jednostkowa, obliczeniowa wartość tarcia negatywnego gruntu (dla torfu, namułu, gytii i "
         "humusu wartość stała równa 1.1x10kPa, dla pozostałych gruntów wartość interpolowana od "
         "poziomu terenu)"},
        {"Tni", "wartość tarcia negatywnego gruntu pomiędzy kolejnymi rzędnymi Z"},
        {"Tn", "wartość tarcia negatywnego gruntu"},
        {"mn",
         "współczynnik korekcyjny tarcia negatywnego dla pala w grupie - zgodnie z komentarzem do "
         "normy PN-83/B-02482, wzór 8"},
        {"Rt",
         "promień strefy naprężeń dla pala wciskanego pracującego w grupie - zgodnie z "
         "PN-83/B-02482, punkt 3.4.2"},
        {"m1t",
         "współczynnik korekcyjny dla pala wciskanego pracującego w grupie - zgodnie z "
         "PN-83/B-02482, punkt 3.1, 3.2, tablica 8"},
        {"Rw",
         "promień strefy naprężeń dla pala wyciąganego pracującego w grupie - zgodnie z "
         "PN-83/B-02482, punkt 3.4.3"},
        {"m1w",
         "współczynnik korekcyjny dla pala wyciąganego pracującego w grupie - zgodnie z "
         "PN-83/B-02482, punkt 3.1, 3.2, tablica 8"},
        {"m2",
         "współczynnik korekcyjny dla pala w grupie wbijanego w piaski luźne - zgodnie z "
         "PN-83/B-02482, punkt 3.2"},
    };
    // Returned by const reference, so callers can read and iterate the entries but not change
    // them. A caller may keep the reference beyond the call, because the static vector outlives
    // every call.
    return entries;
}

// Returns the entries for the substitute-foundation table. DetailedTableCells writes them only
// when result.context.group is set, after the foundation table, which starts four rows below the
// last row of the pile legend. They follow the order of foundationColumns, 26 of each. The "Fz"
// entries name the foundation's quantities, and several others keep the pile legend's wording. The
// list ends with TnFz and has no mn, Rt, m1t, Rw, m1w or m2 entries, matching foundationColumns,
// which has no group-factor columns.
const std::vector<LegendEntry>& FoundationLegend() {
    // Built with the same once-only static pattern, but as a separate vector from PileLegend even
    // where the texts repeat. A changed definition of a shared quantity therefore has to be edited
    // in both lists.
    static const std::vector<LegendEntry> entries = {
        {"Lc", "długość całkowita pala (łącznie z odcinkiem pala w zwieńczeniu)"},
        {"Z", "rzędna podstawy pala"},
        {"RzHz", "poziom interpolacji oporów q i t - zgodnie z PN-83/B-02482, punkt 2.2.4"},
        {"Wsp.mat.",
         "współczynnik materiałowy dla wytrzymałości gruntu pod podstawą q i na pobocznicy pala t"},
        {"qrmax",
         "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą fundamentu "
         "zastępczego - zgodnie z PN-83/B-02482, tablica 1"},
        {"qrFz",
         "jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą fundamentu zastępczego "
         "interpolowana od poziomu RzHz"},
        {"Sp", "współczynnik technologiczny - zgodnie z PN-83/B-02482, tablica 4"},
        {"NpFz",
         "nośność podstawy fundamentu zastępczego - zgodnie z PN-83/B-02482, punkt 2.2.1.a"},
        {"qrmax2",
         "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą fundamentu "
         "zastępczego dla warstwy poniżej - zgodnie z PN-83/B-02482, tablica 1"},
        {"qr2Fz",
         "jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą fundamentu zastępczego dla "
         "warstwy poniżej interpolowana od poziomu RzHz"},
        {"Sp2",
         "współczynnik technologiczny dla warstwy poniżej - zgodnie z PN-83/B-02482, tablica 4"},
        {"Np2Fz",
         "nośność podstawy fundamentu zastępczego dla warstwy poniżej - zgodnie z PN-83/B-02482, "
         "punkt 2.2.1.a"},
        {"trmax",
         "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy fundamentu "
         "zastępczego wciskanego - zgodnie z PN-83/B-02482, tablica 2"},
        {"trFz",
         "jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy fundamentu zastępczego "
         "wciskanego interpolowana od poziomu RzHz"},
        {"Ss", "współczynnik technologiczny - zgodnie z PN-83/B-02482, tablica 4"},
        {"NsiFz",
         "nośność pobocznicy fundamentu zastępczego wciskanego pomiędzy kolejnymi rzędnymi Z -  "
         "zgodnie z PN-83/B-02482, punkt 2.2.1.a"},
        {"NsFz",
         "nośność pobocznicy fundamentu zastępczego wciskanego - zgodnie z PN-83/B-02482, punkt "
         "2.2.1.a"},
        {"trwmax",
         "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy fundamentu "
         "zastępczego wyciąganego - zgodnie z PN-83/B-02482, tablica 2"},
        {"trwFz",
         "jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy fundamentu zastępczego "
         "wyciąganego interpolowana od poziomu RzHz"},
        {"Sw", "współczynnik technologiczny - zgodnie z PN-83/B-02482, tablica 4"},
        {"NswiFz",
         "nośność pobocznicy fundamentu zastępczego wyciąganego pomiędzy kolejnymi rzędnymi Z - "
         "zgodnie z PN-83/B-02482, punkt 2.2.1.b "},
        {"NswFz",
         "nośność pobocznicy fundamentu zastępczego wyciąganego - zgodnie z PN-83/B-02482, punkt "
         "2.2.1.b"},
        {"trnmax",
         "jednostkowa, obliczeniowa, maksymalna wartość tarcia negatywnego gruntu - zgodnie z "
         "PN-83/B-02482, punkt 2.2.6 (wsp. materiałowy równy 1.1 - zgodnie z PN-81/B-03020, punkt "
         "3.2)"},
        {"trnFz",
         "jednostkowa, obliczeniowa wartość tarcia negatywnego gruntu (dla torfu, namułu, gytii i "
         "humusu wartość stała równa 1.1x10kPa, dla pozostałych gruntów wartość interpolowana od "
         "poziomu terenu)"},
        {"TniFz", "wartość tarcia negatywnego gruntu pomiędzy kolejnymi rzędnymi Z"},
        {"TnFz", "wartość tarcia negatywnego gruntu"},
    };
    // For a pile group, the two legends add 58 entry rows and two "Oznaczenia" headings to the
    // detailed export.
    return entries;
}

}  // namespace tervana
