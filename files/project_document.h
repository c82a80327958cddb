// The document operations on a project file: save, open, the new-project reset, the
// modified check, the ".pal" name rule and the window caption.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"
#include "files/project_reader.h"

namespace tervana {

// The name a confirmed save dialog gives: ".pal" is appended unless the name already ends in
// exactly ".pal" (case-sensitive), so "projekt.PAL" becomes "projekt.PAL.pal".
std::string WithPalSuffix(std::string_view chosenName);

// "Tervana Molvik wersja 3.0", and with a current file " - " and its name without the folder.
std::string WindowCaption(const std::filesystem::path& currentFile = {});

// The project of the command "Nowy": one blank layer with the default material factor, every
// field empty, no option chosen, the analysis box as the setting ANALYSIS says, "Pal bez
// poszerzonej podstawy" chosen, and the user pile cleared with neither section option chosen
// and the friction-reduction box unchecked.
Project NewProjectReset(double defaultMaterialFactor, bool analysis);

struct SaveOutcome {
    // Keys whose text lost characters that Windows-1250 lacks ("?" in the file); the window
    // warns about them.
    std::vector<std::string> lossyKeys;
    // The SHA-256 of the bytes written, as OpenedProject::fileDigest.
    std::string fileDigest;
};

// The texts of the project that a file in Windows-1250 cannot hold whole: one message per
// field ("Tytuł obliczeń", "Nazwa pala użytkownika"), naming the characters and what the file
// will hold in their place. Empty when every text fits.
std::vector<std::string> LostCharacterMessages(const Project& project);

// Writes the project file atomically: the old file stays as it was when anything fails.
// Throws FileError naming the file, or ConversionError for a number field that is no number
// (nothing is written then).
SaveOutcome SaveProjectFile(const std::filesystem::path& path, const Project& project,
                            std::span<const OutputRow> results, char separator);

// Reads a project file (or a companion file without PROGRAM_NAME) into a new project built on
// `fresh` (see ReadProject). Throws FileError whose message names the file and, for a bad
// value, the key and the value; the caller then keeps its project and its file name.
OpenedProject OpenProjectFile(const std::filesystem::path& path, const Project& fresh,
                              char separator);

// The file no longer holds the bytes of `knownDigest` (what it held when it was opened or
// saved last): another program or a colleague changed it. A file that is gone holds nothing a
// save would destroy and counts as unchanged; one that is there but cannot be read counts as
// changed.
bool ChangedOnDisk(const std::filesystem::path& path, const std::string& knownDigest);

// The modified check in memory: the file the project would be saved as now is compared, key
// by key, with `savedBytes` (the current project file). A key is unchanged when its value
// equals the value stored under the same section and key, or the value the saved file gives
// the item when it is opened over `openedOver` (the project the current one was built on:
// the start-up project, or the project of "Nowy"): an empty flag that opens as 0 and the 0
// written back mean the same. Keys only the saved file holds, such as result rows, do not
// count. A project that cannot be written (a number field that is no number) counts as
// modified.
bool IsModified(const Project& project, std::span<const OutputRow> results,
                std::string_view savedBytes, const Project& openedOver, char separator);

// The modified check of a project never saved: true as soon as any input differs from the
// project of "Nowy" (as start-up or the reset leaves it, with the project's default material
// factor and the analysis setting given). Results alone come only from entered inputs.
bool DiffersFromNewProject(const Project& project, std::span<const OutputRow> results,
                           bool analysis, char separator);

// The inputs `now` are those of `ofRun` (the inputs of the last calculation) by what they mean,
// as the modified check compares a project with its file: false as soon as an input differs,
// or a field of `now` holds a text that is no number.
bool SameInputs(const Project& now, const Project& ofRun, char separator);

// The modified check on the current file: nullopt without a current file name (the flag keeps
// its value); a file that cannot be read compares as an empty one.
std::optional<bool> CheckModified(const std::filesystem::path& currentFile, const Project& project,
                                  std::span<const OutputRow> results, const Project& openedOver,
                                  char separator);

}  // namespace tervana
