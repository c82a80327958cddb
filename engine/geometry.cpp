#include "engine/geometry.h"

#include <algorithm>

#include "engine/base_resistance.h"
#include "engine/calculation_trace.h"
#include "engine/levels.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"

namespace tervana {

namespace {

struct Section {
    Decimal baseArea, perimeter, size, equivalentDiameter;
};

// The user-defined pile takes its own shaft size, perimeter and base area; its equivalent base
// diameter is that of a circle of the same area: De = √(4·Ap/π) [m].
Section UserSection(const CalculationInputs& in) {
    return {in.userBaseArea, in.userCircumference, in.userDiameter,
            Sqrt(4 * in.userBaseArea / kPi)};
}

// Square precast pile of side D: Ap = D², U = 4·D, equivalent diameter 2·D/√π [m]; an
// expanded base of side Db replaces D in Ap and in the equivalent diameter.
Section SquareSection(const Decimal& d, const Decimal& base) {
    return {base * base, 4 * d, d, 2 * base / Sqrt(kPi)};
}

// Round pile of diameter D: Ap = π·D²/4, U = π·D [m]; an expanded base of diameter Db
// replaces D in Ap and is itself the equivalent diameter.
Section RoundSection(const Decimal& d, const Decimal& base) {
    return {base * kPi * base / 4, kPi * d, d, base};
}

}  // namespace

void SetUpGeometry(const Project& p, CalculationContext& ctx) {
    const CalculationInputs& in = ctx.numbers;
    ctx.head_depth = in.headDepth.ToDouble();
    ctx.cap_length = in.capLength.ToDouble();
    ctx.group = in.arrangement == PileArrangement::Group;
    // NOTE: a single pile is computed with the spacing 100 m, which makes m1, m1w and m2 1.0;
    // the user's spacing text stays in the project untouched.
    ctx.spacing = ctx.group ? in.spacing.value_or(Decimal()).ToDouble() : 100.0;

    Section s{};
    if (p.pileType == kUserPileType) {
        s = UserSection(in);
    } else {
        const Decimal& d = in.pileDiameter;
        const Decimal base = in.base == PileBase::Expanded ? in.expandedBaseSize.value_or(d) : d;
        s = p.pileType == kPrecastPileType ? SquareSection(d, base) : RoundSection(d, base);
    }
    if (ctx.trace) {
        ctx.trace->baseArea = s.baseArea;
        ctx.trace->perimeter = s.perimeter;
        ctx.trace->equivalentDiameter = s.equivalentDiameter;
    }
    ctx.base_area = round3(s.baseArea);
    ctx.shaft_perimeter = round3(s.perimeter);
    ctx.srednica = round3(s.size);
    ctx.srednica_sprowadzona = round3(s.equivalentDiameter);
    ctx.critical_root = CriticalDepthRoot(Dec(ctx.srednica_sprowadzona));
    ctx.expanded_base = p.pileType == kUserPileType
                            ? in.userShaft == UserShaft::Variable && p.userPile.frictionReduction
                            : in.base == PileBase::Expanded;
    ctx.shaft_reduction = Decimal();
    if (ctx.expanded_base) {
        // Two equivalent base diameters, the rule of PN-83/B-02482 for an expanded base; the
        // user pile's typed length counts where it is longer. NOTE: the typed length was read
        // by nothing before.
        ctx.shaft_reduction = 2 * Dec(ctx.srednica_sprowadzona);
        if (p.pileType == kUserPileType && in.userReductionLength)
            ctx.shaft_reduction = std::max(ctx.shaft_reduction, *in.userReductionLength);
    }
}

Decimal PileConcreteVolume(int pileType, const CalculationContext& ctx,
                           const Decimal& totalLength) {
    const Decimal d = Dec(ctx.srednica);
    const Decimal shaft =
        pileType == kPrecastPileType ? SquareSection(d, d).baseArea : RoundSection(d, d).baseArea;
    if (!ctx.expanded_base)
        return shaft * totalLength;
    const Decimal height = std::min(Dec(ctx.srednica_sprowadzona), totalLength);
    return shaft * (totalLength - height) + Dec(ctx.base_area) * height;
}

void FreshFillStep(const Project& p, CalculationContext& ctx) {
    ctx.fill_bottom = 0;
    if (!ctx.numbers.freshFillLayers)
        return;
    const int count = *ctx.numbers.freshFillLayers;
    for (const InputRow& layer : p.layers)
        if (layer.Nr.value_or(0) <= count)
            ctx.fill_bottom = layer.H.value_or(0);
}

double MFactor(std::optional<PileSupport> support) {
    if (!support)
        return 0.0;
    switch (*support) {
        case PileSupport::OnePile:
            return 0.7;
        case PileSupport::TwoPiles:
            return 0.8;
        case PileSupport::ThreeOrMorePiles:
            return 0.9;
        case PileSupport::UnitFactor:
            return 1.0;
    }
    return 0.0;
}

void SetFactorAndGroupValues(CalculationContext& ctx) {
    const CalculationInputs& in = ctx.numbers;
    ctx.m_factor = MFactor(in.support);
    if (in.arrangement != PileArrangement::Group)
        return;
    const Decimal width = in.groupWidth.value_or(Decimal()),
                  length = in.groupLength.value_or(Decimal());
    ctx.group_width = width.ToDouble();
    ctx.group_length = length.ToDouble();
    ctx.pile_count = in.pileCount;
    // Substitute foundation: area (B + d)·(A + d) [m²], perimeter 2·(B + d) + 2·(A + d) [m].
    const Decimal d = Dec(ctx.srednica);
    const Decimal b = width + d, a = length + d;
    ctx.fz_area = (b * a).ToDouble();
    ctx.fz_perimeter = (b * 2 + a * 2).ToDouble();
    ctx.substitute_span = SubstituteBaseSpan(ctx);
    if (ctx.trace)
        ctx.trace->substituteDiameter = SubstituteDiameter(ctx);
}

}  // namespace tervana
