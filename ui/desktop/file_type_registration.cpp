/*
 * Registers the project file type ".pal" with a freedesktop desktop for the current user on the
 * first run. WriteProjectFileType writes the shared-mime-info package, then the icons in each
 * size, then the desktop entry, then the type's lines in mimeapps.list. Each file is written whole
 * or not at all, and the writes stop at the first failure. RegisterOnFirstRun then hands the cache
 * tools to a ToolRunner; DesktopTools runs such a list one process at a time in the background,
 * under a time limit, and reports once through its done callback. FIRST is cleared only after
 * every step has succeeded.
 */
#include "ui/desktop/file_type_registration.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <string_view>
#include <utility>

#include "engine/program_info.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "ui/desktop/program_icon.h"

namespace tervana {

namespace {

// A variable that is unset, empty or relative is ignored, as the XDG rules require, and the folder
// under home is used instead; for example, XDG_DATA_HOME=data gives $HOME/.local/share.
QString Home(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : QDir::homePath() + fallback;
}

QString CannotWrite(const QString& path) {
    return QString::fromStdString(
        CannotWriteFileMessage(QDir::toNativeSeparators(path).toStdString()));
}

// Writes the whole file or nothing, by the atomic replace of the file layer: a file it
// replaces (the user's own mimeapps.list) keeps its mode, a symbolic link is written through,
// and nothing but a regular file is replaced. Returns the message of a failure, empty on
// success.
QString WriteWhole(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return CannotWrite(path);
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(),
                            std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const FileError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QString WriteIcon(const QString& path, int size) {
    // The PNG is made in memory first, so a failed rendering leaves no partial icon file.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !ProgramIcon(size).save(&buffer, "PNG"))
        return CannotWrite(path);
    return WriteWhole(path, png);
}

QString Failed() {
    return QStringLiteral(
        "Nie udało się zarejestrować typu plików „.pal” w systemie. "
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
        // A control character cannot be written on the Exec line at all; the empty result makes
        // WriteProjectFileType refuse the path.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
        needsQuotes = needsQuotes || reserved.contains(c);
        // Inside double quotes the desktop entry rules escape only these four characters, each
        // with one backslash.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // For /opt/my app/tervana the space calls for quotes, giving "/opt/my app/tervana" %f;
    // /opt/tervana/tervana stays bare and gives /opt/tervana/tervana %f.
    QString line = needsQuotes ? u'"' + quoted + u'"' : executable;
    // A literal "%" is written twice; then the value's own escape doubles every backslash.
    const bool percent = line.contains(u'%');
    line.replace(u'%', QStringLiteral("%%"));
    // For /a$b the first pass gives "/a\$b" in quotes; this line makes it "/a\\$b", which a reader
    // of the value turns back into "/a\$b".
    line.replace(u'\\', QStringLiteral("\\\\"));
    // NOTE: GIO looks for the program of the Exec line before it turns "%%" back into "%",
    // so it finds none and refuses the whole entry; started through env, the program is an
    // argument, which every launcher expands. env takes an argument holding "=" for a
    // variable, so such a path cannot be written at all.
    if (percent) {
        if (executable.contains(u'='))
            return {};
        // For /opt/50%/t the line becomes env /opt/50%%/t %f.
        line = QStringLiteral("env ") + line;
    }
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
    // The split leaves an empty last element for a file that ends in a newline; dropping it keeps
    // the newline from doubling at the join. An empty file gives no lines at all.
    QList<QByteArray> lines = mimeapps.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const auto& w : wanted) {
        const QByteArray line = type + '=' + w.value;
        qsizetype section = -1;
        // When the file holds a header twice, the last one is the one used.
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed() == w.section)
                section = i;
        if (section < 0) {
            // A new section is set apart from the text before it by one blank line, but an empty
            // file gets no blank line at its top.
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QByteArray();
            lines << w.section << line;
            continue;
        }
        qsizetype i = section + 1;
        bool replaced = false;
        // Every line of the section whose key is this type is replaced, not only the first; the
        // scan stops at the next header, leaving i on that header or at the end.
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
            // For [Default Applications], text/plain=x.desktop, a blank line and [Other], the scan
            // ends on [Other], steps back over the blank line, and inserts the type's line right
            // after text/plain.
            lines.insert(i, line);
        }
    }
    return lines.join('\n') + '\n';
}

QList<ToolCall> CacheRefreshCalls(const XdgHomes& homes) {
    // DesktopTools runs these in this order; a tool that is not installed is skipped there and is
    // not counted as a failure.
    return {{QStringLiteral("update-mime-database"), {homes.data + QStringLiteral("/mime")}},
            {QStringLiteral("update-desktop-database"),
             {homes.data + QStringLiteral("/applications")}}};
}

DesktopTools::DesktopTools(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    // When the time limit is reached, the process is killed and the list ends with a failure; the
    // limit is reported in whole seconds rounded up, so 1500 ms shows as 2 s.
    connect(timer_, &QTimer::timeout, this, [this] {
        stop();
        finish(Failed() + QStringLiteral("Program %1 nie zakończył pracy w ciągu %2 s i został "
                                         "zatrzymany.")
                              .arg(current_.program)
                              .arg((timeLimitMs_ + 999) / 1000));
    });
}

DesktopTools::~DesktopTools() {
    // NOTE: a tool left running would outlive the program (and Qt warns of a process
    // destroyed while it runs): it is ended first.
    stop();
}

ToolRunner DesktopTools::runner() {
    return [this](const QList<ToolCall>& calls, std::function<void(const QString&)> done) {
        run(calls, std::move(done));
    };
}

void DesktopTools::run(const QList<ToolCall>& calls,
                       std::function<void(const QString& error)> done) {
    // A list still running is stopped first, and its done callback is replaced without being
    // called.
    stop();
    queue_ = calls;
    done_ = std::move(done);
    next();
}

void DesktopTools::next() {
    while (!queue_.isEmpty()) {
        current_ = queue_.takeFirst();
        const QString found = QStandardPaths::findExecutable(current_.program);
        // A tool not found on PATH is skipped; an empty list, or a list of missing tools only,
        // ends at once with an empty error.
        if (found.isEmpty())
            continue;
        process_ = new QProcess(this);
        process_->setStandardInputFile(QProcess::nullDevice());
        process_->setStandardOutputFile(QProcess::nullDevice());
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus how) {
            release();
            // A crash is a failure whatever its code and is reported with -1; only exit code 0
            // moves on to the next tool.
            if (how != QProcess::NormalExit || code != 0) {
                finish(Failed() + QStringLiteral("Program %1 zakończył się błędem (%2).")
                                      .arg(current_.program)
                                      .arg(how == QProcess::NormalExit ? code : -1));
                return;
            }
            next();
        });
        connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
            // Other errors, a crash among them, are followed by finished, which reports them; a
            // failed start never reaches finished.
            if (e != QProcess::FailedToStart)
                return;
            release();
            finish(Failed() +
                   QStringLiteral("Nie można uruchomić programu %1.").arg(current_.program));
        });
        timer_->start(timeLimitMs_);
        process_->start(found, current_.arguments);
        return;
    }
    finish({});
}

void DesktopTools::release() {
    timer_->stop();
    // deleteLater is used because release runs inside the process's own finished or errorOccurred
    // signal.
    process_->deleteLater();
    process_ = nullptr;
}

void DesktopTools::finish(const QString& error) {
    queue_.clear();
    // done_ is taken out before it is called, so the callback runs at most once, even if it starts
    // another run.
    if (auto done = std::exchange(done_, nullptr))
        done(error);
}

void DesktopTools::stop() {
    timer_->stop();
    if (!process_)
        return;
    QProcess* p = std::exchange(process_, nullptr);
    // Disconnected first, so the finished signal of the killed process reaches neither next nor
    // finish.
    p->disconnect(this);
    if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(2000);
    }
    delete p;
}

QString WriteProjectFileType(const XdgHomes& homes, const QString& executable) {
    // A path that the Exec line cannot hold stops the registration before any file is written.
    const QString exec = DesktopExecLine(executable);
    if (exec.isEmpty())
        return Failed() + QStringLiteral("Ścieżka programu zawiera znaki niedozwolone: ") +
               executable;
    const QString mime = homes.data + QStringLiteral("/mime");
    const QString applications = homes.data + QStringLiteral("/applications");
    const QString icons = homes.data + QStringLiteral("/icons/hicolor/");
    QString error =
        WriteWhole(mime + QStringLiteral("/packages/tervana-pal.xml"), ProjectMimeTypeXml());
    // After a write fails, the later writes are skipped but the loop still runs through; the first
    // error is the one reported.
    for (int size : kIconSizes) {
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
        // A missing mimeapps.list counts as empty, so both sections are created; one that exists
        // but cannot be read stops here instead of being written over.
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
    // Every failure starts with Failed(), which tells the user the registration will be repeated
    // at the next start.
    return error.isEmpty() ? error : Failed() + error;
}

void RegisterOnFirstRun(const SettingsFile& settings, const XdgHomes& homes,
                        const QString& executable, const ToolRunner& run,
                        const std::function<void(const QString& message)>& done) {
    // This runs only while FIRST is set; FIRST is cleared below only after the tools succeed, so
    // any failure leaves it set and the whole registration runs again at the next start.
    if (!settings.ReadFlag(settings::kFirst))
        return;
    const QString error = WriteProjectFileType(homes, executable);
    if (!error.isEmpty()) {
        done(error);
        return;
    }
    run(CacheRefreshCalls(homes), [settings, done](const QString& toolError) {
        if (!toolError.isEmpty()) {
            done(toolError);
            return;
        }
        try {
            // A flag that cannot be written is reported like any other failure, and FIRST then
            // stays set.
            settings.WriteFlag(settings::kFirst, false);
        } catch (const FileError& e) {
            done(QString::fromUtf8(e.what()));
            return;
        }
        done({});
    });
}

}  // namespace tervana
