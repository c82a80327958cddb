// "Dobór pala": the piles to compare for one project (pile types with their technologies,
// sizes, with or without an expanded base), each calculated as the project with that pile and
// everything else unchanged, and its shortest correct length with the concrete it takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/decimal.h"
#include "engine/length_choice.h"
#include "engine/project.h"

namespace tervana {

// A pile type with one technology of its list (0 for a type without a list).
struct PileKind {
    int pileType = 0;
    int technology = 0;
    friend bool operator==(const PileKind&, const PileKind&) = default;
};

// Every kind a variant can be, in the order of the pile box's lists: each offered type whose
// size is typed (the user pile has its own section and is no variant) with each technology of
// its list.
std::vector<PileKind> VariantPileKinds();

// The kinds of the given type codes, each with the technologies of its list that are among
// `technologies` (all of them when `technologies` is empty). A code that is no variant type
// throws std::invalid_argument with a Polish message.
std::vector<PileKind> KindsOf(const std::vector<int>& pileTypes,
                              const std::vector<int>& technologies);

// What the designer picks.
struct VariantChoice {
    std::vector<PileKind> kinds;
    std::vector<Decimal> sizes;  // diameters or sides D [m]
    bool plainBase = true;       // "Pal bez poszerzonej podstawy"
    bool expandedBase = false;   // "Pal z poszerzoną podstawą", Db = ratio·D to 2 decimals
    Decimal baseRatio = Decimal(15, -1);
};

struct PileVariant {
    PileKind kind;
    Decimal size;                     // D [m]
    std::optional<Decimal> baseSize;  // Db [m] with an expanded base
};

struct VariantSet {
    std::vector<PileVariant> variants;  // kinds in order, each size, plain before expanded
    std::vector<std::string> skipped;   // one line per type some sizes were left out for
};

// The variants of a choice; a size a type is not made in is left out (and named in `skipped`).
VariantSet GenerateVariants(const VariantChoice& choice, char separator);

// A ratio Db/D as typed, as a variant takes it: to 2 decimals, halves away from zero. A base
// is wider than its shaft only when this is above 1 (1.001 gives 1.00).
Decimal RoundedBaseRatio(double ratio);

// The ratio Db/D of the project's expanded base (2 decimals), or 1.5 without one.
Decimal BaseRatioOf(const Project& project, char separator);

// A list of sizes [m] as typed: items separated by blanks, ";" or `listSeparator`, each with
// either decimal separator and at most 2 decimals, each greater than zero; repeats are dropped.
// Anything else throws std::invalid_argument with a Polish message.
std::vector<Decimal> ParseSizeList(std::string_view text, char listSeparator);

// The project with the variant's pile: type, technology, size and base as the pile box and the
// expanded-base dialog would hold them.
void ApplyVariant(Project& project, const PileVariant& variant, char separator);

struct VariantResult {
    PileVariant variant;
    bool group = false;
    // The messages of a refused calculation (validation, or a text that is no number).
    std::vector<std::string> messages;
    LengthChoice length;                 // length.row set when a correct length was found
    std::optional<Decimal> volume;       // concrete of one pile at that length [m³]
    std::optional<Decimal> groupVolume;  // of the n piles of a group [m³]
    // The project has the verification to PN-EN 1997-1 on: it ran for the variant too, and
    // its shortest length that satisfies it (empty when none does or it could not run).
    bool ec7 = false;
    std::optional<Decimal> ec7Length;
    // Why ec7Length is empty, in Polish: the verification not made (its settings cannot be
    // used: the reasons), no loads given, or no length satisfying it. Empty otherwise.
    std::string ec7Blank;
    bool ec7NotMade = false;  // the verification was asked for and could not run
};

// One ordinary calculation of the project with the variant's pile. The requirement is the
// designer's; the listed lengths are those of the project's range, all of them when it asks for
// a required capacity (the requirement is applied here, together with the verdict).
VariantResult CalculateVariant(const Project& project, const PileVariant& variant,
                               const CapacityRequirement& requirement, char separator);

// Least concrete first (a group by the group's volume); variants without a length go last, in
// the order they came.
void SortByVolume(std::vector<VariantResult>& results);

}  // namespace tervana
