// `tervana-cli variants`: "Dobór pala" for one project. Each pile of the chosen types,
// technologies and sizes is one ordinary calculation of the project with that pile; the table
// lists each with its shortest correct length, the capacities there and the concrete it takes,
// least concrete first.
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/command_project.h"
#include "cli/commands.h"
#include "reports/json/json_output.h"
#include "cli/output_files.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "engine/pile_variants.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "reports/tables/variants_table.h"

namespace tervana::cli {

namespace {

struct VariantsArguments {
    std::string file;
    std::vector<int> types;
    std::vector<int> technologies;
    std::string diameters;
    bool expanded = false;
    std::optional<double> baseRatio;
    std::optional<double> nt, nw;
    bool json = false;
    std::string csv;
    char separator = '.';
};

std::vector<int> CodeList(const ParsedArgument& a) {
    const std::string& text = a.value;
    std::vector<int> codes;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        if (item.empty() || item.size() > 2 ||
            item.find_first_not_of("0123456789") != std::string::npos)
            throw ArgumentError("Błędna wartość opcji " + a.option + ": " + text +
                                " (kody oddzielone przecinkami).");
        codes.push_back(std::stoi(item));
        start = end + 1;
    }
    return codes;
}

// A required capacity as the window's field takes it: a number of kN, not below zero.
double CapacityOption(const ParsedArgument& a) {
    const double v = NumberOption(a);
    // NOTE: "--nt -5" was taken, which the window's field, that takes no minus sign, never
    // lets the user type.
    if (v < 0)
        throw ArgumentError("Błędna wartość opcji " + a.option + ": " + a.value +
                            " (wymagana nośność nie może być ujemna).");
    return v;
}

VariantsArguments ParseVariantsArguments(const std::vector<std::string>& args) {
    VariantsArguments a;
    for (const ParsedArgument& p : ReadArguments(CommandEntryOf("variants"), args)) {
        const std::string& s = p.option;
        if (s.empty()) {
            if (!a.file.empty())
                throw ArgumentError("Nieznany argument: " + p.value);
            a.file = p.value;
        } else if (s == "--types") {
            a.types = CodeList(p);
        } else if (s == "--technologies") {
            a.technologies = CodeList(p);
        } else if (s == "--diameters") {
            a.diameters = p.value;
        } else if (s == "--expanded") {
            a.expanded = true;
        } else if (s == "--base-ratio") {
            a.baseRatio = NumberOption(p);
        } else if (s == "--nt") {
            a.nt = CapacityOption(p);
        } else if (s == "--nw") {
            a.nw = CapacityOption(p);
        } else if (s == "--json") {
            a.json = true;
        } else if (s == "--csv") {
            a.csv = p.value;
        } else if (s == "--decimal-separator") {
            a.separator = DecimalSeparatorOption(p);
        } else {
            throw ArgumentError("Nieznany argument: " + s);
        }
    }
    if (a.file.empty())
        throw ArgumentError("Podaj plik projektu (.pal).");
    if (a.diameters.empty())
        throw ArgumentError("Podaj średnice lub szerokości boku pali (--diameters).");
    if (a.baseRatio && !a.expanded)
        throw ArgumentError("Opcja --base-ratio dotyczy pali z poszerzoną podstawą (--expanded).");
    // NOTE: the ratio is taken to two decimals, so 1.001 passed a check made before the
    // rounding and became 1.00, a base no wider than the shaft; it is checked as it is used.
    if (a.baseRatio && !(RoundedBaseRatio(*a.baseRatio) > 1_d))
        throw ArgumentError("Podstawa poszerzona musi być większa od trzonu (--base-ratio > 1).");
    return a;
}

std::vector<int> AllVariantTypes() {
    std::vector<int> types;
    for (const PileKind& k : VariantPileKinds())
        if (types.empty() || types.back() != k.pileType)
            types.push_back(k.pileType);
    return types;
}

void WriteVariantsJson(std::ostream& out, const std::vector<VariantResult>& results) {
    out << "[";
    bool first = true;
    for (const VariantResult& r : results) {
        const PileVariant& v = r.variant;
        out << (first ? "\n" : ",\n") << "{\"pile_type\":" << v.kind.pileType
            << ",\"pile_type_name\":" << JsonString(PileTypeEntry(v.kind.pileType))
            << ",\"technology\":" << v.kind.technology
            << ",\"technology_name\":" << JsonString(TechnologyName(v.kind.technology))
            << ",\"D\":" << JsonNumber(v.size.ToDouble())
            << ",\"Db\":" << (v.baseSize ? JsonNumber(v.baseSize->ToDouble()) : "null");
        WriteLengthJson(out, r.length.row);
        const auto volume = [](const std::optional<Decimal>& d) {
            return d ? JsonNumber(d->ToDouble()) : std::string("null");
        };
        out << ",\"volume\":" << volume(r.volume) << ",\"group_volume\":" << volume(r.groupVolume);
        if (r.ec7) {  // the project's verification to PN-EN 1997-1 is on
            out << ",\"ec7_Lc\":" << volume(r.ec7Length);
            out << ",\"ec7_blank\":"
                << (r.ec7Blank.empty() ? std::string("null") : JsonString(r.ec7Blank));
        }
        out << ",\"remark\":" << JsonString(VariantRemark(r)) << "}";
        first = false;
    }
    out << (first ? "]\n" : "\n]\n");
}

}  // namespace

int RunVariantsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    VariantsArguments a;
    VariantChoice choice;
    try {
        a = ParseVariantsArguments(args);
        choice.kinds = KindsOf(a.types.empty() ? AllVariantTypes() : a.types, a.technologies);
        // Sizes with a decimal comma are listed with ";".
        choice.sizes =
            ParseSizeList(a.diameters, a.diameters.find(';') != std::string::npos ? ';' : ',');
    } catch (const std::invalid_argument& e) {
        err << e.what() << '\n' << RefusalUsage(CommandEntryOf("variants"));
        return kExitRefused;
    }
    if (!a.csv.empty())
        if (int rc = CheckOutputIdentity({a.file}, {a.csv}, err))
            return rc;
    StartupState startup = ReadStartupState(a.separator, err);
    OpenedProject opened;
    if (int status = OpenForCommand(a.file, startup.project, a.separator, opened, err);
        status != kExitOk)
        return status;
    const Project& project = opened.project;
    CapacityRequirement requirement;
    try {
        requirement =
            a.nt || a.nw ? CapacityRequirement{a.nt, a.nw} : RequirementOf(project, a.separator);
    } catch (const ConversionError& e) {
        err << e.what() << '\n';
        return kExitRefused;
    }
    choice.expandedBase = a.expanded;
    choice.baseRatio =
        a.baseRatio ? RoundedBaseRatio(*a.baseRatio) : BaseRatioOf(project, a.separator);
    const VariantSet set = GenerateVariants(choice, a.separator);
    for (const std::string& line : set.skipped)
        err << line << '\n';
    if (set.variants.empty()) {
        err << "Żaden z podanych wymiarów nie pasuje do wybranych rodzajów pali.\n";
        return kExitRefused;
    }
    std::vector<VariantResult> results;
    results.reserve(set.variants.size());
    for (const PileVariant& v : set.variants)
        results.push_back(CalculateVariant(project, v, requirement, a.separator));
    SortByVolume(results);
    const bool group = project.pileGroup == 1;
    const ReportTable table = VariantsTable(results, group, startup.precision, a.separator);
    if (a.json)
        WriteVariantsJson(out, results);
    else
        out << TableText(table);
    if (!a.csv.empty()) {
        try {
            WriteFileAtomically(a.csv, TableCsv(table, a.separator));
        } catch (const FileError& e) {
            err << e.what() << '\n';
            return kExitError;
        }
    }
    // NOTE: a batch whose every variant the calculation refused (a diameter of 11 m) ended
    // with 0 as if it had found piles; a refused variant says so, as a refused file of the
    // summary does.
    for (const VariantResult& r : results)
        if (!r.messages.empty())
            return kExitRefused;
    // The verification the project asks for, not made: said once (it is the project's
    // settings, the same for every variant), and not a success.
    for (const VariantResult& r : results)
        if (r.ec7NotMade) {
            err << r.ec7Blank << '\n';
            return kExitRefused;
        }
    return kExitOk;
}

}  // namespace tervana::cli
