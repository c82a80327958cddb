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

// One project, written key by key: each key puts its own field.
class Writer {
public:
    Writer(IniDocument& d, const Project& p, char separator) : d_(d), p_(p), sep_(separator) {}

    void main() {
        set(kProgramNameKey, kFileProgramName);
        set(kProgramVersionKey, kProgramVersion);
        text(kFileTitle);
        number(kGroundLevel);
    }

    void layers() {
        set(kLayersNo, std::to_string(p_.layers.size()));
        // NOTE: the layer number is the row's position, which Nr always equals; the reader
        // reads LAYER1 to LAYER<LAYERS_NO>, so a gap in Nr must never reach the file.
        int n = 0;
        for (const InputRow& row : p_.layers) {
            ++n;
            d_.Set(kGround, LayerKey(n, "_KEY"),
                   std::to_string(SoilFileCode(row.Nazwa.value_or(""))));
            for (const auto& k : kLayerNumberKeys)
                d_.Set(kGround, LayerKey(n, k.suffix), fileNumber(row.*k.field, sep_));
            for (const auto& k : kLayerFlagKeys)
                d_.Set(kGround, LayerKey(n, k.suffix), option(row.*k.field));
        }
    }

    void pileFirstRun() {
        code(kPileType);
        code(kPileTechnology);
        number(kPileDiameter);
        choice(kPileWithExpandedBase);
        number(kPileExpandedDiameter);
        number(kPileHeadZ);
        number(kPileHeadInFoundation);
        set(kPileCrossSection, crossSectionOf(p_.pileType));
        text(kPileUserName);
        number(kPileUserCircumference);
        number(kPileUserBaseArea);
        number(kPileUserDiameter);
        choice(kPileUserCrossSection);
        choice(kPileUserShaftVariable);
        box(kPileUserFrictionReduction);
        number(kPileUserFrictionReductionLength);
        const UserPile& u = p_.userPile;
        for (std::size_t i = 0; i < u.coefficients.size(); ++i)
            d_.Set(kPile, UserCoefficientKeys()[i], fileNumber(u.coefficients[i], sep_));
    }

    void groundSecondRun() {
        choice(kRecentSoilLayer);
        text(kRecentSoilLayerNo);
        choice(kNegativeFriction);
        text(kNegativeFrictionNo);
        choice(kGroundWater);
        number(kGroundWaterZ);
    }

    void pileSecondRun() {
        choice(kPileGroup);
        number(kPileGroupDistance);
        number(kPileGroupLength);
        number(kPileGroupWidth);
        text(kPileGroupNo);
        choice(kPileNoInFoundation);
        choice(kPileInterpolationLevel);
        number(kPileInterpolationLevelZ);
    }

    void options() {
        choice(kResultsScope);
        text(kResultsLengthRangeBegin);
        text(kResultsLengthRangeEnd);
        box(kResultsMinNtRequired);
        box(kResultsMinNwRequired);
        number(kResultsMinNtRequiredValue);
        number(kResultsMinNwRequiredValue);
        box(kResultsLoadCapacityAnalysis);
    }

private:
    void set(const KeyName& key, std::string value) {
        d_.Set(key.section, key.name, std::move(value));
    }

    // A number field: two decimals with a point; empty stays empty.
    template <class Part>
    void number(const Key<Part, std::string>& key) {
        set(key, fileNumber(FieldOf(key, p_), sep_));
    }
    // A text field written as typed (a title, a name, a count, a length of the range).
    template <class Part>
    void text(const Key<Part, std::string>& key) {
        set(key, FieldOf(key, p_));
    }
    template <class Part>
    void choice(const Key<Part, std::optional<int>>& key) {
        set(key, option(FieldOf(key, p_)));
    }
    template <class Part>
    void box(const Key<Part, bool>& key) {
        set(key, flag(FieldOf(key, p_)));
    }
    void code(const Key<Project, int>& key) { set(key, std::to_string(FieldOf(key, p_))); }

    IniDocument& d_;
    const Project& p_;
    char sep_;
};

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

// The reader refuses a file or a line beyond its limits; a project that would make one is not
// written, so that no save leaves a file the program cannot open again.
void CheckWrittenLimits(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes)
        throw FileError(FileTooLargeToWriteMessage());
    for (std::size_t begin = 0; begin < bytes.size();) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(begin, end - begin);
        if (line.size() > kMaxLineBytes)
            throw FileError(ValueTooLongToWriteMessage(line.substr(0, line.find('='))));
        begin = end + 1;
    }
}

}  // namespace

IniDocument ProjectToIni(const Project& project, std::span<const OutputRow> results,
                         char separator) {
    IniDocument d;
    Writer w(d, project, separator);
    w.main();
    w.layers();
    w.pileFirstRun();
    w.groundSecondRun();
    w.pileSecondRun();
    w.options();
    writeResultRows(d, project, results, separator);
    WriteEc7Section(d, project.ec7);
    return d;
}

IniBytes WriteProject(const Project& project, std::span<const OutputRow> results, char separator) {
    // NOTE: a project of more layers than the reader takes (1200 of them, added one by one in
    // the browser) was saved, and the file then could not be opened.
    if (project.layers.size() > static_cast<std::size_t>(kMaxLayers))
        throw FileError(TooManyLayersMessage(std::to_string(project.layers.size())));
    IniBytes file = WriteIni(ProjectToIni(project, results, separator));
    CheckWrittenLimits(file.bytes);
    return file;
}

}  // namespace tervana
