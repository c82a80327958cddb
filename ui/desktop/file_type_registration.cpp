#include "ui/desktop/file_type_registration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "engine/program_info.h"
#include "files/file_error.h"
#include "ui/desktop/program_icon.h"

namespace tervana {

namespace {

QString Home(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : QDir::homePath() + fallback;
}

QString CannotWrite(const QString& path) {
    return QString::fromStdString(
        CannotWriteFileMessage(QDir::toNativeSeparators(path).toStdString()));
}

// Writes the whole file or nothing; returns the message of a failure, empty on success.
QString WriteWhole(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return CannotWrite(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return CannotWrite(path);
    return {};
}

QString WriteIcon(const QString& path, int size) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return CannotWrite(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !ProgramIcon(size).save(&file, "PNG") || !file.commit())
        return CannotWrite(path);
    return {};
}

QString Failed() {
    return QStringLiteral(
        "Nie udało się zarejestrować typu plików \".pal\" w systemie. "
        "Rejestracja zostanie powtórzona przy następnym uruchomieniu "
        "programu.\n\n");
}

}  // namespace

XdgHomes UserXdgHomes() {
    return {Home("XDG_DATA_HOME", QStringLiteral("/.local/share")),
            Home("XDG_CONFIG_HOME", QStringLiteral("/.config"))};
}

QString DesktopExecLine(const QString& executable) {
    // NOTE: the path is quoted only when it holds a character the rules reserve: the generic
    // opener of desktops without a session of their own takes the Exec line's first word
    // as it stands, quotes included.
    static const QString reserved = QStringLiteral(" \"'\\><~|&;$*?#()`");
    bool needsQuotes = false;
    QString quoted;
    for (QChar c : executable) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
        needsQuotes = needsQuotes || reserved.contains(c);
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    QString line = needsQuotes ? u'"' + quoted + u'"' : executable;
    // A literal "%" is written twice; then the value's own escape doubles every backslash.
    line.replace(u'%', QStringLiteral("%%"));
    line.replace(u'\\', QStringLiteral("\\\\"));
    return line + QStringLiteral(" %f");
}

QByteArray ProjectMimeTypeXml() {
    return QByteArrayLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info "
               "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"") +
           kProjectMimeType +
           QByteArrayLiteral(
               "\">\n"
               "    <sub-class-of type=\"text/plain\"/>\n"
               "    <comment>Plik programu ") +
           kProgramTitle +
           QByteArrayLiteral(
               "</comment>\n"
               "    <icon name=\"") +
           kIconName +
           QByteArrayLiteral(
               "\"/>\n"
               "    <glob pattern=\"*.pal\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n");
}

QByteArray DesktopEntryText(const QString& executable) {
    return QByteArrayLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=") +
           kProgramTitle +
           QByteArrayLiteral(
               "\n"
               "Comment=Nośność pali według PN-83/B-02482\n"
               "Exec=") +
           DesktopExecLine(executable).toUtf8() +
           QByteArrayLiteral(
               "\n"
               "Icon=") +
           kIconName +
           QByteArrayLiteral(
               "\n"
               "Terminal=false\n"
               "MimeType=") +
           kProjectMimeType +
           QByteArrayLiteral(
               ";\n"
               "Categories=Science;Engineering;\n"
               // Words a designer types into the desktop's search to find the program.
               "Keywords=pal;pale;nośność;fundament;palowy;geotechnika;PN-83/B-02482;pile;"
               "foundation;\n");
}

QByteArray WithDefaultApplication(const QByteArray& mimeapps) {
    const QByteArray type = kProjectMimeType;
    const struct {
        QByteArray section, value;
    } wanted[] = {
        {"[Default Applications]", QByteArray(kDesktopEntryFile)},
        {"[Added Associations]", QByteArray(kDesktopEntryFile) + ';'},
    };
    QList<QByteArray> lines = mimeapps.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const auto& w : wanted) {
        const QByteArray line = type + '=' + w.value;
        qsizetype section = -1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed() == w.section)
                section = i;
        if (section < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QByteArray();
            lines << w.section << line;
            continue;
        }
        qsizetype i = section + 1;
        bool replaced = false;
        for (; i < lines.size() && !lines[i].trimmed().startsWith('['); ++i) {
            const QByteArray key = lines[i].left(lines[i].indexOf('=')).trimmed();
            if (lines[i].contains('=') && key == type) {
                lines[i] = line;
                replaced = true;
            }
        }
        if (!replaced) {
            // After the section's last entry, before the blank lines that end it.
            while (i > section + 1 && lines[i - 1].trimmed().isEmpty())
                --i;
            lines.insert(i, line);
        }
    }
    return lines.join('\n') + '\n';
}

ToolRunner InstalledToolRunner() {
    return [](const QString& program, const QStringList& arguments) {
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            return 0;
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(found, arguments);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
            p.kill();
            return -1;
        }
        return p.exitCode();
    };
}

QString RegisterProjectFileType(const XdgHomes& homes, const QString& executable,
                                const ToolRunner& run) {
    const QString exec = DesktopExecLine(executable);
    if (exec.isEmpty())
        return Failed() + QStringLiteral("Ścieżka programu zawiera znaki niedozwolone: ") +
               executable;
    const QString mime = homes.data + QStringLiteral("/mime");
    const QString applications = homes.data + QStringLiteral("/applications");
    const QString icons = homes.data + QStringLiteral("/icons/hicolor/");
    QString error =
        WriteWhole(mime + QStringLiteral("/packages/tervana-pal.xml"), ProjectMimeTypeXml());
    for (int size : {64, 128}) {
        const QString folder = icons + QStringLiteral("%1x%1/").arg(size);
        if (error.isEmpty())
            error = WriteIcon(folder + QStringLiteral("apps/tervana.png"), size);
        if (error.isEmpty())
            error =
                WriteIcon(folder + QStringLiteral("mimetypes/application-x-tervana-pal.png"), size);
    }
    if (error.isEmpty())
        error = WriteWhole(applications + u'/' + QString::fromLatin1(kDesktopEntryFile),
                           DesktopEntryText(executable));
    if (error.isEmpty()) {
        const QString list = homes.config + QStringLiteral("/mimeapps.list");
        QFile current(list);
        QByteArray before;
        if (current.exists()) {
            if (current.open(QIODevice::ReadOnly))
                before = current.readAll();
            else
                error = QString::fromStdString(
                    CannotReadFileMessage(QDir::toNativeSeparators(list).toStdString()));
        }
        if (error.isEmpty())
            error = WriteWhole(list, WithDefaultApplication(before));
    }
    if (!error.isEmpty())
        return Failed() + error;
    const struct {
        const char* tool;
        QString folder;
    } tools[] = {{"update-mime-database", mime}, {"update-desktop-database", applications}};
    for (const auto& t : tools) {
        const int code = run(QString::fromLatin1(t.tool), {t.folder});
        if (code != 0)
            return Failed() + QStringLiteral("Program %1 zakończył się błędem (%2).")
                                  .arg(QString::fromLatin1(t.tool))
                                  .arg(code);
    }
    return {};
}

QString RegisterOnFirstRun(const SettingsFile& settings, const XdgHomes& homes,
                           const QString& executable, const ToolRunner& run) {
    if (!settings.ReadFlag(settings::kFirst))
        return {};
    const QString error = RegisterProjectFileType(homes, executable, run);
    if (!error.isEmpty())
        return error;
    try {
        settings.WriteFlag(settings::kFirst, false);
    } catch (const FileError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace tervana
