// The settings of "Weryfikacja wg PN-EN 1997-1": whether the verification runs, the partial,
// correlation and model factors it takes, the loads of one pile and how the drag of negative
// friction enters. A plain value with equality, as the project keeps it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/decimal.h"

namespace tervana {

// A partial or model factor: its value and whether the user set it (else it is the value the
// standard recommends, and its source is the standard's table).
struct Ec7Factor {
    Decimal value;
    bool byUser = false;
    friend bool operator==(const Ec7Factor&, const Ec7Factor&) = default;
};

// How the loads of one pile are given.
enum class Ec7Loads {
    Design,          // Fc,d and Ft,d typed
    Characteristic,  // Gk, Qk (and Gt,k, Qt,k for tension) with γG and γQ
};

// Where the characteristic drag Tn,k of negative friction enters.
enum class Ec7Drag {
    Action,        // Fc,d + γG·Tn,k
    InResistance,  // Rc,d − γG·Tn,k, as PN-83/B-02482 takes Tn off the capacity
};

struct Ec7Settings {
    bool enabled = false;

    // Resistance factors of set R2 (design approach 2): base, shaft, total, shaft in tension.
    // γt is kept with the others, though the verification sums base and shaft.
    Ec7Factor gammaB{1.10_d};
    Ec7Factor gammaS{1.10_d};
    Ec7Factor gammaT{1.10_d};
    Ec7Factor gammaST{1.15_d};
    // Model factor γRd of a resistance calculated from ground test results, and why the user
    // took it (a 1.0 without a word is warned of).
    Ec7Factor gammaRd{1.0_d};
    std::string modelFactorNote;

    // n: the number of ground profiles the pile's resistance was calculated for (ξ3, ξ4), and
    // whether the structure is stiff enough to transfer load from weak to strong piles (ξ
    // divided by 1.1, never below 1.0).
    int profileCount = 1;
    bool stiffStructure = false;
    // ξ3 and ξ4 as the user typed them, for a national annex that sets others than table
    // A.10; empty takes the table's value for n. The division for a stiff structure applies
    // to a typed ξ too.
    std::optional<Decimal> xi3, xi4;

    // Loads of one pile [kN], none negative (the compressive and the tensile load each by its
    // size); empty when not given.
    Ec7Loads loads = Ec7Loads::Design;
    std::optional<Decimal> designCompression;     // Fc,d
    std::optional<Decimal> designTension;         // Ft,d
    std::optional<Decimal> permanentCompression;  // Gk
    std::optional<Decimal> variableCompression;   // Qk
    std::optional<Decimal> permanentTension;      // Gt,k
    std::optional<Decimal> variableTension;       // Qt,k
    Ec7Factor gammaG{1.35_d};
    Ec7Factor gammaQ{1.50_d};

    Ec7Drag drag = Ec7Drag::Action;

    // The national annex or project note the user's values rely on, printed with the
    // verification wherever it is printed; empty when none is named.
    std::string annexNote;

    friend bool operator==(const Ec7Settings&, const Ec7Settings&) = default;
};

// The tables of PN-EN 1997-1 that give the resistance factors differ by how the pile is made
// (the values of set R2 are the same in all three).
enum class Ec7PileKind {
    Driven,  // tabl. A.6: technologies "wbijany", "wwibrowywany", "wpłukiwany"
    Bored,   // tabl. A.7: the bored technologies
    Cfa,     // tabl. A.8: the pile "CFA"
};
Ec7PileKind Ec7PileKindOf(int pileType, int technology);

// The caption of the annex note, in the forms and before the note wherever it is printed.
inline constexpr const char* kEc7AnnexCaption = "Załącznik krajowy lub uwaga projektu";

// Where a factor's value comes from, as the calculation sheet prints it.
inline constexpr const char* kEc7UserValue = "wartość użytkownika";
inline constexpr const char* kEc7XiSource = "PN-EN 1997-1, tabl. A.10";
inline constexpr const char* kEc7ActionSource = "PN-EN 1997-1, tabl. A.3";  // γG, γQ (set A1)
inline constexpr const char* kEc7ModelSource = "PN-EN 1997-1, 7.6.2.3";     // ξ ÷ 1.1
inline constexpr const char* kEc7ModelFactorSource = "PN-EN 1997-1, 7.6.2.3(8)";  // γRd
// "PN-EN 1997-1, tabl. A.6", "… A.7" or "… A.8": the resistance factors of the pile's kind.
std::string Ec7ResistanceSource(Ec7PileKind kind);

// The source of a factor: the user's, or the given table's when the user left the
// recommended value (a value that differs from it counts as the user's, whatever the flag).
std::string Ec7Source(const Ec7Factor& factor, const Decimal& recommended,
                      const std::string& table);

// The largest partial, model or correlation factor the program takes: no set of PN-EN 1997-1
// comes near it, and a larger one is a typing or file error rather than a safety margin.
inline constexpr int kEc7MaxFactor = 10;

// What makes the settings unusable, one Polish sentence each, in the order of the fields: a
// partial or model factor below 1 or above kEc7MaxFactor, n below 1, a typed ξ3 or ξ4 below 1
// or above kEc7MaxFactor, a negative load of the way the loads are given. Empty when they can
// be used.
std::vector<std::string> Ec7SettingsProblems(const Ec7Settings& settings);

}  // namespace tervana
