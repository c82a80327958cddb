#include "files/project_summary.h"

#include <algorithm>
#include <system_error>

#include "engine/calculation.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/project_reader.h"

namespace tervana {

namespace {

std::optional<double> NumberOf(const std::string& text, char separator) {
    try {
        return FieldToNumber(text, separator);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

std::string Joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& m : messages)
        text += (text.empty() ? "" : " ") + m;
    return text;
}

// The pile as the file gives it; a calculation that ran replaces the sizes by its own.
void DescribePile(const Project& p, char separator, SummaryRow& row) {
    row.title = p.fileTitle;
    row.pileType = p.pileType;
    row.technology = p.pileTechnology;
    row.group = p.pileGroup == 1;
    row.diameter = NumberOf(p.pileType == kUserPileType ? p.userPile.diameter : p.pileDiameter, separator);
    row.headDepth = NumberOf(p.pileHeadZ, separator);
}

}  // namespace

SummaryRow SummarizeProjectFile(const std::filesystem::path& file, const Project& fresh,
                                char separator, bool characteristic) {
    std::string bytes;
    try {
        bytes = ReadFileBytes(file);
    } catch (const FileError& e) {
        SummaryRow row;
        row.file = file.string();
        row.failure = SummaryFailure::Unreadable;
        row.message = e.what();
        return row;
    }
    return SummarizeProjectBytes(file.string(), bytes, fresh, separator, characteristic);
}

SummaryRow SummarizeProjectBytes(const std::string& file, std::string_view bytes,
                                 const Project& fresh, char separator, bool characteristic) {
    SummaryRow row;
    row.file = file;
    Project project;
    try {
        OpenedProject opened = ReadProject(bytes, fresh, separator);
        // NOTE: a file cut short opens with defaults in place of what it lost; summarized,
        // it read as a project with missing data rather than as the damaged file it is.
        if (!opened.missingKeys.empty()) {
            row.failure = SummaryFailure::Refused;
            row.message = DamagedFileMessage(row.file, opened.missingKeys);
            return row;
        }
        project = std::move(opened.project);
    } catch (const FileError& e) {
        row.failure = SummaryFailure::Refused;
        row.message = OpenFailedMessage(row.file, e);
        return row;
    }
    DescribePile(project, separator, row);
    CalculationOutcome outcome;
    try {
        outcome = Calculate(project, separator);
    } catch (const ConversionError& e) {
        outcome.messages = {e.what()};
    }
    if (!outcome.ran) {
        row.failure = SummaryFailure::Refused;
        row.message = Joined(outcome.messages);
        return row;
    }
    row.diameter = outcome.result.context.srednica;
    row.headDepth = outcome.result.context.head_depth;
    row.pile = PilePropertiesOf(project, outcome.result.context, separator);
    row.length = ShortestCorrectLength(outcome.result, {}, separator);
    // With no length listed, the project's own range says why (a required capacity no length
    // reaches), not merely that the range is empty.
    if (!row.length.last)
        row.length.verdict =
            NoListedLengthMessage(project, outcome.result, separator).value_or(row.length.verdict);
    if (characteristic) {
        row.ec7Settings = project.ec7;
        row.ec7Resistances =
            CalculatedResistances(project, RunCharacteristicCalculation(project, separator));
        GradeByStandard(*row.ec7Resistances, outcome.result);
        row.ec7Resistances->label = std::filesystem::path(file).filename().string();
    }
    return row;
}

namespace {

// ".pal" in any case of its letters, as a disk of a Windows machine gives the names.
bool HasProjectExtension(const std::filesystem::path& p) {
    const std::string e = p.extension().string();
    return e.size() == 4 && e[0] == '.' && (e[1] | 0x20) == 'p' && (e[2] | 0x20) == 'a' &&
           (e[3] | 0x20) == 'l';
}

}  // namespace

std::vector<std::filesystem::path> CollectProjectFiles(
    const std::vector<std::filesystem::path>& paths) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& path : paths) {
        std::error_code ec;
        if (!std::filesystem::is_directory(path, ec)) {
            files.push_back(path);
            continue;
        }
        std::filesystem::directory_iterator it(path, ec);
        if (ec) {  // a folder that cannot be listed is a row that says so
            files.push_back(path);
            continue;
        }
        // NOTE: only regular files were taken, so a broken link, a named pipe or a loop of
        // links named ".pal" was left out without a word; every entry so named is a row now,
        // and the reading says what it is.
        std::vector<std::filesystem::path> inFolder;
        for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
            if (ec)
                break;
            if (HasProjectExtension(it->path()))
                inFolder.push_back(it->path());
        }
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

}  // namespace tervana
