// The verification to PN-EN 1997-1 worked by hand, from the calculated resistances of the
// characteristic runs (their own hand calculation is in ec7_resistances_test.cpp):
//   Rc,k = min(Rc,cal,mean/ξ3; Rc,cal,min/ξ4); Rb,k = Rb,cal/(ξ·γRd), Rs,k = Rs,cal/(ξ·γRd)
//   with ξ and the parts of the governing branch; Rc,d = Rb,k/γb + Rs,k/γs;
//   Rt,k likewise from Rs,t,cal, Rs,t,k = Rs,t,cal/(ξ·γRd), Rt,d = Rs,t,k/γs,t;
//   every force rounded to 0.01 kN where it is computed, a utilisation rounded up to 0.001.
// Defaults: γb = γs = 1.10, γs,t = 1.15, γRd = 1.00, γG = 1.35, γQ = 1.50; n = 1: ξ = 1.40.
#include "engine/ec7_verification.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/ec7_fixtures.h"

using namespace tervana;
using namespace tervana::ec7_fixtures;

namespace {

Ec7Settings On() {
    Ec7Settings s;
    s.enabled = true;
    s.modelFactorNote = "Opory z metody PN-83/B-02482 przyjęto bez korekty modelu.";
    return s;
}

Ec7Verification Verify(const Ec7Settings& s, const std::vector<Project>& projects) {
    std::vector<Ec7ProjectResistances> r;
    for (const Project& p : projects)
        r.push_back(Characteristic(p));
    return VerifyEc7(s, r);
}

const Ec7LengthCheck& At(const Ec7Verification& v, const char* lc) {
    for (const Ec7LengthCheck& l : v.lengths)
        if (l.Lc == *Decimal::Parse(lc))
            return l;
    throw std::logic_error("no such length");
}

std::string ShortestLc(const Ec7Verification& v) {
    return v.shortest ? v.lengths[*v.shortest].Lc.ToString() : "none";
}

std::vector<Ec7WarningCode> Codes(const Ec7Verification& v) {
    std::vector<Ec7WarningCode> codes;
    for (const Ec7Warning& w : v.warnings)
        codes.push_back(w.code);
    return codes;
}

Ec7ProjectResistances Resistances(const std::string& label,
                                  const std::vector<Ec7CalculatedLength>& lengths) {
    Ec7ProjectResistances r;
    r.label = label;
    r.pileKind = Ec7PileKind::Driven;
    r.mFactor = 1;
    r.lengths = lengths;
    r.graded = true;
    return r;
}

}  // namespace

// Sand, single pile, n = 1, Fc,d = 400.00, Ft,d = 100.00.
// Lc = 8.00: Rb,cal = 272.00, Rs,cal = 377.60, Rc,cal = 649.60, Rs,t,cal = 226.56
//   Rc,k = min(649.60/1.40; 649.60/1.40) = 464.00 (mean and minimum alike)
//   Rb,k = 272.00/(1.40·1.00) = 194.2857… ≈ 194.29; Rs,k = 377.60/1.40 = 269.7142… ≈ 269.71
//   Rc,d = 194.29/1.10 + 269.71/1.10 = 176.627… + 245.190… ≈ 176.63 + 245.19 = 421.82
//   Fc,d/Rc,d = 400.00/421.82 = 0.94827… ↑ 0.949
//   Rt,k = 226.56/1.40 = 161.828… ≈ 161.83 = Rs,t,k; Rt,d = 161.83/1.15 = 140.7217… ≈ 140.72
//   Ft,d/Rt,d = 100.00/140.72 = 0.71063… ↑ 0.711
// Lc = 7.00: Np = 2000·0.75·0.16 = 240.00, Ns = 377.60 − 64.00 = 313.60;
//   Rb,k = 240.00/1.40 ≈ 171.43, Rs,k = 313.60/1.40 = 224.00;
//   Rc,d = 155.845… + 203.636… ≈ 155.85 + 203.64 = 359.49 < 400.00: 400.00/359.49 = 1.1126… ↑ 1.113
TEST(Ec7Verification, SinglePileInSand) {
    Ec7Settings s = On();
    s.designCompression = 400.00_d;
    s.designTension = 100.00_d;
    const Ec7Verification v = Verify(s, {Pile({Sand(12.0, 2000)})});
    ASSERT_TRUE(v.ran);
    EXPECT_TRUE(v.warnings.empty());
    EXPECT_EQ(v.factors.n, 1);
    EXPECT_FALSE(v.factors.nFromProjects);
    EXPECT_DEC(v.factors.xi3.value(), "1.40");
    EXPECT_DEC(v.factors.xi4.value(), "1.40");
    EXPECT_EQ(v.factors.gammaB.source, "PN-EN 1997-1, tabl. A.6");
    EXPECT_EQ(v.lengths.size(), 11u);

    const Ec7CompressionCheck& c = At(v, "8").compression;
    EXPECT_DEC(c.Rck.calMean, "649.60");
    EXPECT_DEC(c.Rck.calMin, "649.60");
    EXPECT_DEC(c.Rck.byMean, "464.00");
    EXPECT_DEC(c.Rck.byMin, "464.00");
    EXPECT_DEC(c.Rck.value(), "464.00");
    EXPECT_DEC(c.RbCal, "272.00");
    EXPECT_DEC(c.RsCal, "377.60");
    EXPECT_DEC(c.Rbk, "194.29");
    EXPECT_DEC(c.Rsk, "269.71");
    EXPECT_DEC(c.Rbd, "176.63");
    EXPECT_DEC(c.Rsd, "245.19");
    EXPECT_DEC(c.Rcd, "421.82");
    EXPECT_DEC(c.Tnk, "0");
    EXPECT_DEC(c.RcdNet, "421.82");
    EXPECT_DEC(*c.Fcd, "400.00");
    EXPECT_EQ(c.satisfied, true);
    EXPECT_DEC(*c.utilisation, "0.949");

    const Ec7TensionCheck& t = At(v, "8").tension;
    EXPECT_DEC(t.Rtk.value(), "161.83");
    EXPECT_DEC(t.RstCal, "226.56");
    EXPECT_DEC(t.Rstk, "161.83");
    EXPECT_DEC(t.Rtd, "140.72");
    EXPECT_EQ(t.satisfied, true);
    EXPECT_DEC(*t.utilisation, "0.711");
    EXPECT_TRUE(At(v, "8").satisfied);

    const Ec7LengthCheck& shorter = At(v, "7");
    EXPECT_DEC(shorter.compression.Rcd, "359.49");
    EXPECT_EQ(shorter.compression.satisfied, false);
    EXPECT_DEC(*shorter.compression.utilisation, "1.113");
    EXPECT_FALSE(shorter.satisfied);
    EXPECT_EQ(ShortestLc(v), "8");
}

// Clay, single pile, one project for n = 3 profiles: ξ3 = 1.33, ξ4 = 1.23; Fc,d = 200.00,
// Ft,d = 50.00. Lc = 6.00: Rb,cal = 156.00, Rs,cal = 168.48, Rc,cal = 324.48, Rs,t,cal = 112.32
//   Rc,k = min(324.48/1.33; 324.48/1.23) = min(243.969… ≈ 243.97; 263.804… ≈ 263.80) = 243.97
//   Rb,k = 156.00/1.33 = 117.293… ≈ 117.29; Rs,k = 168.48/1.33 = 126.676… ≈ 126.68
//   Rc,d = 117.29/1.10 + 126.68/1.10 = 106.627… + 115.163… ≈ 106.63 + 115.16 = 221.79
//   200.00/221.79 = 0.90175… ↑ 0.902
//   Rt,k = min(112.32/1.33; 112.32/1.23) = min(84.451… ≈ 84.45; 91.317… ≈ 91.32) = 84.45
//   Rt,d = 84.45/1.15 = 73.434… ≈ 73.43; 50.00/73.43 = 0.68092… ↑ 0.681
TEST(Ec7Verification, SinglePileInClayWithThreeProfiles) {
    Ec7Settings s = On();
    s.profileCount = 3;
    s.designCompression = 200.00_d;
    s.designTension = 50.00_d;
    const Ec7Verification v = Verify(s, {Pile({Clay(12.0)})});
    EXPECT_EQ(v.factors.n, 3);
    EXPECT_DEC(v.factors.xi3.value(), "1.33");
    EXPECT_DEC(v.factors.xi4.value(), "1.23");
    const Ec7LengthCheck& l = At(v, "6");
    EXPECT_DEC(l.compression.Rck.byMean, "243.97");
    EXPECT_DEC(l.compression.Rck.byMin, "263.80");
    EXPECT_TRUE(l.compression.Rck.meanGoverns);
    EXPECT_DEC(l.compression.Rbk, "117.29");
    EXPECT_DEC(l.compression.Rsk, "126.68");
    EXPECT_DEC(l.compression.Rbd, "106.63");
    EXPECT_DEC(l.compression.Rsd, "115.16");
    EXPECT_DEC(l.compression.Rcd, "221.79");
    EXPECT_DEC(*l.compression.utilisation, "0.902");
    EXPECT_DEC(l.tension.Rtk.byMean, "84.45");
    EXPECT_DEC(l.tension.Rtk.byMin, "91.32");
    EXPECT_DEC(l.tension.Rstk, "84.45");
    EXPECT_DEC(l.tension.Rtd, "73.43");
    EXPECT_DEC(*l.tension.utilisation, "0.681");
    EXPECT_TRUE(l.satisfied);
}

// One pile of a group of 9 in clay, n = 1, Fc,d = 150.00, Ft,d = 60.00. Lc = 6.00: Rb,cal =
// 156.00, Rs,cal = 0.96·168.48 ≈ 161.74, Rc,cal = 317.74, Rs,t,cal = 0.86·112.32 ≈ 96.60
//   Rc,k = 317.74/1.40 = 226.957… ≈ 226.96
//   Rb,k = 156.00/1.40 ≈ 111.43; Rs,k = 161.74/1.40 = 115.528… ≈ 115.53
//   Rc,d = 111.43/1.10 + 115.53/1.10 = 101.30 + 105.027… ≈ 101.30 + 105.03 = 206.33
//   150.00/206.33 = 0.72699… ↑ 0.727
//   Rs,t,k = 96.60/1.40 = 69.00; Rt,d = 69.00/1.15 = 60.00 = Ft,d: satisfied, 1.000
TEST(Ec7Verification, PileOfAGroupWithTheTensionJustSatisfied) {
    Ec7Settings s = On();
    s.designCompression = 150.00_d;
    s.designTension = 60.00_d;
    Project p = Pile({Clay(12.0)});
    fixtures::MakeGroup(p, "1.00", "2.40", "2.40", 9);
    const Ec7Verification v = Verify(s, {p});
    const Ec7LengthCheck& l = At(v, "6");
    EXPECT_DEC(l.projects[0].Rs, "161.74");
    EXPECT_DEC(l.compression.Rck.value(), "226.96");
    EXPECT_DEC(l.compression.Rbk, "111.43");
    EXPECT_DEC(l.compression.Rsk, "115.53");
    EXPECT_DEC(l.compression.Rcd, "206.33");
    EXPECT_DEC(*l.compression.utilisation, "0.727");
    EXPECT_DEC(l.tension.Rstk, "69.00");
    EXPECT_DEC(l.tension.Rtd, "60.00");
    EXPECT_EQ(l.tension.satisfied, true);
    EXPECT_DEC(*l.tension.utilisation, "1.000");
    EXPECT_TRUE(l.satisfied);
}

// Peat 0–3.00 m (γ = 12) with negative friction over sand (γ = 18); Fc,d = 250.00, no tensile
// load. The interpolation level of q and t lies below the negative-friction layers:
//   hz = 0.65·3.00·12/18 = 1.30, RzHz = 3.00 − 1.30 = 1.70 (and a level at 1.70 + 5 = 6.70)
// Lc = 8.00 (Z = 8.50): qr = 2000·(8.50 − 1.70)/10 = 1360.00, Np = 1360.00·0.16 = 217.60
//   tr = 40·(zm − 1.70)/5 up to 40, none in the peat; slices (zm, h → Ns,i = tr·1.60·h):
//   3.50 (3.25, 0.5) 12.40 → 9.92; 4.50 (4.0, 1) 18.40 → 29.44; 5.50 (5.0, 1) 26.40 → 42.24;
//   6.50 (6.0, 1) 34.40 → 55.04; 6.70 (6.6, 0.2) 39.20 → 12.544 ≈ 12.54; 7.50 (7.1, 0.8)
//   40 → 51.20; 8.50: 40 → 64.00; Ns = 264.38; Nsw (Sw 0.6): 5.95 + 17.66 + 25.34 + 33.02 +
//   7.53 + 30.72 + 38.40 = 158.62; Tn,k = 32.00 (ec7_resistances_test.cpp)
//   Rb,k = 217.60/1.40 = 155.428… ≈ 155.43; Rs,k = 264.38/1.40 = 188.842… ≈ 188.84
//   Rc,d = 155.43/1.10 + 188.84/1.10 = 141.30 + 171.672… ≈ 141.30 + 171.67 = 312.97
//   γG·Tn,k = 1.35·32.00 = 43.20
//   as an action:      Fc,d = 250.00 + 43.20 = 293.20 ≤ 312.97; 293.20/312.97 = 0.93683… ↑ 0.937
//   in the resistance: Rc,d = 312.97 − 43.20 = 269.77 ≥ 250.00; 250.00/269.77 = 0.92671… ↑ 0.927
//   Rt,d = (158.62/1.40 = 113.30)/1.15 = 98.521… ≈ 98.52
// Lc = 7.00: Np = 2000·5.80/10·0.16 = 185.60, Ns = 264.38 − 64.00 = 200.38; Rb,k = 132.571…
//   ≈ 132.57, Rs,k = 143.128… ≈ 143.13; Rc,d = 120.518… + 130.118… ≈ 120.52 + 130.12 = 250.64:
//   293.20 > 250.64, and 250.64 − 43.20 = 207.44 < 250.00: both settings fail it.
TEST(Ec7Verification, DragAsAnActionOrInTheResistanceDecidesAlike) {
    Project p = Pile({Peat(3.0), Sand(14.0, 2000)});
    p.negativeFriction = 1;
    p.negativeFrictionNo = "1";
    Ec7Settings s = On();
    s.designCompression = 250.00_d;

    const Ec7Verification action = Verify(s, {p});
    EXPECT_EQ(Codes(action), std::vector<Ec7WarningCode>{Ec7WarningCode::TensionLoadMissing});
    const Ec7CompressionCheck& a = At(action, "8").compression;
    EXPECT_DEC(a.RbCal, "217.60");
    EXPECT_DEC(a.RsCal, "264.38");
    EXPECT_DEC(a.Rbk, "155.43");
    EXPECT_DEC(a.Rsk, "188.84");
    EXPECT_DEC(a.Rcd, "312.97");
    EXPECT_DEC(a.Tnk, "32.00");
    EXPECT_DEC(a.dragD, "43.20");
    EXPECT_DEC(a.RcdNet, "312.97");
    EXPECT_DEC(*a.Fcd, "293.20");
    EXPECT_DEC(*a.utilisation, "0.937");
    EXPECT_DEC(At(action, "8").tension.Rtd, "98.52");
    EXPECT_FALSE(At(action, "8").tension.satisfied.has_value());
    EXPECT_TRUE(At(action, "8").satisfied);  // the one check with a load
    EXPECT_DEC(At(action, "7").compression.Rcd, "250.64");
    EXPECT_EQ(ShortestLc(action), "8");

    s.drag = Ec7Drag::InResistance;
    const Ec7Verification resistance = Verify(s, {p});
    const Ec7CompressionCheck& r = At(resistance, "8").compression;
    EXPECT_DEC(r.Rcd, "312.97");
    EXPECT_DEC(r.RcdNet, "269.77");
    EXPECT_DEC(*r.Fcd, "250.00");
    EXPECT_DEC(*r.utilisation, "0.927");
    EXPECT_DEC(At(resistance, "7").compression.RcdNet, "207.44");
    EXPECT_EQ(ShortestLc(resistance), "8");
    for (std::size_t i = 0; i < action.lengths.size(); ++i)
        EXPECT_EQ(action.lengths[i].satisfied, resistance.lengths[i].satisfied);
}

// Sand with γRd = 1.20 and the loads as characteristic values: Gk = 50, Qk = 20, Qt,k = 80.
//   Fc,d = 1.35·50 + 1.50·20 = 67.50 + 30.00 = 97.50; Ft,d = 1.50·80 = 120.00
// Lc = 8.00: Rs,t,k = 226.56/(1.40·1.20) = 134.857… ≈ 134.86; Rt,d = 134.86/1.15 = 117.269…
//   ≈ 117.27 < 120.00, 120.00/117.27 = 1.0232… ↑ 1.024
//   Rb,k = 272.00/1.68 = 161.904… ≈ 161.90; Rs,k = 377.60/1.68 = 224.761… ≈ 224.76;
//   Rc,d = 147.181… + 204.327… ≈ 147.18 + 204.33 = 351.51 ≥ 97.50
// Lc = 9.00: Np = 2000·0.95·0.16 = 304.00, Ns = 377.60 + 64.00 = 441.60, Nsw = 226.56 + 38.40
//   = 264.96; Rc,k = 745.60/1.40 = 532.571… ≈ 532.57 (before γRd)
//   Rb,k = 304.00/1.68 = 180.952… ≈ 180.95; Rs,k = 441.60/1.68 = 262.857… ≈ 262.86
//   Rc,d = 164.50 + 238.963… ≈ 164.50 + 238.96 = 403.46; 97.50/403.46 = 0.24166… ↑ 0.242
//   Rt,k = 264.96/1.40 = 189.257… ≈ 189.26 (before γRd); Rs,t,k = 264.96/1.68 = 157.714… ≈
//   157.71; Rt,d = 157.71/1.15 = 137.139… ≈ 137.14; 120.00/137.14 = 0.875018… ↑ 0.876
TEST(Ec7Verification, TensionGovernsWithCharacteristicLoadsAndAModelFactor) {
    Ec7Settings s = On();
    s.gammaRd = {1.20_d, true};
    s.loads = Ec7Loads::Characteristic;
    s.permanentCompression = 50_d;
    s.variableCompression = 20_d;
    s.variableTension = 80_d;
    const Ec7Verification v = Verify(s, {Pile({Sand(12.0, 2000)})});
    EXPECT_TRUE(v.warnings.empty());
    EXPECT_EQ(v.factors.gammaRd.source, "wartość użytkownika");
    EXPECT_DEC(*v.actions.permanentCompression, "67.50");
    EXPECT_DEC(*v.actions.variableCompression, "30.00");
    EXPECT_DEC(*v.actions.compression, "97.50");
    EXPECT_FALSE(v.actions.permanentTension.has_value());
    EXPECT_DEC(*v.actions.tension, "120.00");

    const Ec7LengthCheck& l8 = At(v, "8");
    EXPECT_DEC(l8.tension.Rstk, "134.86");
    EXPECT_DEC(l8.tension.Rtd, "117.27");
    EXPECT_EQ(l8.tension.satisfied, false);
    EXPECT_DEC(*l8.tension.utilisation, "1.024");
    EXPECT_DEC(l8.compression.Rcd, "351.51");
    EXPECT_EQ(l8.compression.satisfied, true);
    EXPECT_FALSE(l8.satisfied);

    const Ec7LengthCheck& l9 = At(v, "9");
    EXPECT_DEC(l9.compression.Rck.value(), "532.57");
    EXPECT_DEC(l9.compression.Rbk, "180.95");
    EXPECT_DEC(l9.compression.Rsk, "262.86");
    EXPECT_DEC(l9.compression.Rcd, "403.46");
    EXPECT_DEC(*l9.compression.utilisation, "0.242");
    EXPECT_DEC(l9.tension.Rtk.value(), "189.26");
    EXPECT_DEC(l9.tension.Rstk, "157.71");
    EXPECT_DEC(l9.tension.Rtd, "137.14");
    EXPECT_DEC(*l9.tension.utilisation, "0.876");
    EXPECT_EQ(ShortestLc(v), "9");
}

// Sand, n = 10 on a stiff structure: ξ3 = 1.25/1.1 = 1.136…, ξ4 = 1.08/1.1 = 0.98… → 1.00.
// Lc = 8.00: Rc,k = min(649.60·1.1/1.25; 649.60/1.00) = min(571.648 ≈ 571.65; 649.60) = 571.65
//   Rb,k = 272.00·1.1/1.25 = 239.36; Rs,k = 377.60·1.1/1.25 = 332.288 ≈ 332.29
//   Rc,d = 239.36/1.10 + 332.29/1.10 = 217.60 + 302.081… ≈ 217.60 + 302.08 = 519.68
//   Rt,k = min(226.56·1.1/1.25; 226.56) = min(199.3728 ≈ 199.37; 226.56) = 199.37 = Rs,t,k;
//   Rt,d = 199.37/1.15 = 173.365… ≈ 173.37
TEST(Ec7Verification, TenProfilesOnAStiffStructure) {
    Ec7Settings s = On();
    s.profileCount = 10;
    s.stiffStructure = true;
    const Ec7Verification v = Verify(s, {Pile({Sand(12.0, 2000)})});
    EXPECT_FALSE(v.factors.xi3.atOne);
    EXPECT_TRUE(v.factors.xi4.atOne);
    const Ec7LengthCheck& l = At(v, "8");
    EXPECT_DEC(l.compression.Rck.byMean, "571.65");
    EXPECT_DEC(l.compression.Rck.byMin, "649.60");
    EXPECT_DEC(l.compression.Rbk, "239.36");
    EXPECT_DEC(l.compression.Rsk, "332.29");
    EXPECT_DEC(l.compression.Rcd, "519.68");
    EXPECT_DEC(l.tension.Rtk.byMean, "199.37");
    EXPECT_DEC(l.tension.Rtk.byMin, "226.56");
    EXPECT_DEC(l.tension.Rstk, "199.37");
    EXPECT_DEC(l.tension.Rtd, "173.37");
    // Without loads nothing is satisfied, and both loads are named as missing.
    EXPECT_FALSE(l.satisfied);
    EXPECT_FALSE(v.shortest.has_value());
    EXPECT_EQ(Codes(v), (std::vector<Ec7WarningCode>{Ec7WarningCode::CompressionLoadMissing,
                                                     Ec7WarningCode::TensionLoadMissing}));
}

// The sand pile of SinglePileInSand with ξ typed (a national annex's values), n = 1, whose
// table gives 1.40 for both. Lc = 8.00: Rb,cal = 272.00, Rs,cal = 377.60, Rc,cal = 649.60,
// Rs,t,cal = 226.56; Fc,d = 300.00, Ft,d = 100.00.
// ξ3 = 1.50, ξ4 = 1.60:
//   Rc,k = min(649.60/1.50; 649.60/1.60) = min(433.066… ≈ 433.07; 406.00) = 406.00: ξ4 governs
//   Rb,k = 272.00/1.60 = 170.00; Rs,k = 377.60/1.60 = 236.00
//   Rc,d = 170.00/1.10 + 236.00/1.10 = 154.545… + 214.545… ≈ 154.55 + 214.55 = 369.10
//   300.00/369.10 = 0.81278… ↑ 0.813
//   Rt,k = min(226.56/1.50; 226.56/1.60) = min(151.04; 141.60) = 141.60 = Rs,t,k
//   Rt,d = 141.60/1.15 = 123.130… ≈ 123.13; 100.00/123.13 = 0.81214… ↑ 0.813
// A stiff structure with ξ3 = 1.05, ξ4 = 1.32: 1.05/1.1 = 0.954… < 1.0, so ξ3 = 1.00;
// ξ4 = 1.32/1.1 = 1.20:
//   Rc,k = min(649.60/1.00; 649.60·1.1/1.32) = min(649.60; 541.333… ≈ 541.33) = 541.33
//   Rb,k = 272.00·1.1/1.32 = 226.666… ≈ 226.67; Rs,k = 377.60·1.1/1.32 = 314.666… ≈ 314.67
//   Rc,d = 226.67/1.10 + 314.67/1.10 = 206.063… + 286.063… ≈ 206.06 + 286.06 = 492.12
//   Rt,k = min(226.56; 226.56·1.1/1.32 = 188.80) = 188.80; Rt,d = 188.80/1.15 = 164.173… ≈ 164.17
TEST(Ec7Verification, TypedCorrelationFactorsReplaceTheTablesAndAreDividedForAStiffStructure) {
    Ec7Settings s = On();
    s.designCompression = 300.00_d;
    s.designTension = 100.00_d;
    s.xi3 = 1.50_d;
    s.xi4 = 1.60_d;
    const Ec7Verification typed = Verify(s, {Pile({Sand(12.0, 2000)})});
    ASSERT_TRUE(typed.ran);
    EXPECT_DEC(typed.factors.xi3.value(), "1.50");
    EXPECT_DEC(typed.factors.xi4.value(), "1.60");
    EXPECT_EQ(std::string(typed.factors.xi3.source()), "wartość użytkownika");
    EXPECT_EQ(std::string(typed.factors.xi4.source()), "wartość użytkownika");
    const Ec7LengthCheck& l = At(typed, "8");
    EXPECT_DEC(l.compression.Rck.byMean, "433.07");
    EXPECT_DEC(l.compression.Rck.byMin, "406.00");
    EXPECT_FALSE(l.compression.Rck.meanGoverns);
    EXPECT_DEC(l.compression.Rbk, "170.00");
    EXPECT_DEC(l.compression.Rsk, "236.00");
    EXPECT_DEC(l.compression.Rcd, "369.10");
    EXPECT_DEC(*l.compression.utilisation, "0.813");
    EXPECT_DEC(l.tension.Rtk.byMean, "151.04");
    EXPECT_DEC(l.tension.Rstk, "141.60");
    EXPECT_DEC(l.tension.Rtd, "123.13");
    EXPECT_DEC(*l.tension.utilisation, "0.813");
    EXPECT_TRUE(l.satisfied);

    s.stiffStructure = true;
    s.xi3 = 1.05_d;
    s.xi4 = 1.32_d;
    const Ec7Verification stiff = Verify(s, {Pile({Sand(12.0, 2000)})});
    EXPECT_TRUE(stiff.factors.xi3.atOne);
    EXPECT_TRUE(stiff.factors.xi3.byUser);
    EXPECT_FALSE(stiff.factors.xi4.atOne);
    EXPECT_DEC(stiff.factors.xi4.value(), "1.2");
    const Ec7LengthCheck& d = At(stiff, "8");
    EXPECT_DEC(d.compression.Rck.byMean, "649.60");
    EXPECT_DEC(d.compression.Rck.byMin, "541.33");
    EXPECT_DEC(d.compression.Rbk, "226.67");
    EXPECT_DEC(d.compression.Rsk, "314.67");
    EXPECT_DEC(d.compression.Rcd, "492.12");
    EXPECT_DEC(d.tension.Rstk, "188.80");
    EXPECT_DEC(d.tension.Rtd, "164.17");

    // Only ξ4 typed: ξ3 stays the table's, with its source.
    s.stiffStructure = false;
    s.xi3.reset();
    const Ec7Verification one = Verify(s, {Pile({Sand(12.0, 2000)})});
    EXPECT_DEC(one.factors.xi3.value(), "1.40");
    EXPECT_EQ(std::string(one.factors.xi3.source()), "PN-EN 1997-1, tabl. A.10");
    EXPECT_DEC(one.factors.xi4.value(), "1.32");
}

// Three boreholes of the same sand pile, q = 2000, 2500 and 1600 kPa, the third profile down to
// 10.00 m only (lengths to 9.00 m): n = 3 projects, ξ3 = 1.33, ξ4 = 1.23; Fc,d = 420.00.
// Lc = 8.00: Np = q·0.85·0.16 = 272.00, 340.00, 217.60; Ns = 377.60 in each; Nsw = 226.56
//   Rc,cal = 649.60, 717.60, 595.20: mean = 1962.40/3 = 654.1333… ≈ 654.13, min = 595.20 (3rd)
//   Rc,k = min(654.13/1.33; 595.20/1.23) = min(491.827… ≈ 491.83; 483.902… ≈ 483.90) = 483.90
//   the minimum governs: the third borehole's parts
//   Rb,k = 217.60/1.23 = 176.910… ≈ 176.91; Rs,k = 377.60/1.23 = 306.991… ≈ 306.99
//   Rc,d = 176.91/1.10 + 306.99/1.10 = 160.827… + 279.081… ≈ 160.83 + 279.08 = 439.91
//   420.00/439.91 = 0.95474… ↑ 0.955
//   Rt,k = min(226.56/1.33; 226.56/1.23) = min(170.345… ≈ 170.35; 184.195… ≈ 184.20) = 170.35
//   (the mean governs); Rt,d = 170.35/1.15 = 148.130… ≈ 148.13
// Lc = 7.00: Rc,cal = 553.60, 613.60, 505.60; mean 557.60, 557.60/1.33 ≈ 419.25, 505.60/1.23
//   ≈ 411.06; Rb,k = 192.00/1.23 ≈ 156.10, Rs,k = 313.60/1.23 ≈ 254.96; Rc,d = 141.909… +
//   231.781… ≈ 141.91 + 231.78 = 373.69 < 420.00
TEST(Ec7Verification, ThreeBoreholesGiveTheMeanAndTheMinimum) {
    Ec7Settings s = On();
    s.designCompression = 420.00_d;
    std::vector<Project> boreholes = {Pile({Sand(12.0, 2000)}), Pile({Sand(12.0, 2500)}),
                                      Pile({Sand(10.0, 1600)})};
    for (std::size_t i = 0; i < boreholes.size(); ++i)
        boreholes[i].fileTitle = "Otwór " + std::to_string(i + 1);
    const Ec7Verification v = Verify(s, boreholes);
    EXPECT_EQ(v.projects, (std::vector<std::string>{"Otwór 1", "Otwór 2", "Otwór 3"}));
    EXPECT_EQ(v.factors.n, 3);
    EXPECT_TRUE(v.factors.nFromProjects);
    ASSERT_EQ(v.lengths.size(), 9u);  // 1.00 … 9.00 m
    ASSERT_EQ(v.uncommonLengths.size(), 2u);
    EXPECT_DEC(v.uncommonLengths[0], "10");
    EXPECT_DEC(v.uncommonLengths[1], "11");
    EXPECT_EQ(Codes(v), (std::vector<Ec7WarningCode>{Ec7WarningCode::TensionLoadMissing,
                                                     Ec7WarningCode::LengthsNotCommon}));

    const Ec7LengthCheck& l = At(v, "8");
    ASSERT_EQ(l.projects.size(), 3u);
    EXPECT_DEC(l.projects[1].Rb, "340.00");
    const Ec7CompressionCheck& c = l.compression;
    EXPECT_DEC(c.Rck.calMean, "654.13");
    EXPECT_DEC(c.Rck.calMin, "595.20");
    EXPECT_EQ(c.Rck.minProject, 2u);
    EXPECT_DEC(c.Rck.byMean, "491.83");
    EXPECT_DEC(c.Rck.byMin, "483.90");
    EXPECT_FALSE(c.Rck.meanGoverns);
    EXPECT_DEC(c.RbCal, "217.60");
    EXPECT_DEC(c.RsCal, "377.60");
    EXPECT_DEC(c.Rbk, "176.91");
    EXPECT_DEC(c.Rsk, "306.99");
    EXPECT_DEC(c.Rcd, "439.91");
    EXPECT_DEC(*c.utilisation, "0.955");
    EXPECT_DEC(l.tension.Rtk.byMean, "170.35");
    EXPECT_DEC(l.tension.Rtk.byMin, "184.20");
    EXPECT_TRUE(l.tension.Rtk.meanGoverns);
    EXPECT_DEC(l.tension.Rtd, "148.13");
    EXPECT_DEC(At(v, "7").compression.Rcd, "373.69");
    EXPECT_EQ(ShortestLc(v), "8");
}

// Two projects given by their calculated resistances, n = 2: ξ3 = 1.35, ξ4 = 1.27.
// Lc = 5.00: A: Rb 100, Rs 300, Rs,t 150, Tn,k 20; B: Rb 120, Rs 250, Rs,t 160, Tn,k 25
//   Rc,cal = 400.00, 370.00: mean 385.00, min 370.00 (B)
//   Rc,k = min(385.00/1.35; 370.00/1.27) = min(285.185… ≈ 285.19; 291.338… ≈ 291.34): the mean
//   Rb,cal = (100 + 120)/2 = 110.00, Rs,cal = (300 + 250)/2 = 275.00
//   Rb,k = 110.00/1.35 = 81.481… ≈ 81.48; Rs,k = 275.00/1.35 = 203.703… ≈ 203.70
//   Rc,d = 81.48/1.10 + 203.70/1.10 = 74.072… + 185.181… ≈ 74.07 + 185.18 = 259.25
//   Tn,k = 25.00 (B, the larger), γG·Tn,k = 33.75
//   Fc,d = 225.50 + 33.75 = 259.25 = Rc,d: satisfied, 1.000; 225.51: 259.26/259.25 ↑ 1.001
//   Rt,k = min(155.00/1.35; 150.00/1.27) = min(114.814… ≈ 114.81; 118.110… ≈ 118.11) = 114.81;
//   Rt,d = 114.81/1.15 = 99.834… ≈ 99.83
//   drag of 250.00 kept in the resistance: 259.25 − 337.50 = −78.25, no utilisation
TEST(Ec7Verification, MeanOfThePartsLargestDragAndUtilisationRoundedUp) {
    const Ec7ProjectResistances a = Resistances("A", {Length("5", "100", "300", "150", "20")});
    const Ec7ProjectResistances b = Resistances(
        "B", {Length("5", "120", "250", "160", "25"), Length("6", "130", "280", "170", "25")});
    Ec7Settings s = On();
    s.designCompression = 225.50_d;
    Ec7Verification v = VerifyEc7(s, {a, b});
    ASSERT_EQ(v.lengths.size(), 1u);
    const Ec7CompressionCheck& c = v.lengths[0].compression;
    EXPECT_DEC(c.Rck.calMean, "385.00");
    EXPECT_EQ(c.Rck.minProject, 1u);
    EXPECT_DEC(c.Rck.byMean, "285.19");
    EXPECT_DEC(c.Rck.byMin, "291.34");
    EXPECT_TRUE(c.Rck.meanGoverns);
    EXPECT_DEC(c.RbCal, "110.00");
    EXPECT_DEC(c.RsCal, "275.00");
    EXPECT_DEC(c.Rbk, "81.48");
    EXPECT_DEC(c.Rsk, "203.70");
    EXPECT_DEC(c.Rcd, "259.25");
    EXPECT_DEC(c.Tnk, "25");
    EXPECT_EQ(c.dragProject, 1u);
    EXPECT_DEC(c.dragD, "33.75");
    EXPECT_DEC(*c.Fcd, "259.25");
    EXPECT_EQ(c.satisfied, true);
    EXPECT_DEC(*c.utilisation, "1.000");
    EXPECT_DEC(v.lengths[0].tension.Rtk.value(), "114.81");
    EXPECT_DEC(v.lengths[0].tension.Rtd, "99.83");
    ASSERT_EQ(v.uncommonLengths.size(), 1u);
    EXPECT_EQ(Ec7WarningText(v.warnings.back(), ','),
              "Długości pala Lc = 6,00 m nie występują we wszystkich projektach, więc ich nie "
              "zweryfikowano.");

    s.designCompression = 225.51_d;
    v = VerifyEc7(s, {a, b});
    EXPECT_EQ(v.lengths[0].compression.satisfied, false);
    EXPECT_DEC(*v.lengths[0].compression.utilisation, "1.001");

    Ec7ProjectResistances heavy = b;
    heavy.lengths[0].Tnk = 250_d;
    s.drag = Ec7Drag::InResistance;
    v = VerifyEc7(s, {a, heavy});
    EXPECT_DEC(v.lengths[0].compression.RcdNet, "-78.25");
    EXPECT_EQ(v.lengths[0].compression.satisfied, false);
    EXPECT_FALSE(v.lengths[0].compression.utilisation.has_value());
}

TEST(Ec7Verification, WarnsOfWhatTheCharacteristicRunMustNotHaveUsed) {
    Ec7ProjectResistances first = Resistances("Otwór 1", {Length("5", "100", "300", "150", "0")});
    first.materialFactors = {0.90_d, 0.80_d};
    first.mFactor = 0.9_d;
    first.negativeFrictionFactored = true;
    const Ec7ProjectResistances second =
        Resistances("Otwór 2", {Length("5", "100", "300", "150", "0")});
    Ec7Settings s;
    s.enabled = true;  // γRd = 1.0 and no note
    const Ec7Verification v = VerifyEc7(s, {first, second});
    std::vector<std::string> texts;
    for (const Ec7Warning& w : v.warnings)
        texts.push_back(Ec7WarningText(w, ','));
    EXPECT_EQ(
        texts,
        (std::vector<std::string>{
            "Współczynnik modelu γRd = 1,00 przyjęto bez uzasadnienia.",
            "Nie podano obciążenia wciskającego pal, więc warunku Fc,d ≤ Rc,d nie sprawdzono.",
            "Nie podano obciążenia wyciągającego pal, więc warunku Ft,d ≤ Rt,d nie "
            "sprawdzono.",
            "Opory charakterystyczne obliczono ze współczynnikiem materiałowym γm = 0,90; "
            "0,80 zamiast 1,0 (projekt: Otwór 1).",
            "Opory charakterystyczne obliczono ze współczynnikiem warunków pracy m = 0,90 "
            "zamiast 1,0 (projekt: Otwór 1).",
            "Tarcie negatywne obliczono ze współczynnikiem materiałowym innym niż 1,0 "
            "(projekt: Otwór 1).",
        }));
    // One project is not named; a note, even a short one, answers for γRd = 1.0.
    s.modelFactorNote = "Bez korekty.";
    const Ec7Verification one = VerifyEc7(s, {first});
    EXPECT_NE(one.warnings.front().code, Ec7WarningCode::ModelFactorWithoutNote);
    EXPECT_EQ(Ec7WarningText(one.warnings.back(), '.'),
              "Tarcie negatywne obliczono ze współczynnikiem materiałowym innym niż 1.0.");
    EXPECT_EQ(Ec7MethodLine(','),
              "Opory pala obliczono metodą PN-83/B-02482 z γm = 1,0 i m = 1,0; współczynniki "
              "częściowe, korelacyjne i modelu przyjął użytkownik.");
}

TEST(Ec7Verification, OffOrWithUnusableSettingsVerifiesNothing) {
    const Ec7ProjectResistances r = Characteristic(Pile({Sand(12.0, 2000)}));
    const Ec7Verification off = VerifyEc7(Ec7Settings{}, {r});
    EXPECT_FALSE(off.ran);
    EXPECT_TRUE(off.lengths.empty() && off.warnings.empty() && off.problems.empty());

    Ec7Settings s = On();
    s.gammaB = {0_d, true};
    s.gammaRd = {12_d, true};
    s.profileCount = 0;
    s.xi4 = 0.95_d;
    s.designCompression = -5_d;
    const Ec7Verification refused = VerifyEc7(s, {r});
    EXPECT_FALSE(refused.ran);
    EXPECT_TRUE(refused.lengths.empty());
    EXPECT_EQ(refused.problems, (std::vector<std::string>{
                                    "Współczynnik γb nie może być mniejszy od 1 (PN-EN 1997-1 nie "
                                    "przewiduje współczynnika, który zmniejsza bezpieczeństwo).",
                                    "Współczynnik γRd nie może być większy od 10.",
                                    "Liczba profili badań podłoża n musi być nie mniejsza od 1.",
                                    "Współczynnik ξ4 nie może być mniejszy od 1 (PN-EN 1997-1 nie "
                                    "przewiduje współczynnika, który zmniejsza bezpieczeństwo).",
                                    "Obciążenie Fc,d nie może być ujemne."}));
}

// The characteristic resistances come from the tables of PN-83/B-02482, which hold only for a
// length that standard grades correct: a length that satisfies both inequalities is offered
// only when every project grades it correct and, for a group, its substitute foundation
// holds. Three boreholes with strong resistances, so that only the grades decide.
TEST(Ec7Verification, OffersOnlyALengthTheStandardGradesCorrectInEveryProject) {
    Ec7Settings s = On();
    s.designCompression = 100.00_d;
    s.designTension = 10.00_d;
    const auto borehole = [](const std::string& label,
                             const std::vector<std::optional<Ec7StandardGrade>>& grades) {
        std::vector<Ec7CalculatedLength> lengths;
        const char* lc[] = {"5", "6", "7", "8"};
        for (std::size_t i = 0; i < grades.size(); ++i) {
            lengths.push_back(Length(lc[i], "900", "900", "500", "0"));
            lengths.back().standard = grades[i];
        }
        return Resistances(label, lengths);
    };
    const Ec7StandardGrade ok{LengthGrade::Correct, true};
    const Ec7StandardGrade incorrect{LengthGrade::Incorrect, true};
    const Ec7StandardGrade notRecommended{LengthGrade::NotRecommended, true};
    const Ec7StandardGrade groupFails{LengthGrade::Correct, false};
    const Ec7Verification v =
        VerifyEc7(s, {borehole("otwór 1", {incorrect, ok, ok, ok}),
                      borehole("otwór 2", {ok, notRecommended, groupFails, ok}),
                      borehole("otwór 3", {ok, ok, ok, ok})});
    ASSERT_TRUE(v.ran);
    EXPECT_TRUE(v.graded);
    using F = Ec7Shortfall;
    EXPECT_EQ(At(v, "5").shortfalls, std::vector<F>{F::IncorrectByStandard});
    EXPECT_EQ(At(v, "6").shortfalls, std::vector<F>{F::NotRecommended});
    EXPECT_EQ(At(v, "7").shortfalls, std::vector<F>{F::GroupCheck});
    EXPECT_TRUE(At(v, "8").satisfied);
    EXPECT_EQ(ShortestLc(v), "8");

    // One project's run without the normative analysis: nothing is graded, nothing offered.
    Ec7ProjectResistances ungraded = borehole("otwór 4", {std::nullopt, std::nullopt,
                                                          std::nullopt, std::nullopt});
    ungraded.graded = false;
    const Ec7Verification none = VerifyEc7(s, {borehole("otwór 1", {ok, ok, ok, ok}), ungraded});
    EXPECT_FALSE(none.graded);
    EXPECT_EQ(ShortestLc(none), "none");
    EXPECT_EQ(At(none, "8").shortfalls, std::vector<F>{F::NotGraded});

    // A loads check that fails is named after the grades.
    s.designCompression = 5000.00_d;
    const Ec7Verification weak = VerifyEc7(s, {borehole("otwór 1", {incorrect, ok, ok, ok})});
    EXPECT_EQ(At(weak, "5").shortfalls,
              (std::vector<F>{F::IncorrectByStandard, F::Compression}));
    EXPECT_EQ(ShortestLc(weak), "none");
}

// A design action is rounded as a hand calculation rounds a load: 1.50·155.55 = 233.325 is
// 233.33, not the even 233.32.
TEST(Ec7Verification, ADesignActionsHalfIsRoundedUpwards) {
    Ec7Settings s = On();
    s.loads = Ec7Loads::Characteristic;
    s.variableCompression = 155.55_d;
    const Ec7Verification v = VerifyEc7(s, {Resistances("", {Length("8", "500", "500", "300", "0")})});
    ASSERT_TRUE(v.actions.variableCompression);
    EXPECT_DEC(*v.actions.variableCompression, "233.33");
    EXPECT_DEC(*v.actions.compression, "233.33");
}
