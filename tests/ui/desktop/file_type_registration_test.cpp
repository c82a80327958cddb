// The registration of ".pal" for the user on the first run, written into a temporary XDG
// home: the files and their content, FIRST written back, and a refused registration.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>

#include "tests/ui/wait_for.h"
#include "ui/desktop/file_type_registration.h"

namespace tervana {
namespace {

using testing::WaitFor;

// Returns the file's bytes, or the marker "(missing)" when the file cannot be opened, so a missing
// file fails a comparison with a readable value.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Creates the parent folders first. An ASSERT inside this void helper ends only the helper, not
// the calling test.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(FileTypeRegistration, TheExecLineQuotesThePathSoThatTheFileIsTheFirstArgument) {
    struct Case {
        const char* executable;
        const char* exec;
    } cases[] = {
        {"/usr/bin/tervana", "/usr/bin/tervana %f"},
        {"/opt/Tervana Molvik/tervana", R"("/opt/Tervana Molvik/tervana" %f)"},
        {"/home/jan/programy(2)/tervana", R"("/home/jan/programy(2)/tervana" %f)"},
        {"/home/jan/it's/tervana", R"("/home/jan/it's/tervana" %f)"},
        // Inside the quotes ", `, $ and \ get a backslash; the value's own escape then
        // doubles every backslash.
        {R"(/home/jan/a"b/tervana)", R"("/home/jan/a\\"b/tervana" %f)"},
        {"/home/jan/$HOME`x`/tervana", R"("/home/jan/\\$HOME\\`x\\`/tervana" %f)"},
        {R"(/home/jan/a\b/tervana)", R"("/home/jan/a\\\\b/tervana" %f)"},
        // A "%" is written twice, and the program then started through env: GIO looks for
        // the program of the line before it turns "%%" back into "%".
        {"/home/jan/100%/tervana", "env /home/jan/100%%/tervana %f"},
        {"/opt/Tervana 100%/tervana", R"(env "/opt/Tervana 100%%/tervana" %f)"},
        {"/home/jan/a=100%/tervana", ""},  // env would take it for a variable
        {"/home/jan/a=b/tervana", "/home/jan/a=b/tervana %f"},
        {"/home/jan/zażółć/tervana", "/home/jan/zażółć/tervana %f"},
        {"/home/jan/a\nb/tervana", ""},
        {"/home/jan/a\tb/tervana", ""},
    };
    // An empty expected line means the path cannot be put in an Exec line at all: it holds a line
    // break or a tab, or an "=" in a path that needs the env prefix because of a "%". A plain path
    // is left unquoted, while a space, a parenthesis or an apostrophe brings quotes.
    for (const Case& c : cases)
        EXPECT_EQ(DesktopExecLine(QString::fromUtf8(c.executable)), QString::fromUtf8(c.exec))
            << c.executable;
}

TEST(FileTypeRegistration, TheDefaultApplicationIsSetKeepingTheUsersOtherChoices) {
    struct Case {
        const char* name;
        QByteArray before, after;
    } cases[] = {
        {"no file", "",
         "[Default Applications]\napplication/x-tervana-pal=tervana.desktop\n\n"
         "[Added Associations]\napplication/x-tervana-pal=tervana.desktop;\n"},
        {"other entries",
         "[Default Applications]\ntext/plain=gedit.desktop\n\n[Removed Associations]\n"
         "image/png=x.desktop;\n",
         "[Default Applications]\ntext/plain=gedit.desktop\n"
         "application/x-tervana-pal=tervana.desktop\n\n[Removed Associations]\n"
         "image/png=x.desktop;\n\n"
         "[Added Associations]\napplication/x-tervana-pal=tervana.desktop;\n"},
        {"another default for the type, no last line end",
         "[Added Associations]\napplication/x-tervana-pal=inny.desktop;\n"
         "[Default Applications]\napplication/x-tervana-pal=inny.desktop",
         "[Added Associations]\napplication/x-tervana-pal=tervana.desktop;\n"
         "[Default Applications]\napplication/x-tervana-pal=tervana.desktop\n"},
    };
    // Each case also runs on its own output and must come back unchanged. An existing entry for
    // the type is replaced, not added twice, other lines and sections keep their order, and a
    // missing final line end is supplied.
    for (const Case& c : cases) {
        EXPECT_EQ(WithDefaultApplication(c.before), c.after) << c.name;
        EXPECT_EQ(WithDefaultApplication(c.after), c.after) << c.name << " (again)";
    }
}

// A throwaway user home: the XDG data and config folders and the settings file all lie inside one
// temporary folder and go with it. The two XDG folders are not created in advance, which
// WithoutFirstNothingIsWritten relies on.
struct Home {
    QTemporaryDir dir;
    XdgHomes homes{dir.path() + QStringLiteral("/data"), dir.path() + QStringLiteral("/config")};
    SettingsFile settings{(dir.path() + QStringLiteral("/setup.ini")).toStdString()};
    // Each tool call as "program arguments", in the order the runner received them.
    QStringList toolCalls;
    // When nonzero, the fake runner reports failure at the first call.
    int toolExitCode = 0;
    // The tools as recorded calls that end at once.
    ToolRunner runner() {
        // Runs synchronously: each call is recorded, and with toolExitCode set the first call
        // reports failure through done and the rest are skipped. Otherwise done gets an empty
        // message after all calls.
        return [this](const QList<ToolCall>& calls, std::function<void(const QString&)> done) {
            for (const ToolCall& c : calls) {
                toolCalls << c.program + u' ' + c.arguments.join(u' ');
                if (toolExitCode != 0) {
                    done(QStringLiteral("Nie udało się zarejestrować typu plików „.pal” w "
                                        "systemie. ") +
                         c.program);
                    return;
                }
            }
            done({});
        };
    }
    // The message the registration ended with; "(none)" when it did not end.
    QString register_(const QString& exe = QStringLiteral("/opt/Tervana Molvik/tervana")) {
        // "(none)" stays when the callback never runs, such as when FIRST is not set. This tells a
        // registration that did not end apart from a successful one, whose message is empty.
        QString message = QStringLiteral("(none)");
        RegisterOnFirstRun(settings, homes, exe, runner(),
                           [&message](const QString& m) { message = m; });
        return message;
    }
    // Reads the FIRST flag, which the registration clears only on success.
    bool first() const { return settings.ReadFlag(settings::kFirst); }
};

TEST(FileTypeRegistration, WithFirstSetWritesTheTypeTheEntryTheIconAndTheDefaultThenClearsFirst) {
    Home h;
    h.settings.WriteFlag(settings::kFirst, true);
    // With the synchronous runner the registration has ended by the time register_ returns; an
    // empty message is success, and FIRST is then stored as "0".
    EXPECT_EQ(h.register_(), QString());
    EXPECT_FALSE(h.first());
    EXPECT_EQ(h.settings.ReadString(settings::kSection, settings::kFirst), "0");

    const QByteArray mime = Read(h.homes.data + QStringLiteral("/mime/packages/tervana-pal.xml"));
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-tervana-pal\">")) << mime.data();
    EXPECT_TRUE(mime.contains("<comment>Plik programu Tervana Molvik</comment>"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.pal\"/>"));
    EXPECT_TRUE(mime.contains("<icon name=\"tervana\"/>"));

    const QByteArray entry = Read(h.homes.data + QStringLiteral("/applications/tervana.desktop"));
    for (const char* line :
         {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Tervana Molvik\n",
          "\nExec=\"/opt/Tervana Molvik/tervana\" %f\n", "\nIcon=tervana\n",
          "\nMimeType=application/x-tervana-pal;\n", "\nKeywords=pal;pale;nośność;"})
        EXPECT_TRUE(entry.contains(line)) << line << "\n" << entry.data();

    EXPECT_TRUE(
        Read(h.homes.config + QStringLiteral("/mimeapps.list"))
            .contains("[Default Applications]\napplication/x-tervana-pal=tervana.desktop\n"));
    // Every size the package installs (tools/desktop_files.cpp), as a theme looks for it.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        for (const char* icon : {"apps/tervana.png", "mimetypes/application-x-tervana-pal.png"}) {
            const QString path =
                h.homes.data + QStringLiteral("/icons/hicolor/%1x%1/").arg(size) + icon;
            const QImage image(path);
            EXPECT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_EQ(image.width(), size) << path.toStdString();
        }
    }
    // The two cache tools run in this order, each on the folder just written.
    EXPECT_EQ(
        h.toolCalls,
        (QStringList{QStringLiteral("update-mime-database ") + h.homes.data + "/mime",
                     QStringLiteral("update-desktop-database ") + h.homes.data + "/applications"}));

    // FIRST is now 0: the next start registers nothing.
    h.toolCalls.clear();
    // Removing the data folder makes any second registration visible, since it would create the
    // folder again.
    QDir(h.homes.data).removeRecursively();
    EXPECT_EQ(h.register_(), QStringLiteral("(none)"));
    EXPECT_TRUE(h.toolCalls.isEmpty());
    EXPECT_FALSE(QDir(h.homes.data).exists());
}

// The user's mimeapps.list is rewritten with the mode it had, also through a symbolic link
// (a list kept with the user's other settings elsewhere), which stays a link; a list the user
// made read-only is not replaced (nor made writable): the registration says so and is tried
// again at the next start.
TEST(FileTypeRegistration, TheUsersMimeappsListKeepsItsModeAndItsLink) {
    // owner_write decides each case: 0640 and 0600 can be written, 0444 and 0440 cannot.
    const struct {
        const char* name;
        bool linked;
        std::filesystem::perms mode;
    } cases[] = {
        {"file", false, std::filesystem::perms(0640)},
        {"link", true, std::filesystem::perms(0600)},
        {"read-only", false, std::filesystem::perms(0444)},
        {"read-only through a link", true, std::filesystem::perms(0440)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Home h;
        h.settings.WriteFlag(settings::kFirst, true);
        const QString list = h.homes.config + QStringLiteral("/mimeapps.list");
        // With a link, the real file lives under dotfiles, and mimeapps.list in the config folder
        // points to it; the mode is then set on the real file.
        const QString kept =
            c.linked ? h.dir.path() + QStringLiteral("/dotfiles/mimeapps.list") : list;
        const QByteArray before = "[Default Applications]\ntext/plain=gedit.desktop\n";
        Write(kept, before);
        if (c.linked) {
            // Write created only the dotfiles folder, so the config folder must be made before the
            // link can be placed in it.
            ASSERT_TRUE(QDir().mkpath(h.homes.config));
            ASSERT_TRUE(QFile::link(kept, list));
        }
        std::filesystem::permissions(kept.toStdString(), c.mode);
        const bool readOnly =
            (c.mode & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
        const QString message = h.register_();
        EXPECT_EQ(QFileInfo(list).isSymLink(), c.linked);
        // status follows the link, so this checks the real file: a rewrite must neither leave a
        // file with another mode nor change the target's mode.
        EXPECT_EQ(std::filesystem::status(kept.toStdString()).permissions(), c.mode);
        // A refused list must be named by the path the user sees, the link itself, keep its
        // content, and leave FIRST set so the next start tries again.
        if (readOnly) {
            EXPECT_TRUE(message.contains(QStringLiteral("jest tylko do odczytu")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(list)) << message.toStdString();
            EXPECT_EQ(Read(kept), before);
            EXPECT_TRUE(h.first());
        } else {
            EXPECT_EQ(message, QString());
            // The type's default goes at the end of the existing [Default Applications] section,
            // and a new [Added Associations] section follows it.
            EXPECT_EQ(Read(kept), before +
                                      "application/x-tervana-pal=tervana.desktop\n\n"
                                      "[Added Associations]\n"
                                      "application/x-tervana-pal=tervana.desktop;\n");
        }
    }
}

// GIO, which most desktops use to start a program from its entry, loads the entry of a
// program installed under a path holding "%" and starts it with the file.
TEST(FileTypeRegistration, GioStartsAProgramInstalledUnderAPathWithAPercentSign) {
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        GTEST_SKIP() << "gio (libglib2.0-bin) not installed";
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/Tervana 100%/tervana");
    const QString ran = dir.path() + QStringLiteral("/ran.txt");
    // The fake program writes its first argument to ran.txt one folder above its own, which is the
    // temporary folder, so the test sees the exact path it was started with.
    Write(program, "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/../ran.txt\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString entry = dir.path() + QStringLiteral("/tervana.desktop");
    // The program's path holds "%", so the entry's Exec line uses the doubled "%%" and the env
    // prefix, as the Exec cases above show.
    Write(entry, DesktopEntryText(program));
    const QString project = dir.path() + QStringLiteral("/Mój projekt.pal");
    QProcess p;
    // gio launch may return before the program has written its file, hence the polling below for
    // up to 100 × 50 ms = 5 s.
    p.start(gio, {QStringLiteral("launch"), entry, project});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    for (int i = 0; i < 100 && !QFile::exists(ran); ++i)
        QThread::msleep(50);
    // The whole project path, with its space and Polish letters, must arrive as one argument.
    EXPECT_EQ(QString::fromUtf8(Read(ran)), project);
}

// Without FIRST set, nothing is written, no tool runs and the callback is never called, so the
// message stays "(none)".
TEST(FileTypeRegistration, WithoutFirstNothingIsWritten) {
    Home h;
    EXPECT_EQ(h.register_(), QStringLiteral("(none)"));
    EXPECT_FALSE(QDir(h.homes.data).exists());
    EXPECT_FALSE(QDir(h.homes.config).exists());
    EXPECT_TRUE(h.toolCalls.isEmpty());
}

TEST(FileTypeRegistration, ARefusedRegistrationIsReportedAndFirstStaysSet) {
    struct Case {
        const char* name;
        std::function<void(Home&)> refuse;
    } cases[] = {
        // A file where a folder must be made; the tests may run as root, for whom a
        // read-only folder refuses nothing.
        {"data folder blocked",
         [](Home& h) { Write(h.homes.data + QStringLiteral("/mime"), "plik"); }},
        {"configuration folder blocked", [](Home& h) { Write(h.homes.config, "plik"); }},
        {"read-only data folder",
         [](Home& h) {
             QDir().mkpath(h.homes.data);
             QFile::setPermissions(h.homes.data, QFile::ReadOwner | QFile::ExeOwner);
             // As root the folder stays writable whatever its mode, so a file is placed where the
             // applications folder must be made, which still blocks the write.
             if (QFileInfo(h.homes.data).isWritable())  // root
                 Write(h.homes.data + QStringLiteral("/applications"), "plik");
         }},
        {"cache refresh failed", [](Home& h) { h.toolExitCode = 2; }},
        {"path with a line break", [](Home&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Home h;
        h.settings.WriteFlag(settings::kFirst, true);
        c.refuse(h);
        // Only the line-break case gets a path holding "\n", which has no Exec line; the other
        // cases use a plain path, so only their setup can cause the failure.
        const QString exe = std::string_view(c.name) == "path with a line break"
                                ? QStringLiteral("/opt/a\nb/tervana")
                                : QStringLiteral("/opt/tervana");
        const QString message = h.register_(exe);
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("Nie udało się zarejestrować typu plików „.pal” w systemie.")))
            << message.toStdString();
        // Every refusal leaves FIRST set, so the registration is tried again at the next start.
        EXPECT_TRUE(h.first());
        // Gives back write permission so that QTemporaryDir can remove the folder when h goes out
        // of scope.
        QFile::setPermissions(h.homes.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// With the desktop's own tools installed, they find the type and its default program in
// the temporary home, as a file manager or xdg-open would.
TEST(FileTypeRegistration, TheDesktopToolsFindTheTypeAndItsProgram) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("mimetype")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        GTEST_SKIP() << "xdg-utils, libfile-mimeinfo-perl or shared-mime-info not installed";
    Home h;
    h.settings.WriteFlag(settings::kFirst, true);
    // The real runner starts the actual cache tools in the background, so the test waits until
    // they are no longer running before it reads the message.
    DesktopTools tools;
    QString message = QStringLiteral("(none)");
    RegisterOnFirstRun(h.settings, h.homes, QStringLiteral("/opt/tervana"), tools.runner(),
                       [&message](const QString& m) { message = m; });
    ASSERT_TRUE(WaitFor([&] { return !tools.running(); }));
    ASSERT_EQ(message, QString());
    const QString project = h.dir.path() + QStringLiteral("/Mój projekt.pal");
    Write(project, "[MAIN]\r\nPROGRAM_NAME=tervana\r\n");

    // The queries see only the temporary home through the two XDG variables; a generic desktop
    // name and no DISPLAY keep xdg-mime from detecting any particular desktop.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), h.homes.data);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), h.homes.config);
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("X-Generic"));
    env.remove(QStringLiteral("DISPLAY"));
    const auto query = [&](const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(xdgMime, args);
        p.waitForFinished(20000);
        // Only standard output is read, trimmed of its final line end, so each answer compares as
        // a bare name.
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    EXPECT_EQ(query({QStringLiteral("query"), QStringLiteral("filetype"), project}),
              QString::fromLatin1(kProjectMimeType));
    // The default for the type must be the entry the registration wrote into the temporary
    // mimeapps.list.
    EXPECT_EQ(query({QStringLiteral("query"), QStringLiteral("default"),
                     QString::fromLatin1(kProjectMimeType)}),
              QString::fromLatin1(kDesktopEntryFile));
}

// A fake desktop tool on the PATH: it records its process number and then hangs (`hang`) or
// ends with the exit code.
QString WriteFakeTool(const QString& folder, const char* name, bool hang, int code = 0) {
    const QString path = folder + u'/' + QString::fromLatin1(name);
    // The script stores its PID in a file named after itself plus ".pid"; "exec sleep" replaces
    // the shell, so that PID stays the hanging process itself.
    QByteArray script = "#!/bin/sh\necho $$ > \"$0.pid\"\n";
    script += hang ? "exec sleep 60\n" : "exit " + QByteArray::number(code) + "\n";
    Write(path, script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// True while /proc has an entry for the recorded PID; a missing or empty PID file counts as not
// running.
bool ProcessRuns(const QString& pidFile) {
    QFile f(pidFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pid = f.readAll().trimmed();
    return !pid.isEmpty() && QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid));
}

// Qt's warnings while the object lives.
struct QtWarnings {
    // Static, because the handler is a lambda without captures turned into a function pointer,
    // which cannot reach a member of an object.
    static inline QStringList seen;
    QtMessageHandler previous;
    QtWarnings() {
        seen.clear();
        previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { seen << text; });
    }
    // Puts the previous handler back, so later tests print their messages as usual.
    ~QtWarnings() { qInstallMessageHandler(previous); }
};

// The PATH with a folder of fake tools first, while the object lives.
struct ToolsFirstOnPath {
    // Saved as a member initializer, before the constructor changes PATH, and written back by the
    // destructor.
    QByteArray before = qgetenv("PATH");
    explicit ToolsFirstOnPath(const QString& folder) {
        // Putting the folder first lets the fake tools be found before any real tool of the same
        // name.
        qputenv("PATH", folder.toLocal8Bit() + ':' + before);
    }
    ~ToolsFirstOnPath() { qputenv("PATH", before); }
};

// NOTE: a hanging update-mime-database once kept the window from appearing for 30 s and was
// left running. The tools now run in the background within a short limit, and one that
// overruns it is ended.
TEST(DesktopTools, AHangingToolNeitherHoldsTheWindowNorOutlivesItsLimit) {
    Home h;
    const QString bin = h.dir.path() + QStringLiteral("/bin");
    // update-mime-database hangs, while update-desktop-database would end at once with 0.
    const QString hanging = WriteFakeTool(bin, "update-mime-database", true);
    const QString next = WriteFakeTool(bin, "update-desktop-database", false);
    ToolsFirstOnPath path(bin);
    QtWarnings warnings;
    h.settings.WriteFlag(settings::kFirst, true);
    DesktopTools tools;
    // A 1000 ms limit, which the expected message gives as "1 s".
    tools.setTimeLimit(1000);
    QString message = QStringLiteral("(none)");
    RegisterOnFirstRun(h.settings, h.homes, QStringLiteral("/opt/tervana"), tools.runner(),
                       [&message](const QString& m) { message = m; });
    // The start-up goes on while the tool runs.
    EXPECT_TRUE(tools.running());
    // The message is still "(none)": RegisterOnFirstRun returned while the tool was running.
    EXPECT_EQ(message, QStringLiteral("(none)"));
    ASSERT_TRUE(WaitFor([&] { return !tools.running(); }));
    EXPECT_TRUE(QFile::exists(hanging + ".pid"));
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Nie udało się zarejestrować typu plików „.pal” w systemie.")));
    EXPECT_TRUE(message.contains(
        QStringLiteral("Program update-mime-database nie zakończył pracy w ciągu 1 s")))
        << message.toStdString();
    // The tool that overran its limit must have been ended, not left running.
    EXPECT_FALSE(ProcessRuns(hanging + ".pid"));
    EXPECT_FALSE(QFile::exists(next + ".pid"));  // the rest are not run
    EXPECT_TRUE(h.first());                      // tried again at the next start
    // Ending the overrunning tool must not print any Qt warning.
    EXPECT_TRUE(warnings.seen.isEmpty()) << warnings.seen.join(u'\n').toStdString();
}

TEST(DesktopTools, ToolsRunInTurnAndOneStillRunningEndsWithTheProgram) {
    QTemporaryDir dir;
    const QString bin = dir.path() + QStringLiteral("/bin");
    const QString first = WriteFakeTool(bin, "tervana-narzedzie-1", false);
    // Ends with exit code 3, which the message must give in parentheses.
    const QString failing = WriteFakeTool(bin, "tervana-narzedzie-2", false, 3);
    const QString hanging = WriteFakeTool(bin, "tervana-narzedzie-3", true);
    ToolsFirstOnPath path(bin);
    QtWarnings warnings;
    {
        DesktopTools tools;
        QString message = QStringLiteral("(none)");
        // tervana-brak is not on the PATH and is skipped; tool 1 then runs, and tool 2 fails with
        // code 3, which ends the run.
        tools.run({{QStringLiteral("tervana-brak"), {}},
                   {QStringLiteral("tervana-narzedzie-1"), {}},
                   {QStringLiteral("tervana-narzedzie-2"), {}}},
                  [&message](const QString& m) { message = m; });
        ASSERT_TRUE(WaitFor([&] { return !tools.running(); }));
        EXPECT_TRUE(QFile::exists(first + ".pid"));  // a missing tool is skipped
        EXPECT_TRUE(message.endsWith(
            QStringLiteral("Program tervana-narzedzie-2 zakończył się błędem (3).")))
            << message.toStdString();

        bool ended = false;
        tools.run({{QStringLiteral("tervana-narzedzie-3"), {}}},
                  [&ended](const QString&) { ended = true; });
        // Waits until the hanging tool really runs, so that the end of the block below destroys
        // tools while the tool is still going.
        ASSERT_TRUE(WaitFor([&] { return ProcessRuns(hanging + ".pid"); }));
        EXPECT_FALSE(ended);
        EXPECT_TRUE(tools.running());
    }
    // Leaving the block destroyed tools while tool 3 was running; its process must be gone as
    // well.
    EXPECT_FALSE(ProcessRuns(hanging + ".pid"));
    EXPECT_TRUE(warnings.seen.isEmpty()) << warnings.seen.join(u'\n').toStdString();
}

}  // namespace
}  // namespace tervana
