// The reader of the project file (".pal"): the whole file is read into a new project built on
// the start-up or new-project state, so a damaged file never leaves a half-read project.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/project.h"

namespace tervana {

struct OpenedProject {
    Project project;
    bool imported = false;  // the file had no PROGRAM_NAME and was read as a companion file
    // "Przywróć wartości normowe parametrów" is to be shown: a layer carries an override
    // flag 1 (or, after an import, always).
    bool restoreButtonVisible = false;
    // Keys the program always writes that the file lacked (a file cut short): their items
    // kept the values of `fresh`. Empty for an imported companion file.
    std::vector<std::string> missingKeys;
    // The file was UTF-8 (saved so by an editor) and was read as such; the program writes
    // it back in Windows-1250, which the user is told.
    bool readAsUtf8 = false;
    // The SHA-256 of the bytes read (set by OpenProjectFile): what the file held when it was
    // opened, so that a save can tell that another program changed it since.
    std::string fileDigest;
};

// Reads the bytes of a project file over `fresh`: the state of a started program (the file
// named on the command line) or the state after the new-project reset (the open dialog). Its
// blank layer is dropped and the layers of the file are appended with the default material
// factor of `fresh`. A file whose PROGRAM_NAME is empty or missing is read by the companion-
// file import instead. Numbers are read with either decimal separator and shown in the fields
// with two decimals and `separator`. Result rows are never read.
// Throws FileError (naming the key and the value) for a value that is no number, a _USER flag
// that is no integer, a layer count beyond kMaxLayers or a file beyond the size limits.
OpenedProject ReadProject(std::string_view bytes, const Project& fresh, char separator);

}  // namespace tervana
