#include "engine/normative_conditions.h"

#include <map>

#include "engine/base_resistance.h"
#include "engine/calculation_trace.h"
#include "engine/geometry.h"
#include "engine/numbers.h"
#include "engine/shaft_resistance.h"
#include "engine/soil_catalogue.h"
#include "engine/verdict_codes.h"

namespace tervana {

namespace {

using Emb = EmbedmentCode;
using Base = BaseSoilCode;

constexpr int E(EmbedmentCode c) {
    return CodeValue(c);
}
constexpr int E(BaseSoilCode c) {
    return CodeValue(c);
}

const std::map<int, std::string> kEmbedmentTexts = {
    {E(Emb::Correct), "Poprawne zagłębienie pala w warstwie nośnej."},
    {E(Emb::CorrectWithWeakerAbove),
     "Poprawne zagłębienie pala w warstwie nośnej. Uwaga - pal zagłębiony jest mniej niż 1,0m w "
     "warstwie o większym oporze pod podstawą pala q. Przyjęto opór pod podstawą pala q dla "
     "warstwy słabszej zalegającej powyżej."},
    {E(Emb::TooShallow), "Niewłaściwe zagłębienie pala - niewystarczające zagłębienie pala w warstwie nośnej."},
    {E(Emb::BaseInNonBearingSoil),
     "Niewłaściwe zagłębienie pala - podstawa pala znajduje się w warstwie nienośnej."},
    {E(Emb::TooShallowWithWeakerAbove),
     "Niewłaściwe zagłębienie pala - niewystarczające zagłębienie pala w warstwie nośnej. Uwaga - "
     "pal zagłębiony jest mniej niż 1,0m w warstwie o większym oporze pod podstawą pala q. "
     "Przyjęto opór pod podstawą pala q dla warstwy słabszej zalegającej powyżej."},
    {E(Emb::BaseInOrganicSoil),
     "Niewłaściwe zagłębienie pala - podstawa pala znajduje się w warstwie organicznej."},
};

const std::map<int, std::string> kBaseSoilTexts = {
    {E(Base::Correct), "Poprawne warunki geotechniczne pod podstawą pala."},
    {E(Base::CorrectWithWeakerBelow),
     "Poprawne warunki geotechniczne pod podstawą pala. Uwaga - w odległości mniejszej niż 2,5D od "
     "podstawy pala zalega grunt o mniejszym oporze pod podstawą pala q. Przyjęto opór pod "
     "podstawą pala q dla warstwy słabszej zalegającej poniżej."},
    {E(Base::CohesiveOverNonCohesive),
     "Niezalecane warunki geotechniczne pod podstawą pala - podstawa pala znajduje się w gruncie "
     "spoistym, a poniżej zalega grunt niespoisty."},
    {E(Base::CohesiveOverNonCohesiveWithWeakerBelow),
     "Niezalecane warunki geotechniczne pod podstawą pala - podstawa pala znajduje się w gruncie "
     "spoistym, a poniżej zalega grunt niespoisty. Uwaga - przyjęto opór pod podstawą pala q dla "
     "warstwy słabszej zalegającej poniżej."},
    {E(Base::CohesiveWithin2_5D),
     "Niewłaściwe warunki geotechniczne pod podstawą pala - podstawa pala znajduje się w gruncie "
     "niespoistym, a w odległości mniejszej niż 2,5D od podstawy zalega grunt spoisty."},
    {E(Base::CohesiveWithin2_5DWithWeakerBelow),
     "Niewłaściwe warunki geotechniczne pod podstawą pala - podstawa pala znajduje się w gruncie "
     "niespoistym, a w odległości mniejszej niż 2,5D od podstawy zalega grunt spoisty. Uwaga - "
     "przyjęto opór pod podstawą pala q dla warstwy słabszej zalegającej poniżej."},
    {E(Base::SoftWithin5D),
     "Niewłaściwe warunki geotechniczne pod podstawą pala - w odległości mniejszej niż 5D od "
     "podstawy pala zalega grunt miękkoplastyczny."},
    {E(Base::SoftWithin5DWithWeakerBelow),
     "Niewłaściwe warunki geotechniczne pod podstawą pala - w odległości mniejszej niż 5D od "
     "podstawy pala zalega grunt miękkoplastyczny. Uwaga - przyjęto opór pod podstawą pala q dla "
     "warstwy słabszej zalegającej poniżej."},
    {E(Base::OrganicWithin5D),
     "Niewłaściwe warunki geotechniczne pod podstawą pala - w odległości mniejszej niż 5D od "
     "podstawy pala zalega grunt organiczny."},
    {E(Base::OrganicWithin5DWithWeakerBelow),
     "Niewłaściwe warunki geotechniczne pod podstawą pala - w odległości mniejszej niż 5D od "
     "podstawy pala zalega grunt organiczny. Uwaga - przyjęto opór pod podstawą pala q dla warstwy "
     "słabszej zalegającej poniżej."},
};

const std::string& TextOf(const std::map<int, std::string>& texts, int code) {
    static const std::string none;
    auto it = texts.find(code);
    return it == texts.end() ? none : it->second;
}

}  // namespace

const std::string& EmbedmentText(int warunek) {
    return TextOf(kEmbedmentTexts, warunek);
}

const std::string& BaseSoilText(int warunek2) {
    return TextOf(kBaseSoilTexts, warunek2);
}

// Minimum embedment of the pile in the bearing layer, PN-83/B-02482 p. 2.2.5 [m]:
// 1.0 m in dense sands and hard cohesive soils (1.5 m when the base carries more than the
// shaft), 2.0 m in medium-dense sands and stiff soils, 5.0 m in loose and soft ones.
// An ID of exactly 0.33 or 0.67 falls into the class above the limit.
EmbedmentClass EmbedmentClassOf(int kod, const Decimal& x) {
    if (IdilIsDensityIndex(kod)) {
        if (x >= 0.67_d)
            return {1.0, true, "ID ≥ 0.67"};
        return x >= 0.33_d ? EmbedmentClass{2.0, false, "0.33 ≤ ID < 0.67"}
                           : EmbedmentClass{5.0, false, "ID < 0.33"};
    }
    if (x.Sign() <= 0)
        return {1.0, true, "IL ≤ 0"};
    return x <= 0.25_d ? EmbedmentClass{2.0, false, "0 < IL ≤ 0.25"}
                       : EmbedmentClass{5.0, false, "IL > 0.25"};
}

double MinimumEmbedment(int kod, double idil, bool bearing, double np, double nssum) {
    if (!bearing)
        return 0.0;
    const EmbedmentClass c = EmbedmentClassOf(kod, Dec(idil));
    return c.risesWhenShaftWeaker && Dec(nssum) < Dec(np) ? 1.5 : c.minimum;
}

std::optional<Decimal> UnexploredSoilDepth(const CalculationContext& ctx, const Decimal& z) {
    const Decimal fiveD = 5 * Dec(ctx.srednica_sprowadzona);
    if (!LengthLess(Dec(ctx.profile_bottom) - z, fiveD))
        return std::nullopt;
    return (z + fiveD).Round(2);
}

std::optional<std::string> UnexploredSoilNote(const OutputRow& row, char separator) {
    if (!row.NierozpoznaneDo)
        return std::nullopt;
    return "Uwaga - poniżej podstawy pala nie rozpoznano podłoża na głębokość 5D (do " +
           FormatNumber(2, *row.NierozpoznaneDo, separator) + " m ppt) - długość pala niezalecana.";
}

namespace {

Decimal Val(const OptD& v) {
    return Dec(v);
}

// Strength of the soil under a base at the level: round2(Qrmax·Sp) [kPa].
Decimal Strength(const CalcRow& r) {
    return (Val(r.Qrmax) * Val(r.Sp)).Round(2);
}

LevelTrace* TraceOf(const CalculationContext& ctx, const CalcRow& r) {
    return ctx.trace ? ctx.trace->LevelAt(r.Z.value_or(0)) : nullptr;
}

// The weaker layer above whose qrmax a level takes from the level above it, with the Sp that
// level holds: that level's own soil, or the layer it took its qrmax and Sp from in turn (the
// first metre of a stronger layer).
WeakerLayer LayerAbove(const CalculationContext& ctx, const CalcRow& above) {
    const double sp = above.Sp.value_or(0);
    if (const LevelTrace* t = TraceOf(ctx, above))
        if (!t->adoptions.empty() && !t->adoptions.back().below)
            return {false, t->adoptions.back().boundary, t->adoptions.back().soil, sp};
    return {false, above.Z.value_or(0), above.Nr.value_or(0), sp};
}

// Embedment condition, rows from the top down: E is the embedment in the current bearing
// soil, J the joint ratio of the bearing layers passed above it.
class EmbedmentPass {
public:
    EmbedmentPass(const Project& p, const CalculationContext& ctx) : project_(p), ctx_(ctx) {}
    // `shaft`: the shaft capacity Ns the capacity of a pile with its base at r counts.
    void Row(CalcRow& r, const CalcRow& above, double shaft);

private:
    void SetOwnRatio(CalcRow& r, const Decimal& R) {
        J_ = Decimal();
        r.ZNosnyWsp = round2(R);
        r.Wspolnie = 0;
        SetByRatio(r);
    }
    void SetJointRatio(CalcRow& r, const CalcRow& above, const Decimal& R);
    static void SetByRatio(CalcRow& r) {
        r.Warunek = E(Val(r.ZNosnyWsp) >= 1 ? Emb::Correct : Emb::TooShallow);
    }
    void PassIntoOtherBearingSoil(CalcRow& r, const CalcRow& above, const Decimal& R);

    void Lower(CalcRow& r, const CalcRow& above) {
        RecomputeBaseValues(project_, ctx_, r, Val(above.Qrmax), LayerAbove(ctx_, above));
    }
    void Record(const CalcRow& r, double np, double shaft, const Decimal& R) const;

    const Project& project_;
    const CalculationContext& ctx_;
    Decimal E_, J_;
    double jointFrom_ = 0;  // the level J was last taken from
};

// What the calculation sheet shows of the embedment: the Np and Ns the minimum was set by,
// and the joint ratio's part from above.
void EmbedmentPass::Record(const CalcRow& r, double np, double shaft, const Decimal& R) const {
    LevelTrace* t = TraceOf(ctx_, r);
    if (!t)
        return;
    EmbedmentTrace e;
    e.np = np;
    e.nssum = shaft;
    e.ratio = R;
    if (r.Wspolnie.value_or(0) == 1) {
        e.joint = J_;
        e.jointFrom = jointFrom_;
        e.ratio = R + J_;
    }
    t->embedment = e;
}

void EmbedmentPass::SetJointRatio(CalcRow& r, const CalcRow& above, const Decimal& R) {
    // NOTE: the ratio of the row above already holds J when it was counted jointly; adding
    // both would count the layers above twice.
    J_ = above.Wspolnie.value_or(0) == 1 ? Val(above.ZNosnyWsp) : J_ + Val(above.ZNosnyWsp);
    jointFrom_ = above.Z.value_or(0);
    r.ZNosnyWsp = round2(R + J_);
    r.Wspolnie = 1;
    SetByRatio(r);
}

void EmbedmentPass::PassIntoOtherBearingSoil(CalcRow& r, const CalcRow& above, const Decimal& R) {
    const int kodAbove = above.Kod.value_or(0), kod = r.Kod.value_or(0);
    if (IdilIsDensityIndex(kodAbove) && !IdilIsDensityIndex(kod)) {
        SetOwnRatio(r, R);
    } else if (!IdilIsDensityIndex(kodAbove) && IdilIsDensityIndex(kod)) {
        if (Strength(r) < Strength(above))
            SetJointRatio(r, above, R);
        else
            SetOwnRatio(r, R);
    } else {
        SetJointRatio(r, above, R);
        // Less than 1.0 m into a stronger layer: the weaker layer above governs the base.
        if (Is(r.Warunek, Emb::Correct) && LengthLess(Val(r.ZNosny), 1) &&
            Strength(r) > Strength(above) && r.P.value_or(0) != 2) {
            Lower(r, above);
            r.Warunek = E(Emb::CorrectWithWeakerAbove);
        }
    }
}

void EmbedmentPass::Row(CalcRow& r, const CalcRow& above, double shaft) {
    const Decimal z = Val(r.Z);
    const bool bearing = r.Nosny.value_or(0) == 1;
    // The same soil for the embedment: class and index; a water-table split inside a layer
    // changes only the unit weight and must not restart the count.
    const bool sameSoil = r.Kod == above.Kod && r.IDIL == above.IDIL;
    const Decimal frictionBottom = Dec(ctx_.negative_friction_bottom).Round(2);
    // NOTE: the slice that ends at the bottom of the negative-friction layers lies wholly in
    // the settling soil: only a level below that bottom is embedded, as below the head.
    if (bearing && z > Dec(ctx_.head_depth) + 0.001_d && frictionBottom < z) {
        E_ = sameSoil ? E_ + Val(r.H) : Val(r.H);
        r.ZNosny = round2(E_);
    } else {
        E_ = Decimal();
        r.ZNosny = 0.0;
    }
    // NOTE: the shaft the capacity counts, which stops the shaft reduction above an expanded
    // base; the sum down to the base made the shaft look stronger than the pile uses it.
    r.MinZagl = round2(MinimumEmbedment(r.Kod.value_or(0), r.IDIL.value_or(0.0), bearing,
                                        r.Np.value_or(0.0), shaft));
    const double np = r.Np.value_or(0.0);  // the Np the minimum was set by
    Decimal R;
    r.Wspolnie = 0;
    r.ZNosnyWsp = 0.0;
    if (bearing) {
        // NOTE: a minimum of 0 cannot arise for a bearing level; 0/0 would read as 0.
        R = Val(r.ZNosny) / Val(r.MinZagl);
        r.Wspolnie = J_.Sign() > 0 ? 1 : 0;
        r.ZNosnyWsp = round2(J_.Sign() > 0 ? R + J_ : R.Round(2));
    }
    r.Warunek = E(bearing && Val(r.ZNosnyWsp) >= 1 ? Emb::Correct : Emb::TooShallow);
    if (!sameSoil && bearing && above.Nosny.value_or(0) == 1)
        PassIntoOtherBearingSoil(r, above, R);
    if (!sameSoil && !bearing) {
        J_ = Decimal();
        r.ZNosnyWsp = 0.0;
        r.Warunek = E(Emb::BaseInNonBearingSoil);
        r.Wspolnie = 0;
    }
    // Still inside the first metre of a stronger layer whose first level took the weaker q
    // above: every level of that metre keeps it, whether or not another level (the expanded
    // base's split, the head) happens to lie in the metre.
    if (sameSoil && Is(above.Warunek, Emb::CorrectWithWeakerAbove) && Is(r.Warunek, Emb::Correct) &&
        LengthLess(Val(r.ZNosny), 1) && Strength(r) > Strength(above) && r.P.value_or(0) != 2) {
        Lower(r, above);
        r.Warunek = E(Emb::CorrectWithWeakerAbove);
    }
    if (R >= 1 && bearing)
        SetOwnRatio(r, R);
    // Too shallow in a stronger soil, also within one layer right below the head.
    if (Is(r.Warunek, Emb::TooShallow) && LengthLess(Val(r.ZNosny), 1) &&
        Strength(r) > Strength(above) && r.P.value_or(0) != 2) {
        Lower(r, above);
        if (LengthGreater(z, Dec(ctx_.head_depth) + 1))
            r.Warunek = E(Emb::TooShallowWithWeakerAbove);
    }
    if (!bearing || frictionBottom > z)
        r.Warunek = E(Emb::BaseInNonBearingSoil);
    if (r.Kod && IsOrganic(*r.Kod))
        r.Warunek = E(Emb::BaseInOrganicSoil);
    if (ctx_.trace)
        Record(r, np, shaft, R);
}

// The soil under the base: the nearest change of soil below a level (a), the soil under it
// (b), and whether that soil carries less (Qrmax2(a)·Sp(b) < Qrmax(a)·Sp(a)).
struct SoilBelow {
    bool known = false;
    Decimal depth;  // S
    int kodA = 0, kodB = 0;
    int nrA = 0, nrB = 0;
    Decimal idilB;
    Decimal qrmax2A;
    bool weaker = false;
    double qrmaxA = 0, spA = 0, spB = 0;  // for the calculation sheet
};

bool SameSoilUnderBase(const CalcRow& a, const CalcRow& b) {
    return a.Kod == b.Kod && Val(a.IDIL).Round(2) == Val(b.IDIL).Round(2) && a.Nosny == b.Nosny;
}

SoilBelow Remember(const CalcRow& a, const CalcRow& b) {
    SoilBelow s;
    s.known = true;
    s.depth = Val(a.Z);
    s.kodA = a.Kod.value_or(0);
    s.kodB = b.Kod.value_or(0);
    s.nrA = a.Nr.value_or(0);
    s.nrB = b.Nr.value_or(0);
    s.idilB = Val(b.IDIL);
    s.qrmax2A = Val(a.Qrmax2);
    // NOTE: the soil below S is weighed with its own layer's Sp, which the boundary level
    // keeps as Sp2; the row below may already hold the Sp of a weaker layer above that its
    // first metre took, and the comparison would then mix two layers' values.
    const OptD spBelow = a.Sp2 ? a.Sp2 : b.Sp;
    s.weaker = Val(a.Qrmax2) * Val(spBelow) < Val(a.Qrmax) * Val(a.Sp);
    s.qrmaxA = a.Qrmax.value_or(0);
    s.spA = a.Sp.value_or(0);
    s.spB = spBelow.value_or(0);
    return s;
}

// Warunek2 of one level with a known soil change S below it (PN-83/B-02482 p. 2.2.5:
// weaker soil within 2.5·D, cohesive over non-cohesive, non-cohesive over cohesive within
// 2.5·D, soft (IL > 0.5) or organic soil within 5·D).
void BaseSoilRow(const Project& p, const CalculationContext& ctx, const SoilBelow& s, CalcRow& r) {
    const Decimal z = Val(r.Z), d = Dec(ctx.srednica_sprowadzona), dist = Val(r.PNosny);
    const Decimal profileBottom = Dec(ctx.profile_bottom);
    const bool inside = s.depth != profileBottom;  // S lies above the profile bottom
    if (LevelTrace* t = TraceOf(ctx, r))
        t->soilChange = SoilChangeTrace{s.depth.ToDouble(),   s.nrA, s.nrB,   s.qrmaxA, s.spA,
                                        s.qrmax2A.ToDouble(), s.spB, s.weaker};
    auto lower = [&](bool apply) {
        if (apply)
            RecomputeBaseValues(p, ctx, r, s.qrmax2A, {true, s.depth.ToDouble(), s.nrB, s.spB});
    };
    if (LengthLess(dist, 2.5_d * d) && s.weaker && s.depth.Round(2) != profileBottom.Round(2)) {
        lower(z.Round(2) != s.depth.Round(2));
        r.Warunek2 = E(Base::CorrectWithWeakerBelow);
    }
    if (!IdilIsDensityIndex(s.kodA) && IdilIsDensityIndex(s.kodB))
        r.Warunek2 = E(Is(r.Warunek2, Base::CorrectWithWeakerBelow)
                           ? Base::CohesiveOverNonCohesiveWithWeakerBelow
                           : Base::CohesiveOverNonCohesive);
    if (!IdilIsDensityIndex(s.kodB) && IdilIsDensityIndex(s.kodA) && LengthLess(dist, 2.5_d * d))
        r.Warunek2 = E(Is(r.Warunek2, Base::CorrectWithWeakerBelow) ||
                               Is(r.Warunek2, Base::CohesiveOverNonCohesiveWithWeakerBelow)
                           ? Base::CohesiveWithin2_5DWithWeakerBelow
                           : Base::CohesiveWithin2_5D);
    if (!IdilIsDensityIndex(s.kodB) && s.idilB > 0.5_d && LengthLess(dist, 5 * d)) {
        r.Warunek2 = E(Base::SoftWithin5D);
        if (s.weaker && inside) {
            lower(z != s.depth);
            r.Warunek2 = E(Base::SoftWithin5DWithWeakerBelow);
        }
    }
    if (IsOrganic(s.kodB) && LengthLess(dist, 5 * d)) {
        r.Warunek2 = E(Base::OrganicWithin5D);
        if (s.weaker && inside) {
            lower(z != s.depth);
            r.Warunek2 = E(Base::OrganicWithin5DWithWeakerBelow);
        }
    }
}

void BaseSoilPass(const Project& p, const CalculationContext& ctx, std::vector<CalcRow>& calc) {
    const Decimal first = Dec(ctx.head_depth).Round(2) + 0.001_d;
    SoilBelow s;
    s.depth = Dec(ctx.profile_bottom);
    for (std::size_t i = calc.size(); i-- > 0;) {
        CalcRow& r = calc[i];
        if (!(Val(r.Z) > first))
            break;  // at or above the head: no base there, the codes stay empty
        r.Warunek2 = E(Base::Correct);
        if (i + 1 < calc.size() && !SameSoilUnderBase(r, calc[i + 1]))
            s = Remember(r, calc[i + 1]);
        r.PNosny = round2(s.depth - Val(r.Z));
        if (s.known)  // below the deepest change the soil under the base is unknown
            BaseSoilRow(p, ctx, s, r);
    }
}

// Where the weaker layer below was adopted, the weaker-layer note of the embedment is void.
void ClearEmbedmentNotes(std::vector<CalcRow>& calc) {
    for (CalcRow& r : calc) {
        if (!TookWeakerBelow(r.Warunek2.value_or(E(Base::Correct))))
            continue;
        if (Is(r.Warunek, Emb::TooShallowWithWeakerAbove))
            r.Warunek = E(Emb::TooShallow);
        else if (Is(r.Warunek, Emb::CorrectWithWeakerAbove))
            r.Warunek = E(Emb::Correct);
    }
}

}  // namespace

void AnalyseNormativeConditions(const Project& p, const CalculationContext& ctx,
                                std::vector<CalcRow>& calc) {
    EmbedmentPass embedment(p, ctx);
    std::size_t shaftFrom = 0;
    for (std::size_t i = 0; i < calc.size(); ++i) {
        const std::optional<std::size_t> s = ShaftRowOf(ctx, calc, i, shaftFrom);
        shaftFrom = s.value_or(shaftFrom);
        embedment.Row(calc[i], calc[i == 0 ? 0 : i - 1], s ? calc[*s].Nssum.value_or(0.0) : 0.0);
    }
    BaseSoilPass(p, ctx, calc);
    ClearEmbedmentNotes(calc);
}

}  // namespace tervana
