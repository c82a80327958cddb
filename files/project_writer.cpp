#include "files/project_writer.h"

#include "engine/numbers.h"
#include "engine/program_info.h"
#include "engine/soil_catalogue.h"
#include "files/file_error.h"
#include "files/project_ec7_section.h"
#include "files/project_keys.h"

namespace tervana {

namespace {

using namespace pal;

// Two decimals with a point, from a value.
std::string fileNumber(double value, char separator) {
    return ToFileDecimal(FormatNumber(2, value, separator));
}

// Two decimals with a point, from the text of a number field; empty stays empty.
std::string fileNumber(const std::string& fieldText, char separator) {
    if (fieldText.empty())
        return "";
    return fileNumber(FieldToNumber(fieldText, separator), separator);
}

std::string fileNumber(const std::optional<double>& value, char separator) {
    return value ? fileNumber(*value, separator) : "";
}

std::string option(const std::optional<int>& choice) {
    return choice ? std::to_string(*choice) : "";
}

std::string flag(bool checked) {
    return checked ? "1" : "0";
}

// PILE_CROSS_SECTION: none for no type and for the user's pile, 1 for the precast square
// pile, 2 for the round ones.
std::string crossSectionOf(int pileType) {
    if (pileType <= 1)
        return "";
    return pileType == 2 ? "1" : "2";
}

void writeMain(IniDocument& d, const Project& p, char sep) {
    d.Set(kMain, "PROGRAM_NAME", kFileProgramName);
    d.Set(kMain, "PROGRAM_VERSION", kProgramVersion);
    d.Set(kMain, "FILE_TITLE", p.fileTitle);
    d.Set(kMain, "GROUND_LEVEL", fileNumber(p.groundLevel, sep));
}

void writeLayers(IniDocument& d, const Project& p, char sep) {
    d.Set(kGround, "LAYERS_NO", std::to_string(p.layers.size()));
    // NOTE: the layer number is the row's position, which Nr always equals; the reader reads
    // LAYER1 to LAYER<LAYERS_NO>, so a gap in Nr must never reach the file.
    int n = 0;
    for (const InputRow& row : p.layers) {
        ++n;
        d.Set(kGround, LayerKey(n, "_KEY"), std::to_string(SoilFileCode(row.Nazwa.value_or(""))));
        for (const auto& k : kLayerNumberKeys)
            d.Set(kGround, LayerKey(n, k.suffix), fileNumber(row.*k.field, sep));
        for (const auto& k : kLayerFlagKeys)
            d.Set(kGround, LayerKey(n, k.suffix), option(row.*k.field));
    }
}

void writePileFirstRun(IniDocument& d, const Project& p, char sep) {
    const UserPile& u = p.userPile;
    d.Set(kPile, "PILE_TYPE", std::to_string(p.pileType));
    d.Set(kPile, "PILE_TECHNOLOGY", std::to_string(p.pileTechnology));
    d.Set(kPile, "PILE_DIAMETER", fileNumber(p.pileDiameter, sep));
    d.Set(kPile, "PILE_WITH_EXPANDED_BASE", option(p.expandedBase.withExpandedBase));
    d.Set(kPile, "PILE_EXPANDED_DIAMETER", fileNumber(p.expandedBase.baseText, sep));
    d.Set(kPile, "PILE_HEAD_Z", fileNumber(p.pileHeadZ, sep));
    d.Set(kPile, "PILE_HEAD_IN_FOUNDATION", fileNumber(p.pileHeadInFoundation, sep));
    d.Set(kPile, "PILE_CROSS_SECTION", crossSectionOf(p.pileType));
    d.Set(kPile, "PILE_USER_NAME", u.name);
    d.Set(kPile, "PILE_USER_CIRCUMFERENCE", fileNumber(u.circumference, sep));
    d.Set(kPile, "PILE_USER_BASE_AREA", fileNumber(u.baseArea, sep));
    d.Set(kPile, "PILE_USER_DIAMETER", fileNumber(u.diameter, sep));
    d.Set(kPile, "PILE_USER_CROSS_SECTION", option(u.crossSection));
    d.Set(kPile, "PILE_USER_SHAFT_VARIABLE", option(u.shaftVariable));
    d.Set(kPile, "PILE_USER_FRICTION_REDUCTION", flag(u.frictionReduction));
    d.Set(kPile, "PILE_USER_FRICTION_REDUCTION_LENGTH", fileNumber(u.frictionReductionLength, sep));
    for (std::size_t i = 0; i < u.coefficients.size(); ++i)
        d.Set(kPile, UserCoefficientKeys()[i], fileNumber(u.coefficients[i], sep));
}

void writeGroundSecondRun(IniDocument& d, const Project& p, char sep) {
    d.Set(kGround, "RECENT_SOIL_LAYER", option(p.recentSoilLayer));
    d.Set(kGround, "RECENT_SOIL_LAYER_NO", p.recentSoilLayerNo);
    d.Set(kGround, "NEGATIVE_FRICTION", option(p.negativeFriction));
    d.Set(kGround, "NEGATIVE_FRICTION_NO", p.negativeFrictionNo);
    d.Set(kGround, "GROUND_WATER", option(p.groundWater));
    d.Set(kGround, "GROUND_WATER_Z", fileNumber(p.groundWaterZ, sep));
}

void writePileSecondRun(IniDocument& d, const Project& p, char sep) {
    d.Set(kPile, "PILE_GROUP", option(p.pileGroup));
    d.Set(kPile, "PILE_GROUP_DISTANCE", fileNumber(p.pileGroupDistance, sep));
    d.Set(kPile, "PILE_GROUP_LENGTH", fileNumber(p.pileGroupLength, sep));
    d.Set(kPile, "PILE_GROUP_WIDTH", fileNumber(p.pileGroupWidth, sep));
    d.Set(kPile, "PILE_GROUP_NO", p.pileGroupNo);
    d.Set(kPile, "PILE_NO_IN_FOUNDATION", option(p.pileNoInFoundation));
    d.Set(kPile, "PILE_INTERPOLATION_LEVEL", option(p.interpolationLevel));
    d.Set(kPile, "PILE_INTERPOLATION_LEVEL_Z", fileNumber(p.interpolationLevelZ, sep));
}

void writeOptions(IniDocument& d, const Project& p, char sep) {
    d.Set(kResults, "RESULTS_SCOPE", option(p.resultsScope));
    d.Set(kResults, "RESULTS_LENGTH_RANGE_BEGIN", p.lengthRangeBegin);
    d.Set(kResults, "RESULTS_LENGTH_RANGE_END", p.lengthRangeEnd);
    d.Set(kResults, "RESULTS_MIN_NT_REQUIRED", flag(p.minNtRequired));
    d.Set(kResults, "RESULTS_MIN_NW_REQUIRED", flag(p.minNwRequired));
    d.Set(kResults, "RESULTS_MIN_NT_REQUIRED_VALUE", fileNumber(p.minNtRequiredValue, sep));
    d.Set(kResults, "RESULTS_MIN_NW_REQUIRED_VALUE", fileNumber(p.minNwRequiredValue, sep));
    d.Set(kResults, "RESULTS_LOAD_CAPACITY_ANALYSIS", flag(p.loadCapacityAnalysis));
}

void writeResultRows(IniDocument& d, const Project& p, std::span<const OutputRow> rows, char sep) {
    const bool group = p.pileGroup == 1;
    int r = 0;
    for (const OutputRow& row : rows) {
        if (!row.visible)
            continue;
        const std::string n = std::to_string(++r);
        auto put = [&](const char* name, const std::optional<double>& v) {
            d.Set(kResults, std::string("RESULTS_") + name + n, fileNumber(v.value_or(0.0), sep));
        };
        put("Z", row.Z);
        put("Lc", row.Lc);
        put("Lg", row.L);
        put("Np", row.Np);
        put("Ns", row.Ns);
        put("Tn", row.Tn);
        put("Nt", row.Nt);
        put("Nw", row.Nw);
        if (group) {
            put("Ntgr", row.Ntgr);
            put("Nwgr", row.Nwgr);
            put("NtFz", row.NtFz);
            put("NwFz", row.NwFz);
        }
    }
}

}  // namespace

IniDocument ProjectToIni(const Project& project, std::span<const OutputRow> results,
                         char separator) {
    IniDocument d;
    writeMain(d, project, separator);
    writeLayers(d, project, separator);
    writePileFirstRun(d, project, separator);
    writeGroundSecondRun(d, project, separator);
    writePileSecondRun(d, project, separator);
    writeOptions(d, project, separator);
    writeResultRows(d, project, results, separator);
    WriteEc7Section(d, project.ec7);
    return d;
}

IniBytes WriteProject(const Project& project, std::span<const OutputRow> results, char separator) {
    // NOTE: a project of more layers than the reader takes (1200 of them, added one by one in
    // the browser) was saved, and the file then could not be opened.
    if (project.layers.size() > static_cast<std::size_t>(kMaxLayers))
        throw FileError(TooManyLayersMessage(std::to_string(project.layers.size())));
    return WriteIni(ProjectToIni(project, results, separator));
}

}  // namespace tervana
