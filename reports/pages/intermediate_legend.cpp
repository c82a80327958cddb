/*
 * Builds the printed legend for the intermediate-calculation table as symbol/description pairs.
 * Both variants start with the same three entries. One variant then explains the pile's own
 * quantities, and the other explains those of the replacement foundation ("fundament zastępczy").
 * Shared text fragments are spliced into several descriptions. The separator affects only the
 * material factor written inside the two negative-friction texts.
 */
#include "reports/pages/intermediate_legend.h"

#include "engine/numbers.h"

namespace tervana {

namespace {

// This fragment begins with " - " and is added after a description. `kTable4` is a complete
// description shared by Sp, Ss and Sw. `kFromRzHz` begins with a space and closes the interpolated
// values.
const char* const kTable2 = " - zgodnie z PN-83/B-02482, tablica 2.";
const char* const kTable4 = "współczynnik technologiczny - zgodnie z PN-83/B-02482, tablica 4.";
const char* const kFromRzHz = " interpolowana od poziomu RzHz.";

// `FormatNumber(1, 1.1, separator)` writes the factor with one decimal and the report's separator,
// so ',' gives "1,1". Both legends use this text for "trnmax".
std::string NegativeFrictionMax(char separator) {
    return "jednostkowa, obliczeniowa, maksymalna wartość tarcia negatywnego gruntu - zgodnie z "
           "PN-83/B-02482, punkt 2.2.6 (wsp. materiałowy równy " +
           FormatNumber(1, 1.1, separator) + " - zgodnie z PN-81/B-03020, punkt 3.2).";
}

// Both legends use this text for the non-maximal negative friction ("trn" or "trnFz"). It writes
// the same 1.1 factor as the text above.
std::string NegativeFriction(char separator) {
    return "jednostkowa, obliczeniowa wartość tarcia negatywnego gruntu (dla torfu, namułu, gytii "
           "i humusu wartość stała równa " +
           FormatNumber(1, 1.1, separator) +
           "x10kPa, dla pozostałych gruntów wartość interpolowana od poziomu terenu).";
}

// Each call returns a new vector that the caller appends to, so these three entries always come
// first.
std::vector<PrintedLegendEntry> CommonStart() {
    return {{"Lc", "długość całkowita pala (łącznie z odcinkiem pala w zwieńczeniu)."},
            {"Z", "rzędna podstawy pala."},
            {"RzHz", "poziom interpolacji oporów q i t - zgodnie z PN-83/B-02482, punkt 2.2.4."}};
}

// Gives 23 entries. Only this variant has the group factors mn, m1t, m1w and m2.
std::vector<PrintedLegendEntry> PileLegend(char separator) {
    std::vector<PrintedLegendEntry> e = CommonStart();
    // Followed by `kTable2`, this gives "… pala wciskanego - zgodnie z PN-83/B-02482, tablica 2."
    // for "trmax". `pull` gives the same for "trwmax".
    const std::string press =
        "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na "
        "pobocznicy pala wciskanego";
    const std::string pull =
        "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na "
        "pobocznicy pala wyciąganego";
    // The entries are printed in this order: base (qr, Np), then shaft in compression, shaft in
    // tension, negative friction and the group factors.
    e.insert(
        e.end(),
        {{"γm",
          "współczynnik materiałowy dla wytrzymałości gruntu pod podstawą q i na "
          "pobocznicy pala t."},
         {"qrmax",
          "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą pala - "
          "zgodnie z PN-83/B-02482, tablica 1."},
         {"qr", std::string("jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą pala") +
                    kFromRzHz},
         {"Sp", kTable4},
         {"Np", "nośność podstawy pala - zgodnie z PN-83/B-02482, punkt 2.2.1.a."},
         {"trmax", press + kTable2},
         {"tr", std::string("jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy pala "
                            "wciskanego") +
                    kFromRzHz},
         {"Ss", kTable4},
         {"Ns", "nośność pobocznicy pala wciskanego - zgodnie z PN-83/B-02482, punkt 2.2.1.a."},
         {"trwmax", pull + kTable2},
         {"trw", std::string("jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy pala "
                             "wyciąganego") +
                     kFromRzHz},
         {"Sw", kTable4},
         {"Nsw", "nośność pobocznicy pala wyciąganego - zgodnie z PN-83/B-02482, punkt 2.2.1.b."},
         {"trnmax", NegativeFrictionMax(separator)},
         {"trn", NegativeFriction(separator)},
         {"Tn", "wartość tarcia negatywnego gruntu."},
         {"mn",
          "współczynnik korekcyjny tarcia negatywnego dla pala w grupie - zgodnie z "
          "komentarzem do normy PN-83/B-02482, wzór 8."},
         {"m1t",
          "współczynnik korekcyjny dla pala wciskanego pracującego w grupie - zgodnie z "
          "PN-83/B-02482, punkt 3.1, 3.2, tablica 8."},
         {"m1w",
          "współczynnik korekcyjny dla pala wyciąganego pracującego w grupie - zgodnie z "
          "PN-83/B-02482, punkt 3.1, 3.2, tablica 8."},
         {"m2",
          "współczynnik korekcyjny dla pala w grupie wbijanego w piaski luźne - zgodnie z "
          "PN-83/B-02482, punkt 3.2."}});
    return e;
}

std::vector<PrintedLegendEntry> FoundationLegend(char separator) {
    std::vector<PrintedLegendEntry> e = CommonStart();
    // This phrase is spliced into several descriptions below, in the genitive form the sentences
    // need.
    const std::string fz = "fundamentu zastępczego";
    // Fills the same slots as the pile legend with the Fz symbols, 19 entries in all, and has no
    // group factors.
    e.insert(
        e.end(),
        {{"γm",
          "współczynnik materiałowy dla wytrzymałości gruntu pod podstawą q i na "
          "pobocznicy t fundamentu zastępczego."},
         {"qrmax",
          "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą "
          "fundamentu zastępczego - zgodnie z PN-83/B-02482, tablica 1."},
         {"qrFz", "jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą " + fz + kFromRzHz},
         {"Sp", kTable4},
         {"NpFz", "nośność podstawy fundamentu zastępczego."},
         {"trmax", "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy " +
                       fz + " wciskanego" + kTable2},
         {"trFz", "jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy " + fz +
                      " wciskanego" + kFromRzHz},
         {"Ss", kTable4},
         {"NsFz", "nośność pobocznicy fundamentu zastępczego."},
         {"trwmax", "jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy " +
                        fz + " wyciąganego" + kTable2},
         {"trwFz", "jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy " + fz +
                       " wyciąganego" + kFromRzHz},
         {"Sw", kTable4},
         {"NswFz", "nośność pobocznicy fundamentu zastępczego wyciąganego."},
         {"trnmax", NegativeFrictionMax(separator)},
         {"trnFz", NegativeFriction(separator)},
         {"TnFz", "wartość tarcia negatywnego gruntu."}});
    return e;
}

}  // namespace

// `foundation` only chooses between the two lists, and `separator` is passed on unchanged.
std::vector<PrintedLegendEntry> IntermediateLegend(bool foundation, char separator) {
    return foundation ? FoundationLegend(separator) : PileLegend(separator);
}

}  // namespace tervana
