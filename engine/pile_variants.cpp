/*
 * Builds the candidate piles of a variant search and computes each of them. Pile kinds (type plus
 * technology) come from the technology lists of the offered non-user types. GenerateVariants
 * crosses these kinds with the parsed sizes and the base choice. CalculateVariant applies one
 * variant to a copy of the project, runs the calculation and the PN-EN 1997-1 verification, and
 * measures the concrete of the shortest correct length; SortByVolume then orders the results by
 * that volume. ParseSizeList and KindsOf turn user input into these inputs and throw
 * invalid_argument with a message on bad input.
 */
#include "engine/pile_variants.h"

#include <algorithm>
#include <stdexcept>

#include "engine/calculation.h"
#include "engine/ec7_run.h"
#include "engine/geometry.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"

namespace tervana {

namespace {

// The user pile is left out; with the shown entry table this keeps types 2, 5 and 11.
bool IsVariantType(int pileType) {
    return pileType != kUserPileType && IsOfferedPileType(pileType);
}

// Example: type 2 gives {2,1}, {2,2}, {2,3}. Type 11, whose list offers no technology, gives the
// single kind {11,0}, so it still takes part.
std::vector<PileKind> KindsOfType(int pileType) {
    std::vector<PileKind> kinds;
    const std::vector<int> technologies = FillTechnologyList(pileType).technologies;
    if (technologies.empty())
        kinds.push_back({pileType, 0});
    for (int t : technologies)
        kinds.push_back({pileType, t});
    return kinds;
}

std::string SizeList(const std::vector<Decimal>& sizes, char separator) {
    std::string text;
    for (const Decimal& s : sizes)
        text += (text.empty() ? "" : ", ") + FormatNumber(2, s, separator);
    return text;
}

}  // namespace

std::vector<PileKind> VariantPileKinds() {
    std::vector<PileKind> kinds;
    for (int k = 1; k <= kPileTypeCount; ++k)
        if (IsVariantType(k))
            for (const PileKind& kind : KindsOfType(k))
                kinds.push_back(kind);
    return kinds;
}

// Keeps the kinds of the asked types that use the asked technologies; an empty technology list
// keeps all of them, and a kind with technology 0 always passes. A repeated type adds no
// duplicates, and the order follows first appearance. Example: types {2, 5} with technologies {1}
// keep {2,1}, then throw for type 5 because its codes 4..8 hold no 1.
std::vector<PileKind> KindsOf(const std::vector<int>& pileTypes,
                              const std::vector<int>& technologies) {
    std::vector<PileKind> kinds;
    for (int k : pileTypes) {
        if (!IsVariantType(k)) {
            std::string codes;
            // The message lists every acceptable code, built from the same test, so it stays in
            // step with IsVariantType.
            for (int t = 1; t <= kPileTypeCount; ++t)
                if (IsVariantType(t))
                    codes += (codes.empty() ? "" : ", ") + std::to_string(t);
            throw std::invalid_argument("Rodzaj pala " + std::to_string(k) +
                                        " nie jest rodzajem do doboru (możliwe: " + codes + ").");
        }
        bool any = false;
        for (const PileKind& kind : KindsOfType(k)) {
            const bool wanted = technologies.empty() || kind.technology == 0 ||
                                std::find(technologies.begin(), technologies.end(),
                                          kind.technology) != technologies.end();
            if (!wanted)
                continue;
            any = true;
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                kinds.push_back(kind);
        }
        if (!any)
            throw std::invalid_argument("Pal „" + PileTypeEntry(k) +
                                        "” nie ma żadnej z podanych technologii wykonania.");
    }
    return kinds;
}

// Each kind with each allowed size gives a plain-base variant, an expanded-base one, or both. The
// expanded one is made only when it is asked for and the type allows it. The plain one is made
// when it is asked for or when no expansion applies, so an allowed size never yields nothing.
// Example: size 0.40 with baseRatio 1.50 gives base 0.60. Refused sizes are reported once per pile
// type, even when the type has several technologies.
VariantSet GenerateVariants(const VariantChoice& choice, char separator) {
    VariantSet set;
    std::vector<int> reported;
    for (const PileKind& kind : choice.kinds) {
        std::vector<Decimal> left;
        for (const Decimal& size : choice.sizes) {
            if (!AllowsPileSize(kind.pileType, size)) {
                left.push_back(size);
                continue;
            }
            const bool expanded = choice.expandedBase && AllowsExpandedBase(kind.pileType);
            if (choice.plainBase || !expanded)
                set.variants.push_back({kind, size, std::nullopt});
            if (expanded)
                set.variants.push_back({kind, size, (size * choice.baseRatio).RoundHalfAway(2)});
        }
        if (!left.empty() &&
            std::find(reported.begin(), reported.end(), kind.pileType) == reported.end()) {
            reported.push_back(kind.pileType);
            std::vector<Decimal> standard;
            for (int cm : StandardSectionSizes())
                standard.push_back(Decimal(cm, -2));
            set.skipped.push_back("Pal „" + PileTypeEntry(kind.pileType) + "”: pominięto wymiary " +
                                  SizeList(left, separator) +
                                  " m (wykonuje się tylko przekroje typowe o boku " +
                                  SizeList(standard, separator) + " m).");
        }
    }
    return set;
}

// Rounds half away from zero to two decimals, as GenerateVariants rounds the base sizes.
Decimal RoundedBaseRatio(double ratio) {
    return Decimal::FromDouble(ratio).RoundHalfAway(2);
}

// Example: diameter 0.40 and base 0.60 give 1.50. An unchecked expanded base gives the default
// 1.5. So do a base not larger than the diameter, a diameter at or below zero, or a field that
// fails to convert.
Decimal BaseRatioOf(const Project& project, char separator) {
    const ExpandedBase& b = project.expandedBase;
    if (b.withExpandedBase == 1) {
        try {
            const Decimal d = FieldToDecimal(project.pileDiameter, separator);
            const Decimal base = FieldToDecimal(b.baseText, separator);
            if (d.Sign() > 0 && base > d)
                return (base / d).Round(2);
        } catch (const ConversionError&) {
            // a text that is no number gives the default, as an empty one does
        }
    }
    return Decimal(15, -1);
}

// Items are split on spaces, tabs, semicolons and the list separator. Each item must be a positive
// number with at most two decimals, and a repeat is kept once, in first-seen order. Example with
// separator ',': "0.30, 0.40; 0.30" gives 0.30 and 0.40. "0.305" throws, and a text of breaks only
// throws the empty-list message.
std::vector<Decimal> ParseSizeList(std::string_view text, char listSeparator) {
    std::vector<Decimal> sizes;
    std::size_t i = 0;
    const auto isBreak = [&](char c) {
        return c == ' ' || c == '\t' || c == ';' || c == listSeparator;
    };
    while (i < text.size()) {
        if (isBreak(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !isBreak(text[end]))
            ++end;
        const std::string_view item = text.substr(i, end - i);
        i = end;
        std::optional<Decimal> size;
        try {
            // Either separator: the one that is not the list's own.
            size = FieldToDecimal(item, item.find(',') != std::string_view::npos ? ',' : '.');
        } catch (const ConversionError&) {
        }
        if (!size || size->Sign() <= 0 || size->Round(2) != *size)
            throw std::invalid_argument("Błędny wymiar pala: " + std::string(item) +
                                        " (metry, większe od zera, do 0.01 m).");
        if (std::find(sizes.begin(), sizes.end(), *size) == sizes.end())
            sizes.push_back(*size);
    }
    if (sizes.empty())
        throw std::invalid_argument("Podaj co najmniej jedną średnicę lub szerokość boku pala.");
    return sizes;
}

// Writes the variant's type, technology, size and base into the project fields.
void ApplyVariant(Project& project, const PileVariant& v, char separator) {
    const int type = v.kind.pileType;
    // A standard precast section is chosen as its one-step choice does it, which the pile
    // drawing link of the results refers to.
    const Decimal cm = v.size * 100;
    const auto& standard = StandardSectionSizes();
    // Example: size 0.30 gives cm 30, a standard section, so ChooseStandardSection runs. Size 0.35
    // gives 35 and takes the other branch, which clears standardSection so that an earlier section
    // choice does not carry over to a non-standard pile.
    if (type == kPrecastPileType && cm.Frac().IsZero() &&
        std::find(standard.begin(), standard.end(), cm.ToInt64()) != standard.end()) {
        ChooseStandardSection(project, static_cast<int>(cm.ToInt64()), separator);
    } else {
        ChoosePileType(project, type);
        project.standardSection = 0;
    }
    // This runs after either branch and replaces the technology that ChooseStandardSection set. A
    // kind with code 0, or with a code the type does not offer, leaves 0.
    project.pileTechnology = SelectTechnology(type, v.kind.technology, 0);
    project.pileDiameter = FormatNumber(2, v.size, separator);
    ExpandedBase& base = project.expandedBase;
    // The shaft size of the expanded-base dialog follows the diameter. The base text is written
    // only when the variant has a base; otherwise flag 0 turns the base off and the old text
    // stays.
    base.shaftText = project.pileDiameter;
    base.withExpandedBase = v.baseSize ? 1 : 0;
    if (v.baseSize)
        base.baseText = FormatNumber(2, *v.baseSize, separator);
}

// The caller's project stays unchanged because the variant is applied to the copy p. A conversion
// failure, or a calculation that did not run, returns with messages and with no length, volume or
// verification.
VariantResult CalculateVariant(const Project& project, const PileVariant& variant,
                               const CapacityRequirement& requirement, char separator) {
    VariantResult r;
    r.variant = variant;
    r.group = project.pileGroup == 1;
    Project p = project;
    ApplyVariant(p, variant, separator);
    // The requirement is applied below with the verdict; the range lists every length for it.
    if (p.resultsScope == 3)
        p.resultsScope = 1;
    CalculationOutcome outcome;
    try {
        outcome = Calculate(p, separator);
    } catch (const ConversionError& e) {
        r.messages = {e.what()};
        return r;
    }
    if (!outcome.ran) {
        r.messages = std::move(outcome.messages);
        return r;
    }
    r.length = ShortestCorrectLength(outcome.result, requirement, separator);
    // ec7 records that the verification returned. ec7Length is set only when it found a shortest
    // length, and ec7Blank explains an empty one.
    if (const auto v = VerifyCalculatedProject(p, outcome.result, separator)) {
        r.ec7 = true;
        if (v->shortest)
            r.ec7Length = v->lengths[*v->shortest].Lc;
        // NOTE: an empty length read the same whether no length satisfied the verification
        // or the verification never ran; the blank says which.
        if (!v->ran) {
            r.ec7NotMade = true;
            r.ec7Blank = "Weryfikacji wg PN-EN 1997-1 nie wykonano:";
            for (const std::string& problem : v->problems)
                r.ec7Blank += " " + problem;
        } else if (!v->shortest) {
            r.ec7Blank = !v->actions.compression && !v->actions.tension
                             ? "Nie podano obciążeń pala wg PN-EN 1997-1."
                             : "Żadna z obliczonych długości pala nie spełnia warunków "
                               "PN-EN 1997-1.";
        }
    }
    // The volume needs a shortest correct length. The group volume multiplies it by the pile
    // count: 0.9 m³ per pile and 4 piles give 3.6 m³.
    if (r.length.row) {
        const CalculationContext& ctx = outcome.result.context;
        r.volume = PileConcreteVolume(variant.kind.pileType, ctx, Dec(r.length.row->Lc));
        if (r.group)
            r.groupVolume = *r.volume * ctx.pile_count;
    }
    return r;
}

// Sorts in ascending order by the group volume when there is one, and by the single-pile volume
// otherwise. Results with no volume go last. stable_sort keeps the input order among equal keys
// and among the results with no volume.
void SortByVolume(std::vector<VariantResult>& results) {
    std::stable_sort(results.begin(), results.end(),
                     [](const VariantResult& a, const VariantResult& b) {
                         const auto& va = a.groupVolume ? a.groupVolume : a.volume;
                         const auto& vb = b.groupVolume ? b.groupVolume : b.volume;
                         if (!va || !vb)
                             return va.has_value() && !vb.has_value();
                         return *va < *vb;
                     });
}

}  // namespace tervana
