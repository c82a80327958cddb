// Where the firm's drawings are found (the pile drawings "PP…"/"PL…", "Pale.dwg",
// "Zbrojenie.pdf", "Specyfikacja.doc"): they are added on site, so the folder inside the
// package, which an update overwrites, is looked at last.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace tervana {

// The folders "Rysunki" in the order they are searched: the user's own
// ($XDG_DATA_HOME/tervana/Rysunki, or ~/.local/share/tervana/Rysunki when XDG_DATA_HOME is
// unset or not absolute), the machine's (<localShare>/tervana/Rysunki), then the one beside
// the program.
std::vector<std::filesystem::path> ChooseDrawingFolders(const std::filesystem::path& programFolder,
                                                        const char* xdgDataHome, const char* home,
                                                        const std::filesystem::path& localShare);
// The same for the running program, with /usr/local/share.
std::vector<std::filesystem::path> DrawingFolders(const std::filesystem::path& programFolder);

// The file of that name in the first folder that holds it; when none does, its place in the
// last folder (beside the program), so that a message can say where it was expected.
std::filesystem::path FindDrawing(const std::vector<std::filesystem::path>& folders,
                                  std::string_view fileName);

// A document of the menus by its path relative to the program folder ("Instrukcja.pdf",
// "Rysunki/Pale.dwg"): a drawing is searched for in DrawingFolders.
std::filesystem::path ProgramDocumentPath(const std::filesystem::path& programFolder,
                                          std::string_view relativePath);

// A document of the menu "Pale prefabrykowane": its caption and its file in "Rysunki".
struct FirmDocument {
    const char* caption;
    const char* fileName;
};
// The submenu "Rysunki pali", in its order: the single and the spliced pile of each section
// (a separator after each pair), then the library of DWG drawings.
std::span<const FirmDocument> FirmPileDrawings();
// The two documents after it: "Typowe zbrojenie pali", "Specyfikacja techniczna".
std::span<const FirmDocument> FirmPileDocuments();

}  // namespace tervana
