#include <gtest/gtest.h>

#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/soil_catalogue.h"

using namespace tervana;

namespace {

struct ResistanceCase {
    const char* soil;
    double idil;
    double q, t, tn;  // after round2, as the grid stores them
};

}  // namespace

TEST(NormativeResistances, FollowTheStandardsTables) {
    const ResistanceCase cases[] = {
        {"Piasek średni", 0.50, 2875, 60.5, 60.5},  // 47 + 0.17·27/0.34
        {"Piasek średni", 0.33, 2150, 47, 47},      // both pieces meet at the limit
        {"Piasek średni", 1.00, 5850, 132, 132},
        {"Żwir", 0.80, 6143.94, 131.67, 131.67},  // 5100 + 0.13·2650/0.33
        {"Piasek drobny", 0.25, 1280.77, 25.46, 25.46},
        // Below ID 0.20 the soil bears nothing, but it settles and drags as the other
        // non-bearing soils do.
        {"Piasek pylasty", 0.10, 0, 0, 10},
        {"Piasek pylasty", 0.19, 0, 0, 10},
        {"Piasek drobny", 0.20, 1050, 22, 22},
        {"Piasek pylasty", 1.20, 0, 0, 10},  // above ID 1.00 only tn
        {"Glina", 0.25, 1400, 40.5, 40.5},
        {"Glina", -0.10, 2750, 95, 95},
        {"Glina", 0.00, 1950, 50, 50},
        {"Glina", 0.60, 690, 24.2, 24.2},
        {"Glina", 0.75, 450, 14, 14},
        {"Glina", 0.80, 0, 0, 10},  // soft: non-bearing, dragging
        {"Glina", 1.00, 0, 0, 10},
        {"Pospółka gliniasta", 0.50, 1650, 67, 67},
        {"Ił", 0.10, 1720, 45, 45},
        {"Pył", -0.5, 1850, 65, 65},
        {"Namuł", 0.20, 0, 10.8, 10},
        {"Namuł", -0.10, 0, 48, 10},
        {"Namuł", 0.50, 0, 0, 10},
        {"Torf", 0.30, 0, 0, 10},
        {"Torf", -1.0, 0, 0, 10},
        {"Humus", 0.90, 0, 0, 10},
        {"", 0.50, 0, 0, 10},
    };
    for (const ResistanceCase& c : cases) {
        SCOPED_TRACE(std::string(c.soil) + " " + std::to_string(c.idil));
        const int kod = SoilClassCode(c.soil);
        EXPECT_EQ(round2(NormativeQ(kod, c.idil)), c.q);
        EXPECT_EQ(round2(NormativeT(kod, c.idil)), c.t);
        EXPECT_EQ(round2(NormativeTn(kod, c.idil)), c.tn);
    }
}

// An ID of exactly 0.20 lies in the class above the limit, so the soil gets the table value
// rather than 0.
TEST(NormativeResistances, TypedLimitOfIdCountsAsAboveIt) {
    EXPECT_EQ(round2(NormativeQ(2, 0.20)), 1450);
    EXPECT_EQ(round2(NormativeT(2, 0.20)), 34);
    EXPECT_EQ(round2(NormativeQ(2, 0.1999)), 0);
}

// t of "Namuł" = 18 − IL·18/0.5 lands on a half of a hundredth for these IL: 17.955, 17.865
// and 15.975, rounded with halves to even as a hand calculation does.
TEST(NormativeResistances, NamulShaftResistanceRoundsItsExactHalves) {
    const struct { double il, t; } cases[] = {{0.00125, 17.96}, {0.00375, 17.86}, {0.05625, 15.98}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.il);
        EXPECT_EQ(round2(NormativeT(SoilClassCode("Namuł"), c.il)), c.t);
    }
}

TEST(NormativeUnitWeights, ChooseTheClassOfIdOrIl) {
    struct Case {
        const char* soil;
        double idil;
        double gamma, submerged;
    };
    const Case cases[] = {
        {"Piasek drobny", 0.32, 17.0, 8.5},
        {"Piasek drobny", 0.33, 17.5, 9.0},  // a typed 0.33 lies in the class above
        {"Piasek drobny", 0.66, 17.5, 9.0},
        {"Piasek drobny", 0.67, 18.5, 10.0},
        {"Pospółka", 0.50, 19.0, 10.5},
        {"Piasek gruby", 0.90, 19.0, 10.5},
        {"Glina", -0.10, 22.0, 12.0},
        {"Glina", 0.00, 21.5, 11.5},
        {"Glina", 0.25, 20.5, 10.5},
        {"Glina", 0.50, 19.5, 9.5},
        {"Glina", 1.00, 19.5, 9.5},
        {"Glina zwięzła", 0.30, 20.0, 10.0},
        {"Żwir gliniasty", 0.10, 22.0, 12.0},
        {"Ił pylasty", 0.49, 18.0, 8.0},
        {"Glina pylasta zwięzła", 0.24, 20.0, 10.0},
        {"Namuł", 0.20, 17.0, 7.0},
        {"Torf", 0.90, 12.0, 2.0},
        {"Gytia", -0.3, 14.0, 4.0},
        {"Humus", 0.0, 17.0, 7.0},
        {"", 0.5, 0.0, 0.0},
        // Outside the standard's ranges the nearest class is extended.
        {"Żwir", -0.10, 18.5, 10.0},
        {"Żwir", 1.30, 20.0, 11.0},
        {"Ił", 1.40, 17.5, 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.soil) + " " + std::to_string(c.idil));
        const int code = SoilFileCode(c.soil);
        EXPECT_EQ(round1(NormativeGamma(code, c.idil)), c.gamma);
        EXPECT_EQ(round1(NormativeGammaSubmerged(code, c.idil)), c.submerged);
    }
}

// Every named soil has positive unit weights for any ID or IL a user can type, and γ' lies
// 10 below γ in the cohesive soils: a soil left out of the tables would show here.
TEST(NormativeUnitWeights, EveryNamedSoilHasPositiveWeights) {
    for (const SoilEntry& e : SoilCatalogue()) {
        for (double idil : {-0.5, 0.0, 0.2, 0.33, 0.5, 0.67, 0.9, 1.0, 1.5}) {
            SCOPED_TRACE(std::string(e.name) + " " + std::to_string(idil));
            const double g = NormativeGamma(e.fileCode, idil);
            const double gp = NormativeGammaSubmerged(e.fileCode, idil);
            EXPECT_GT(gp, 0);
            EXPECT_GT(g, gp);
            if (SoilCategoryOf(e.classCode) != SoilCategory::NonCohesive) {
                EXPECT_DOUBLE_EQ(g - gp, 10.0);
            }
        }
    }
}
