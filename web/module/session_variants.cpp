// "Dobór pala" on the session's project: the kinds to choose from with the window's defaults
// for the project, the variants calculated and listed least concrete first by the desktop's
// rules and table, and a variant taken into the project.
#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "reports/tables/variants_table.h"
#include "ui/rules/variant_form.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"
#include "web/module/table_json.h"

namespace tervana::web {

// Gives the form what it shows before any run: the kinds with the project's own ticked, the
// proposed and standard sizes, the base ratio and the required capacities.
std::string Session::VariantsPageJson() const {
    JsonWriter j;
    j.BeginObject();
    j.Bool("group", project_.pileGroup == 1);
    j.BeginArray("kinds");
    for (const PileKind& kind : VariantPileKinds()) {
        j.BeginObject();
        j.Integer("type", kind.pileType);
        j.Integer("technology", kind.technology);
        j.String("typeName", PileTypeEntry(kind.pileType));
        j.String("technologyName", kind.technology ? TechnologyName(kind.technology) : "");
        // The project's own pile is ticked, so the first run compares it with the others.
        j.Bool("ticked", kind.pileType == project_.pileType &&
                             kind.technology == project_.pileTechnology);
        j.EndObject();
    }
    j.EndArray();
    std::string sizes;
    // Each centimetre count is scaled by Decimal(cm, -2) to metres, and the four are joined with
    // "; ".
    for (int cm : {30, 40, 50, 60})
        sizes += (sizes.empty() ? "" : "; ") + FormatNumber(2, Decimal(cm, -2), separator_);
    j.String("sizes", sizes);
    std::string standard;
    for (int cm : StandardSectionSizes())
        standard += (standard.empty() ? "" : ", ") + FormatNumber(2, Decimal(cm, -2), separator_);
    j.String("standardSizes", standard);
    j.String("baseRatio", FormatNumber(2, BaseRatioOf(project_, separator_), separator_));
    // A required capacity the project gives is taken, ticked where the project ticks it.
    const bool scope = project_.resultsScope == 3;
    j.Bool("nt", scope && project_.minNtRequired);
    j.Bool("nw", scope && project_.minNwRequired);
    j.String("ntText", project_.minNtRequiredValue);
    j.String("nwText", project_.minNwRequiredValue);
    j.EndObject();
    return j.Text();
}

std::string Session::Variants(const VariantEntries& entries) {
    JsonWriter j;
    j.BeginObject();
    const VariantForm form = ReadVariantForm(entries);
    // An error in the form answers ok false before anything is calculated, so the previous
    // variants_ stay.
    if (!form.error.empty()) {
        j.Bool("ok", false);
        j.String("message", form.error);
        j.EndObject();
        return j.Text();
    }
    const VariantSet set = GenerateVariants(form.choice, separator_);
    // variants_ is replaced whole on each run and then sorted, so the indexes TakeVariant and
    // VariantsCsv use refer to the table last listed.
    variants_.clear();
    for (const PileVariant& v : set.variants)
        variants_.push_back(CalculateVariant(project_, v, form.requirement, separator_));
    SortByVolume(variants_);
    const ReportTable table = VariantsTable(variants_, project_.pileGroup == 1, precision_, separator_);
    j.Bool("ok", true);
    j.BeginArray("notes");
    for (const std::string& line : set.skipped)
        j.String({}, line);
    // When no size fits, the answer is still ok true, with the skipped notes, this line and the
    // table of no variants.
    if (set.variants.empty())
        j.String({}, "Żaden z podanych wymiarów nie pasuje do wybranych rodzajów pali.");
    j.EndArray();
    WriteTableJson(j, table);
    j.EndObject();
    return j.Text();
}

std::string Session::TakeVariant(int index) {
    JsonWriter j;
    j.BeginObject();
    // An index outside the last run's list answers ok false with no message and changes nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= variants_.size()) {
        j.Bool("ok", false);
        j.EndObject();
        return j.Text();
    }
    const VariantResult& chosen = variants_[static_cast<std::size_t>(index)];
    ApplyVariant(project_, chosen.variant, separator_);
    Edited();
    const PileVariant& v = chosen.variant;
    // The message names the kind, the technology when it is not 0, D, then Db only for a variant
    // with a base size.
    std::string pile = PileTypeEntry(v.kind.pileType);
    if (v.kind.technology != 0)
        pile += ", " + TechnologyName(v.kind.technology);
    pile += ", D = " + FormatNumber(2, v.size, separator_) + " m";
    if (v.baseSize)
        pile += ", Db = " + FormatNumber(2, *v.baseSize, separator_) + " m";
    std::string length;
    // Lc is reported, and added to the message, only when the calculated length has a row with a
    // value.
    if (chosen.length.row && chosen.length.row->Lc) {
        const std::string lc = FormatNumber(2, *chosen.length.row->Lc, separator_);
        j.String("lc", lc);
        length = ", Lc = " + lc + " m";
    }
    j.Bool("ok", true);
    j.String("message", "Przyjęto do projektu pal z „Doboru pala”: " + pile + length + ".");
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web

namespace tervana::web {

std::string Session::VariantsCsv() {
    JsonWriter j;
    j.BeginObject();
    // Without a calculated list the answer is ok false and bytesOut is not touched. Otherwise the
    // table is rebuilt from variants_ with the current precision. A project named "pal" gives "pal
    // - dobór pala.csv", and an unnamed one gives just "dobór pala.csv".
    j.Bool("ok", !variants_.empty());
    if (!variants_.empty()) {
        bytesOut = TableCsv(
            VariantsTable(variants_, project_.pileGroup == 1, precision_, separator_), separator_);
        // Beside the project and named after it, as the desktop proposes it.
        j.String("name", (fileName_.empty() ? std::string() : BaseName() + " - ") + "dobór pala.csv");
    }
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web
