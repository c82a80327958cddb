// The list "Ostatnio używane" in the settings file: paths that name the same file wherever the
// program is started.
#include "files/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/files/temp_folder.h"

namespace tervana {
namespace {

namespace fs = std::filesystem;

// Runs in `folder` as the current one, and goes back.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : before_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~InFolder() { fs::current_path(before_); }

private:
    fs::path before_;
};

TEST(RecentFiles, StoresTheAbsolutePathSoAnotherFolderOpensTheSameProject) {
    testing::TempFolder home, elsewhere;
    fs::create_directory(home / "gw");
    const SettingsFile settings((home / "setup.ini").string(), "");
    const std::string expected = (home.path() / "gw" / "p.pal").lexically_normal().string();
    struct Case {
        const char* given;  // as the command line or the dialog names the file
    };
    for (const Case c : {Case{"gw/p.pal"}, Case{"./gw/../gw/p.pal"}, Case{"gw//p.pal"}}) {
        SCOPED_TRACE(c.given);
        {
            InFolder started(home.path());
            WriteRecentFiles(settings, WithRecentFile({}, c.given));
        }
        InFolder startedElsewhere(elsewhere.path());
        EXPECT_EQ(ReadRecentFiles(settings), std::vector<std::string>{expected});
        EXPECT_TRUE(WithoutRecentFile(ReadRecentFiles(settings), expected).empty());
    }
}

// An entry an older program stored relative to a folder nobody knows is no longer offered.
TEST(RecentFiles, LeavesOutARelativeEntryOfAnOlderList) {
    testing::TempFolder home;
    const SettingsFile settings((home / "setup.ini").string(), "");
    const std::string absolute = (home.path() / "a.pal").string();
    settings.WriteStrings("OSTATNIE", {{"PLIK1", "gw/p.pal"}, {"PLIK2", absolute}});
    EXPECT_EQ(ReadRecentFiles(settings), std::vector<std::string>{absolute});
}

}  // namespace
}  // namespace tervana
