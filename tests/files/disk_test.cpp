// Where the atomic replace may write and what it leaves behind: only a regular file or a new
// name is replaced, and the temporary files of a killed write go with the next write of the
// same target, while those of a living writer stay.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/disk.h"
#include "files/file_error.h"
#include "tests/files/temp_folder.h"

namespace tervana {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

mode_t TypeOf(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A device, a named pipe, a socket or a folder in place of the file: the write is refused
// with the target named and the reason, and the thing stays what it was.
TEST(AtomicReplace, RefusesEverythingButARegularFileOrANewName) {
    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> make;  // false: not possible here
        const char* reason;
    };
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0666) == 0; },
         "w tym miejscu jest potok nazwany (FIFO)"},
        {"socket",
         [](const fs::path& p) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (p.string().size() >= sizeof address.sun_path)
                 return false;
             std::strcpy(address.sun_path, p.c_str());
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             const bool bound =
                 ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(s);
             return bound;
         },
         "w tym miejscu jest gniazdo"},
        // The same device as /dev/null, made here: the administrator may make one.
        {"device",
         [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         "w tym miejscu jest plik urządzenia"},
        {"folder", [](const fs::path& p) { return fs::create_directory(p); },
         "w tym miejscu jest folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path target = dir / c.name;
        if (!c.make(target))
            continue;
        const mode_t type = TypeOf(target);
        fs::create_symlink(target, dir / "link");
        for (const fs::path& path : {target, dir / "link"}) {
            try {
                WriteFileAtomically(path, "nowa zawartość");
                ADD_FAILURE() << path;
            } catch (const FileError& e) {
                EXPECT_EQ(std::string(e.what()),
                          "Nie można zapisać pliku „" + path.string() + "” (" + c.reason +
                              "). Poprzednia zawartość pliku nie została zmieniona.");
            }
            EXPECT_THROW(CheckReplaceableTarget(path), FileError);
        }
        EXPECT_EQ(TypeOf(target), type);
        EXPECT_EQ(TypeOf(dir / "link"), S_IFLNK);
        std::vector<std::string> files = {c.name, "link"};
        std::sort(files.begin(), files.end());
        EXPECT_EQ(dir.Files(), files);
    }
}

// A link to a file that does not exist yet is written through, as a link to an existing file
// is; it was replaced by a regular file, and so was a loop of links, which is refused now.
TEST(AtomicReplace, WritesThroughALinkToAMissingFileAndRefusesALoop) {
    TempFolder dir;
    fs::create_directory(dir / "wyniki");
    fs::create_symlink("wyniki/nowy.txt", dir / "link.txt");
    WriteFileAtomically(dir / "link.txt", "przez dowiązanie");
    EXPECT_EQ(TypeOf(dir / "link.txt"), S_IFLNK);
    EXPECT_EQ(ReadFileBytes(dir / "wyniki/nowy.txt"), "przez dowiązanie");

    fs::create_symlink("b", dir / "a");
    fs::create_symlink("a", dir / "b");
    try {
        WriteFileAtomically(dir / "a", "pętla");
        ADD_FAILURE() << "written";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("(dowiązania symboliczne tworzą pętlę)"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(TypeOf(dir / "a"), S_IFLNK);
    EXPECT_EQ(TypeOf(dir / "b"), S_IFLNK);
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"a", "b", "link.txt", "wyniki"}));
}

// NOTE: the temporary file's name is the target's with nine characters more, and a target
// named near the file system's limit of 255 bytes could not be written at all.
TEST(AtomicReplace, WritesANameOfUpToTheFileSystemsLimit) {
    TempFolder dir;
    // The third in Polish letters, two bytes each: cut short in the temporary's name, never
    // within a letter.
    std::string polish(124, 'x');
    for (int i = 0; i < 63; ++i)
        polish += "ą";
    for (const std::string& name :
         {std::string(248, 'a') + ".txt", std::string(251, 'b') + ".txt", polish + ".txt"}) {
        ASSERT_LE(name.size(), 255u);
        WriteFileAtomically(dir / name, "długa nazwa");
        EXPECT_EQ(ReadFileBytes(dir / name), "długa nazwa");
        WriteFileAtomically(dir / name, "raz jeszcze");
        EXPECT_EQ(ReadFileBytes(dir / name), "raz jeszcze");
    }
    EXPECT_EQ(dir.Files().size(), 3u);
}

// Reading never waits: a named pipe is refused before it is opened, as a folder and a device
// are, each with its reason; a link that leads nowhere or in a circle says so. (The reading
// runs in a child that an alarm ends, so a reading that waits fails the test.)
TEST(ReadFileBytes, RefusesAnythingButARegularFileWithoutWaiting) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "potok.pal").c_str(), 0666), 0);
    fs::create_directory(dir / "folder.pal");
    fs::create_symlink("brak.pal", dir / "zerwane.pal");
    fs::create_symlink("petla.pal", dir / "petla.pal");
    const std::pair<const char*, const char*> cases[] = {
        {"potok.pal", "(w tym miejscu jest potok nazwany (FIFO))"},
        {"folder.pal", "(w tym miejscu jest folder)"},
        {"zerwane.pal", "(dowiązanie symboliczne wskazuje plik, którego nie ma)"},
        {"petla.pal", "(dowiązania symboliczne tworzą pętlę)"},
        {"brak.pal", "(plik nie istnieje)"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const fs::path file = dir / name;
        const std::string expected =
            "Nie można odczytać pliku „" + file.string() + "” " + reason + ".";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(5);
            try {
                ReadFileBytes(file);
            } catch (const FileError& e) {
                ::_exit(e.what() == expected ? 0 : 3);
            }
            ::_exit(4);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "the reading waited";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "expected " << expected;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "potok.pal"));
}

void Age(const fs::path& p, std::chrono::minutes age) {
    fs::last_write_time(p, fs::file_time_type::clock::now() - age);
}

// A write killed half-way leaves its hidden temporary file; the next successful write of the
// same target removes it once it is unlocked and ten minutes old. Files of another target,
// of another pattern, fresh ones and locked ones stay.
TEST(AtomicReplace, ALaterWriteRemovesTheTemporaryFilesOfAKilledWrite) {
    TempFolder dir;
    const std::vector<std::string> stale = {".wyniki.txt.Ab12Cd", ".wyniki.txt.zzzzzz"};
    const std::vector<std::string> kept = {
        ".inny.txt.Ab12Cd",   // another target
        ".wyniki.txt.Ab12C",  // not the six letters of mkstemp
        ".wyniki.txt.Ab12Cd~", ".wyniki.txt.Ab-2Cd", "wyniki.txt.Ab12Cd",
        ".wyniki.txt.Fresh1",  // a write going on now
        ".wyniki.txt.Locked",  // a living writer, however old its file
    };
    for (const auto& names : {stale, kept})
        for (const std::string& name : names)
            testing::WriteText(dir / name, "część");
    for (const auto& names : {stale, kept})
        for (const std::string& name : names)
            if (name != ".wyniki.txt.Fresh1")
                Age(dir / name, std::chrono::minutes(11));
    fs::create_directory(dir / ".wyniki.txt.Folder");
    Age(dir / ".wyniki.txt.Folder", std::chrono::minutes(11));
    const int locked = ::open((dir / ".wyniki.txt.Locked").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(locked, LOCK_EX), 0);

    WriteFileAtomically(dir / "wyniki.txt", "wyniki");
    ::close(locked);

    std::vector<std::string> expected = kept;
    expected.push_back(".wyniki.txt.Folder");
    expected.push_back("wyniki.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Files(), expected);
    EXPECT_EQ(ReadFileBytes(dir / "wyniki.txt"), "wyniki");
}

// The writer itself holds the lock: the temporary file of a write that is still going on in
// another process stays even when it looks old, and goes once that process was killed.
TEST(AtomicReplace, TheTemporaryFileOfALivingWriterStaysAndGoesWhenItsWriterIsKilled) {
    TempFolder dir;
    int started[2], release[2];
    ASSERT_EQ(::pipe(started), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        try {
            ReplaceFileWith(dir / "wyniki.txt", [&](const std::string&) {
                char c = 0;
                (void)!::write(started[1], "x", 1);
                (void)!::read(release[0], &c, 1);  // never answered: the writer is killed
                return std::string();
            });
        } catch (...) {
        }
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(started[0], &c, 1), 1);
    std::vector<std::string> files = dir.Files();
    ASSERT_EQ(files.size(), 1u);
    const std::string temporary = files[0];
    EXPECT_EQ(temporary.rfind(".wyniki.txt.", 0), 0u) << temporary;
    Age(dir / temporary, std::chrono::minutes(30));

    WriteFileAtomically(dir / "wyniki.txt", "pierwszy");
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{temporary, "wyniki.txt"}));

    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    WriteFileAtomically(dir / "wyniki.txt", "drugi");
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"wyniki.txt"});
    EXPECT_EQ(ReadFileBytes(dir / "wyniki.txt"), "drugi");
    for (int fd : {started[0], started[1], release[0], release[1]})
        ::close(fd);
}

// An interrupt in the middle of a write (Ctrl+C, a kill) removes the temporary files of the
// writes under way and ends the program as the signal would; the target keeps its contents.
TEST(AtomicReplace, AnInterruptDuringAWriteLeavesNoTemporaryFile) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TempFolder dir;
        testing::WriteText(dir / "wyniki.txt", "stare");
        EXPECT_EXIT(
            {
                RemoveTemporariesOnInterrupt();
                WriteFileAtomically(dir / "inne.txt", "gotowe");
                ReplaceFileWith(dir / "arkusz.xlsx", [&](const std::string&) {
                    ReplaceFileWith(dir / "wyniki.txt", [&](const std::string& temporary) {
                        testing::WriteText(temporary, "nowe, niedokończone");
                        ::raise(signal);
                        return std::string();
                    });
                    return std::string();
                });
                ::_exit(0);
            },
            ::testing::KilledBySignal(signal), "");
        EXPECT_EQ(dir.Files(), (std::vector<std::string>{"inne.txt", "wyniki.txt"}))
            << "signal " << signal;
        EXPECT_EQ(ReadFileBytes(dir / "wyniki.txt"), "stare");
    }
}

}  // namespace
}  // namespace tervana
