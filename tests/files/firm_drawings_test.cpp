// The firm's drawings are looked for in the user's and the machine's data folders before the
// folder inside the package, which an update overwrites.
#include "files/firm_drawings.h"

#include <gtest/gtest.h>

#include "tests/files/temp_folder.h"

namespace tervana {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// The user's folder comes from the XDG value when it is absolute, else from the home folder's
// .local/share; with neither, only the machine's folder (the fourth argument) and the package's
// are left.
TEST(FirmDrawings, TheUsersFolderThenTheMachinesThenThePackages) {
    struct Case {
        const char *xdg, *home;
        std::vector<fs::path> folders;
    } cases[] = {
        {nullptr,
         "/home/jan",
         {"/home/jan/.local/share/tervana/Rysunki", "/usr/local/share/tervana/Rysunki",
          "/usr/lib/tervana/Rysunki"}},
        {"/home/jan/dane",
         "/home/jan",
         {"/home/jan/dane/tervana/Rysunki", "/usr/local/share/tervana/Rysunki",
          "/usr/lib/tervana/Rysunki"}},
        {"dane",
         "/home/jan",  // not absolute: as if unset
         {"/home/jan/.local/share/tervana/Rysunki", "/usr/local/share/tervana/Rysunki",
          "/usr/lib/tervana/Rysunki"}},
        {nullptr, nullptr, {"/usr/local/share/tervana/Rysunki", "/usr/lib/tervana/Rysunki"}},
    };
    // The streamed XDG value, or a dash for null, tells which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseDrawingFolders("/usr/lib/tervana", c.xdg, c.home, "/usr/local/share"),
                  c.folders)
            << (c.xdg ? c.xdg : "-");
}

TEST(FirmDrawings, TheFirstFolderHoldingTheFileIsTakenElseThePackagesPlace) {
    TempFolder dir;
    const std::vector<fs::path> folders = {dir / "uzytkownik", dir / "firma", dir / "pakiet"};
    for (const fs::path& f : folders)
        fs::create_directories(f);
    testing::WriteText(dir / "firma" / "PP30x30.pdf", "%PDF");
    testing::WriteText(dir / "pakiet" / "PP30x30.pdf", "%PDF");
    testing::WriteText(dir / "pakiet" / "PL30x30.pdf", "%PDF");
    fs::create_directories(dir / "uzytkownik" / "PL30x30.pdf");  // a folder is no drawing
    EXPECT_EQ(FindDrawing(folders, "PP30x30.pdf"), dir / "firma" / "PP30x30.pdf");
    // PL30x30.pdf passes over the user's folder, where that name is a directory, and is taken from
    // the package's.
    EXPECT_EQ(FindDrawing(folders, "PL30x30.pdf"), dir / "pakiet" / "PL30x30.pdf");
    // No folder holds PP0x0.pdf, yet a path in the last folder comes back.
    EXPECT_EQ(FindDrawing(folders, "PP0x0.pdf"), dir / "pakiet" / "PP0x0.pdf");

    // A copy written now wins on the next call, so no earlier lookup is remembered.
    testing::WriteText(dir / "uzytkownik" / "PP30x30.pdf", "%PDF");
    EXPECT_EQ(FindDrawing(folders, "PP30x30.pdf"), dir / "uzytkownik" / "PP30x30.pdf");
}

TEST(FirmDrawings, TheMenusDrawingsAreSearchedTheManualLiesBesideTheProgram) {
    TempFolder dir;
    // The value is copied because setenv may invalidate the pointer getenv returned; the copy lets
    // later tests get the user's environment back.
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    ::setenv("XDG_DATA_HOME", (dir / "dane").c_str(), 1);
    fs::create_directories(dir / "dane" / "tervana" / "Rysunki");
    testing::WriteText(dir / "dane" / "tervana" / "Rysunki" / "Pale.dwg", "dwg");
    EXPECT_EQ(ProgramDocumentPath(dir / "program", "Rysunki/Pale.dwg"),
              dir / "dane" / "tervana" / "Rysunki" / "Pale.dwg");
    // Zbrojenie.pdf is absent from the data folder, so it resolves under the program folder, like
    // the manual.
    EXPECT_EQ(ProgramDocumentPath(dir / "program", "Rysunki/Zbrojenie.pdf"),
              dir / "program" / "Rysunki" / "Zbrojenie.pdf");
    EXPECT_EQ(ProgramDocumentPath(dir / "program", "Instrukcja.pdf"),
              dir / "program" / "Instrukcja.pdf");
    if (before)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace tervana
