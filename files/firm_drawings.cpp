/*
 * Lists the documents of the pile menu and finds the folder that holds each drawing.
 * ChooseDrawingFolders orders the candidate folders from the user's own to the one beside the
 * program. FindDrawing takes the first of them that holds the file, and ProgramDocumentPath sends
 * only paths under "Rysunki" through that search.
 */
#include "files/firm_drawings.h"

#include <cstdlib>

namespace tervana {

namespace fs = std::filesystem;

namespace {

// Used both as the last part of each drawing folder and as the first path component that marks a
// menu path as a drawing.
constexpr std::string_view kDrawings = "Rysunki";

constexpr FirmDocument kPileDrawings[] = {
    {"Pal 25x25cm - pojedynczy", "PP25x25.pdf"},
    {"Pal 25x25cm - łączony", "PL25x25.pdf"},
    {"Pal 30x30cm - pojedynczy", "PP30x30.pdf"},
    {"Pal 30x30cm - łączony", "PL30x30.pdf"},
    {"Pal 40x40cm - pojedynczy", "PP40x40.pdf"},
    {"Pal 40x40cm - łączony", "PL40x40.pdf"},
    {"Biblioteka pali - rysunki DWG", "Pale.dwg"},
};

constexpr FirmDocument kPileDocuments[] = {
    {"Typowe zbrojenie pali", "Zbrojenie.pdf"},
    {"Specyfikacja techniczna", "Specyfikacja.doc"},
};

}  // namespace

std::span<const FirmDocument> FirmPileDrawings() {
    return kPileDrawings;
}

std::span<const FirmDocument> FirmPileDocuments() {
    return kPileDocuments;
}

std::vector<fs::path> ChooseDrawingFolders(const fs::path& programFolder, const char* xdgDataHome,
                                           const char* home, const fs::path& localShare) {
    fs::path data;
    // An XDG_DATA_HOME that is unset, empty or relative falls back to HOME: with HOME "/home/u"
    // the user folder is /home/u/.local/share/tervana/Rysunki. When neither is usable, only the
    // two other folders are returned.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        data = xdgDataHome;
    else if (home && *home)
        data = fs::path(home) / ".local" / "share";
    std::vector<fs::path> folders;
    if (!data.empty())
        folders.push_back(data / "tervana" / kDrawings);
    folders.push_back(localShare / "tervana" / kDrawings);
    folders.push_back(programFolder / kDrawings);
    return folders;
}

std::vector<fs::path> DrawingFolders(const fs::path& programFolder) {
    return ChooseDrawingFolders(programFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                "/usr/local/share");
}

fs::path FindDrawing(const std::vector<fs::path>& folders, std::string_view fileName) {
    std::error_code ec;
    // The error_code form does not throw, so a folder that cannot be read is passed over like one
    // that lacks the file.
    for (const fs::path& folder : folders)
        if (fs::is_regular_file(folder / fileName, ec))
            return folder / fileName;
    // With no folders the bare file name is returned.
    return folders.empty() ? fs::path(fileName) : folders.back() / fileName;
}

fs::path ProgramDocumentPath(const fs::path& programFolder, std::string_view relativePath) {
    const fs::path relative(relativePath);
    const auto first = relative.begin();
    // Only a first component exactly equal to "Rysunki" is searched for: "Rysunki/Pale.dwg"
    // becomes "Pale.dwg", looked up in DrawingFolders, while "Instrukcja.pdf" stays under the
    // program folder.
    if (first != relative.end() && *first == kDrawings)
        return FindDrawing(DrawingFolders(programFolder),
                           relative.lexically_relative(kDrawings).string());
    return programFolder / relative;
}

}  // namespace tervana
