#include "files/project_document.h"

#include "engine/numbers.h"
#include "engine/program_info.h"
#include "files/cp1250.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/ini.h"
#include "files/project_ec7_section.h"
#include "files/project_writer.h"
#include "files/sha256.h"

namespace tervana {

std::string WithPalSuffix(std::string_view chosenName) {
    std::string name(chosenName);
    if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".pal") != 0)
        name += ".pal";
    return name;
}

std::string WindowCaption(const std::filesystem::path& currentFile) {
    std::string caption = std::string(kProgramTitle) + " wersja " + kProgramVersion;
    if (!currentFile.empty())
        caption += " - " + currentFile.filename().string();
    return caption;
}

Project NewProjectReset(double defaultMaterialFactor, bool analysis) {
    Project p = NewProjectAtStartup(defaultMaterialFactor, analysis);
    p.expandedBase = ExpandedBase{};
    p.userPile = UserPile{};
    // NOTE: unlike at start-up, the reset leaves both section options of the user pile
    // unchosen and the friction-reduction box unchecked.
    p.userPile.shaftVariable.reset();
    p.userPile.frictionReduction = false;
    return p;
}

std::vector<std::string> LostCharacterMessages(const Project& project) {
    std::vector<std::string> messages;
    const std::pair<const char*, const std::string*> texts[] = {
        {"Tytuł obliczeń", &project.fileTitle},
        {"Nazwa pala użytkownika", &project.userPile.name},
    };
    for (const auto& [item, text] : texts)
        if (const std::vector<std::string> lost = CharactersOutsideCp1250(*text); !lost.empty())
            messages.push_back(LostCharactersMessage(item, lost));
    return messages;
}

SaveOutcome SaveProjectFile(const std::filesystem::path& path, const Project& project,
                            std::span<const OutputRow> results, char separator) {
    IniBytes file = WriteProject(project, results, separator);
    WriteFileAtomically(path, file.bytes);
    return SaveOutcome{std::move(file.lossyKeys), Sha256Hex(file.bytes)};
}

OpenedProject OpenProjectFile(const std::filesystem::path& path, const Project& fresh,
                              char separator) {
    const std::string bytes = ReadFileBytes(path);
    try {
        OpenedProject opened = ReadProject(bytes, fresh, separator);
        opened.fileDigest = Sha256Hex(bytes);
        return opened;
    } catch (const FileError& e) {
        throw OpenFailedError(path.string(), e);
    }
}

bool ChangedOnDisk(const std::filesystem::path& path, const std::string& knownDigest) {
    std::error_code ec;
    if (knownDigest.empty() || !std::filesystem::is_regular_file(path, ec))
        return false;
    try {
        return Sha256Hex(ReadFileBytes(path)) != knownDigest;
    } catch (const FileError&) {
        return true;  // grown past the limits, or locked: not what the program left there
    }
}

bool IsModified(const Project& project, std::span<const OutputRow> results,
                std::string_view savedBytes, const Project& openedOver, char separator) {
    IniDocument saved;
    try {
        saved = ParseIni(savedBytes);
    } catch (const FileError&) {
        return true;
    }
    IniDocument current;
    try {
        // The copy goes through the code page as the file would, so a "?" written for a
        // missing character compares equal with the "?" in the saved file.
        current = ParseIni(WriteProject(project, results, separator).bytes);
    } catch (const ConversionError&) {
        return true;
    } catch (const FileError&) {
        return true;
    }
    // NOTE: what the saved file means is the project it opens to. An empty value leaves its
    // item as the project it was read over had it ("PILE_USER_SHAFT_VARIABLE=" opened over
    // the start-up project keeps the constant section, written back as 0), so comparing the
    // texts alone asked to save a file that nobody had changed.
    std::optional<IniDocument> meant;
    try {
        const OpenedProject opened = ReadProject(savedBytes, openedOver, separator);
        if (!opened.imported)
            meant = ParseIni(WriteProject(opened.project, {}, separator).bytes);
    } catch (const std::runtime_error&) {  // FileError or ConversionError: texts only
        meant.reset();
    }
    for (const IniSection& s : current.Sections())
        for (const IniEntry& e : s.entries) {
            if (saved.Get(s.name, e.key) == e.value)
                continue;
            const std::string* opened = meant ? meant->Find(s.name, e.key) : nullptr;
            if (!opened || *opened != e.value)
                return true;
        }
    // The verification's section is written only when it is not the defaults, so the keys
    // above miss a project whose verification went back to them: the saved file's section
    // that the project no longer writes is a change too.
    if (!current.SectionIndex(pal::kEc7) &&
        (meant ? meant->SectionIndex(pal::kEc7) : saved.SectionIndex(pal::kEc7)))
        return true;
    return false;
}

bool DiffersFromNewProject(const Project& project, std::span<const OutputRow> results,
                           bool analysis, char separator) {
    // NOTE: start-up chooses the constant section of the user pile, the reset leaves both
    // section options unchosen; either is a project nobody has worked on.
    for (const Project& blank : {NewProjectAtStartup(project.wsp_q_t_, analysis),
                                 NewProjectReset(project.wsp_q_t_, analysis)}) {
        const std::string bytes = WriteProject(blank, {}, separator).bytes;
        if (!IsModified(project, results, bytes, blank, separator))
            return false;
    }
    return true;
}

bool SameInputs(const Project& now, const Project& ofRun, char separator) {
    std::string bytes;
    try {
        bytes = WriteProject(ofRun, {}, separator).bytes;
    } catch (const std::runtime_error&) {  // the run's inputs are numbers; nothing to compare
        return false;
    }
    return !IsModified(now, {}, bytes, ofRun, separator);
}

std::optional<bool> CheckModified(const std::filesystem::path& currentFile, const Project& project,
                                  std::span<const OutputRow> results, const Project& openedOver,
                                  char separator) {
    if (currentFile.empty())
        return std::nullopt;
    std::string saved;
    try {
        saved = ReadFileBytes(currentFile);
    } catch (const FileError&) {
        saved.clear();
    }
    return IsModified(project, results, saved, openedOver, separator);
}

}  // namespace tervana
