// The registration of ".pal" for the user on the first run, written into a temporary XDG
// home: the files and their content, FIRST written back, and a refused registration.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/desktop/file_type_registration.h"

namespace tervana {
namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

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
        // doubles every backslash, and a "%" is written twice.
        {R"(/home/jan/a"b/tervana)", R"("/home/jan/a\\"b/tervana" %f)"},
        {"/home/jan/$HOME`x`/tervana", R"("/home/jan/\\$HOME\\`x\\`/tervana" %f)"},
        {R"(/home/jan/a\b/tervana)", R"("/home/jan/a\\\\b/tervana" %f)"},
        {"/home/jan/100%/tervana", "/home/jan/100%%/tervana %f"},
        {"/home/jan/zażółć/tervana", "/home/jan/zażółć/tervana %f"},
        {"/home/jan/a\nb/tervana", ""},
        {"/home/jan/a\tb/tervana", ""},
    };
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
    for (const Case& c : cases) {
        EXPECT_EQ(WithDefaultApplication(c.before), c.after) << c.name;
        EXPECT_EQ(WithDefaultApplication(c.after), c.after) << c.name << " (again)";
    }
}

struct Home {
    QTemporaryDir dir;
    XdgHomes homes{dir.path() + QStringLiteral("/data"), dir.path() + QStringLiteral("/config")};
    SettingsFile settings{(dir.path() + QStringLiteral("/setup.ini")).toStdString()};
    QStringList toolCalls;
    int toolExitCode = 0;
    ToolRunner runner() {
        return [this](const QString& program, const QStringList& arguments) {
            toolCalls << program + u' ' + arguments.join(u' ');
            return toolExitCode;
        };
    }
    QString register_(const QString& exe = QStringLiteral("/opt/Tervana Molvik/tervana")) {
        return RegisterOnFirstRun(settings, homes, exe, runner());
    }
    bool first() const { return settings.ReadFlag(settings::kFirst); }
};

TEST(FileTypeRegistration, WithFirstSetWritesTheTypeTheEntryTheIconAndTheDefaultThenClearsFirst) {
    Home h;
    h.settings.WriteFlag(settings::kFirst, true);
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
    for (const char* icon : {"/icons/hicolor/64x64/apps/tervana.png",
                             "/icons/hicolor/128x128/mimetypes/application-x-tervana-pal.png"}) {
        const QImage image(h.homes.data + QString::fromLatin1(icon));
        EXPECT_FALSE(image.isNull()) << icon;
        EXPECT_EQ(image.width(), QString::fromLatin1(icon).contains(u"128") ? 128 : 64);
    }
    EXPECT_EQ(
        h.toolCalls,
        (QStringList{QStringLiteral("update-mime-database ") + h.homes.data + "/mime",
                     QStringLiteral("update-desktop-database ") + h.homes.data + "/applications"}));

    // FIRST is now 0: the next start registers nothing.
    h.toolCalls.clear();
    QDir(h.homes.data).removeRecursively();
    EXPECT_EQ(h.register_(), QString());
    EXPECT_TRUE(h.toolCalls.isEmpty());
    EXPECT_FALSE(QDir(h.homes.data).exists());
}

TEST(FileTypeRegistration, WithoutFirstNothingIsWritten) {
    Home h;
    EXPECT_EQ(h.register_(), QString());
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
        const QString exe = std::string_view(c.name) == "path with a line break"
                                ? QStringLiteral("/opt/a\nb/tervana")
                                : QStringLiteral("/opt/tervana");
        const QString message = h.register_(exe);
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("Nie udało się zarejestrować typu plików \".pal\" w systemie.")))
            << message.toStdString();
        EXPECT_TRUE(h.first());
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
    ASSERT_EQ(RegisterOnFirstRun(h.settings, h.homes, QStringLiteral("/opt/tervana"),
                                 InstalledToolRunner()),
              QString());
    const QString project = h.dir.path() + QStringLiteral("/Mój projekt.pal");
    Write(project, "[MAIN]\r\nPROGRAM_NAME=tervana\r\n");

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
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    EXPECT_EQ(query({QStringLiteral("query"), QStringLiteral("filetype"), project}),
              QString::fromLatin1(kProjectMimeType));
    EXPECT_EQ(query({QStringLiteral("query"), QStringLiteral("default"),
                     QString::fromLatin1(kProjectMimeType)}),
              QString::fromLatin1(kDesktopEntryFile));
}

}  // namespace
}  // namespace tervana
