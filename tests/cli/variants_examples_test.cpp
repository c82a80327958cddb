// The variants of the bundled examples: each is the calculation of the project with that pile
// and nothing else changed.
#include <gtest/gtest.h>

#include "engine/calculation.h"
#include "engine/length_verdict.h"
#include "engine/numbers.h"
#include "engine/output_table.h"
#include "engine/pile_variants.h"
#include "files/disk.h"
#include "files/project_reader.h"

using namespace tervana;

namespace {

Project Example(const std::string& name) {
    const std::string path = std::string(TERVANA_EXAMPLES_DIR) + "/" + name;
    return ReadProject(ReadFileBytes(path), NewProjectAtStartup(0.9, false), '.').project;
}

}  // namespace

// Every variant is the calculation of the project with that pile and nothing else changed: a
// separate calculation with the pile set by hand lists the same length with the same values,
// that length passes every condition, and no shorter listed length does.
TEST(CalculateVariant, ReproducesSeparateCalculationsRowByRow) {
    const struct {
        const char* example;
        CapacityRequirement requirement;
    } cases[] = {
        {"pal-prefabrykowany-40.pal", {600.0, std::nullopt}},
        {"grupa-cfa-torf.pal", {}},
        {"pal-wiercony-namul.pal", {std::nullopt, 200.0}},
    };
    for (const auto& c : cases) {
        const Project base = Example(c.example);
        VariantChoice choice;
        choice.kinds = VariantPileKinds();
        choice.sizes = {0.30_d, 0.40_d, 0.60_d};
        choice.expandedBase = true;
        const VariantSet set = GenerateVariants(choice, '.');
        std::size_t found = 0;
        for (const PileVariant& v : set.variants) {
            const VariantResult r = CalculateVariant(base, v, c.requirement, '.');
            Project q = base;
            q.pileType = v.kind.pileType;
            q.pileTechnology = v.kind.technology;
            q.pileDiameter = FormatNumber(2, v.size, '.');
            q.expandedBase.withExpandedBase = v.baseSize ? 1 : 0;
            if (v.baseSize)
                q.expandedBase.baseText = FormatNumber(2, *v.baseSize, '.');
            const CalculationOutcome separate = Calculate(q, '.');
            const std::string what = std::string(c.example) + " " + std::to_string(q.pileType) +
                                     "/" + std::to_string(q.pileTechnology) + " " + q.pileDiameter +
                                     (v.baseSize ? " Db" : "");
            ASSERT_TRUE(separate.ran) << what;
            ASSERT_TRUE(r.messages.empty()) << what;
            const auto passes = [&](const OutputRow& o) {
                return GradeOf(o) == LengthGrade::Correct &&
                       ReachesCapacity(o, c.requirement.nt, c.requirement.nw) &&
                       (!separate.result.context.group || o.Warunek3.value_or(0) == 0);
            };
            const OutputRow* first = nullptr;
            for (const OutputRow& o : separate.result.output)
                if (o.visible && passes(o) && !first)
                    first = &o;
            ASSERT_EQ(r.length.row.has_value(), first != nullptr) << what;
            if (!first) {
                EXPECT_FALSE(r.volume) << what;
                continue;
            }
            ++found;
            const OutputRow& o = *r.length.row;
            for (OptD OutputRow::*f :
                 {&OutputRow::Z, &OutputRow::Lc, &OutputRow::Nt, &OutputRow::Nw, &OutputRow::Ntgr,
                  &OutputRow::Nwgr, &OutputRow::NtFz, &OutputRow::NwFz})
                EXPECT_EQ(o.*f, first->*f) << what;
            ASSERT_TRUE(r.volume) << what;
            EXPECT_GT(*r.volume, Decimal()) << what;
            EXPECT_EQ(r.groupVolume.has_value(), r.group) << what;
            if (r.groupVolume)
                EXPECT_EQ(*r.groupVolume, *r.volume * separate.result.context.pile_count) << what;
        }
        EXPECT_GT(found, 0u) << c.example;  // the case shows lengths, not only reasons
    }
}

// A project asking for the length of a required capacity lists that length alone; its variants
// still look at every length, the requirement applied together with the verdict.
TEST(CalculateVariant, LooksAtEveryLengthOfAProjectThatAsksForACapacity) {
    Project p = Example("dlugosc-dla-nosnosci.pal");
    const CapacityRequirement required = RequirementOf(p, '.');
    ASSERT_TRUE(required.nt && required.nw);
    const VariantResult r = CalculateVariant(p, {{5, 4}, 0.80_d, std::nullopt}, required, '.');
    ASSERT_TRUE(r.length.row);
    EXPECT_GE(*r.length.row->Nt, *required.nt);
    EXPECT_GE(*r.length.row->Nw, *required.nw);

    // A refused calculation is a row with the messages.
    p.pileHeadZ.clear();
    const VariantResult refused =
        CalculateVariant(p, {{5, 4}, 0.80_d, std::nullopt}, required, '.');
    EXPECT_FALSE(refused.messages.empty());
    EXPECT_FALSE(refused.length.row);
}
