// "Zestawienie projektów": one row per project file, each read and calculated as the program
// opens the file named on its command line, with its shortest correct length. A file that
// cannot be read or is refused is a row with its message, so a batch never stops for it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ec7_resistances.h"
#include "engine/length_choice.h"
#include "engine/project.h"
#include "files/pile_properties.h"

namespace tervana {

enum class SummaryFailure {
    None,
    Unreadable,  // the file cannot be read (missing, no permission, too large)
    Refused,     // its content, or the calculation of it, is refused
};

struct SummaryRow {
    std::string file;   // as it was given
    std::string title;  // FILE_TITLE
    int pileType = 0;
    int technology = 0;
    std::optional<double> diameter;   // D of the pile, or of the user pile's shaft [m]
    std::optional<double> headDepth;  // the pile-cap underside [m ppt]
    bool group = false;
    // Of a calculated project: what the resistance of its pile depends on apart from the soil.
    std::vector<PileProperty> pile;
    SummaryFailure failure = SummaryFailure::None;
    std::string message;  // why the row failed
    LengthChoice length;  // the shortest correct length, else the last listed one
    // Asked for the verification to PN-EN 1997-1: the project's settings of it and the
    // resistances of its characteristic run, labelled with the file's name.
    Ec7Settings ec7Settings;
    std::optional<Ec7ProjectResistances> ec7Resistances;
    bool correct() const { return failure == SummaryFailure::None && length.row.has_value(); }
    // The length the row shows: the correct one, or the last listed.
    const std::optional<OutputRow>& shown() const { return length.row ? length.row : length.last; }
};

// Reads and calculates one file over `fresh` (the state of a started program); with
// `characteristic`, also the characteristic run of the verification to PN-EN 1997-1.
SummaryRow SummarizeProjectFile(const std::filesystem::path& file, const Project& fresh,
                                char separator, bool characteristic = false);

// The same for a file's bytes already read (the browser's chosen files), named `file`.
SummaryRow SummarizeProjectBytes(const std::string& file, std::string_view bytes,
                                 const Project& fresh, char separator,
                                 bool characteristic = false);

// The files of a list as given; a folder stands for the entries directly in it whose names end
// in ".pal" (in any case), by name, whatever they are: an entry that is no readable project
// file (a broken link, a named pipe, a folder) is kept, as is a given path that is neither a
// file nor a folder, so that its row says why it cannot be read.
std::vector<std::filesystem::path> CollectProjectFiles(
    const std::vector<std::filesystem::path>& paths);

}  // namespace tervana
