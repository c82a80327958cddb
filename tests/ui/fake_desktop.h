// A desktop made of scripts on the PATH, for the tests of what the program hands to it:
// xdg-mime answers the default program of a type from a table of its own, and xdg-open and
// the programs of the desktop entries write how they were started into a log. The entries
// lie in a data folder of their own, and HOME is a folder of its own too.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <utility>
#include <vector>

namespace tervana::testing {

inline const QString kXlsxType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

class FakeDesktop {
public:
    FakeDesktop() {
        QDir(dir_.path()).mkpath(QStringLiteral("bin"));
        QDir(dir_.path()).mkpath(QStringLiteral("data/applications"));
        QDir(dir_.path()).mkpath(QStringLiteral("home/Documents"));
        write(QStringLiteral("defaults"), QString());
        script(QStringLiteral("xdg-mime"),
               QStringLiteral("[ \"$1\" = query ] && [ \"$2\" = default ] || exit 1\n"
                              "while IFS='=' read -r type entry; do\n"
                              "  [ \"$type\" = \"$3\" ] && echo \"$entry\"\n"
                              "done < \"$(dirname \"$0\")/../defaults\"\n"
                              "exit 0\n"));
        logger(QStringLiteral("xdg-open"));
        set("PATH", dir_.filePath(QStringLiteral("bin")).toUtf8() + ':' + qgetenv("PATH"));
        set("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toUtf8());
        // The system's types stay known; its desktop entries do not.
        QDir(dir_.path()).mkpath(QStringLiteral("share"));
        QFile::link(QStringLiteral("/usr/share/mime"), dir_.filePath(QStringLiteral("share/mime")));
        set("XDG_DATA_DIRS", dir_.filePath(QStringLiteral("share")).toUtf8());
        set("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("home/.config")).toUtf8());
        set("HOME", dir_.filePath(QStringLiteral("home")).toUtf8());
    }
    ~FakeDesktop() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second.isNull())
                qunsetenv(it->first);
            else
                qputenv(it->first, it->second);
        }
    }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    // The desktop opens `mimeType` with the entry `entryId`, whose Exec line starts `program`.
    void setDefault(const QString& mimeType, const QString& entryId, const QString& program) {
        write(QStringLiteral("data/applications/") + entryId,
              QStringLiteral("[Desktop Entry]\nType=Application\nName=") + program +
                  QStringLiteral("\nExec=") + program + QStringLiteral(" %U\n"));
        logger(program);
        QFile table(dir_.filePath(QStringLiteral("defaults")));
        table.open(QIODevice::Append);
        table.write((mimeType + QLatin1Char('=') + entryId + QLatin1Char('\n')).toUtf8());
    }

    // xdg-open logs how it was started and ends with `status`, as it does when the program it
    // started could not open the document (4) or it found none (3).
    void failOpening(int status) {
        script(QStringLiteral("xdg-open"),
               QStringLiteral("echo \"$(basename \"$0\") $*\" >> \"$(dirname \"$0\")/../log\"\n"
                              "exit %1\n")
                   .arg(status));
    }

    // How the fake programs were started, one a line ("xdg-open /tmp/x.pdf"); waits a while
    // for `lines` lines, as they run on their own.
    QStringList log(int lines = 1) const {
        QElapsedTimer waited;
        waited.start();
        QStringList read;
        do {
            QFile file(dir_.filePath(QStringLiteral("log")));
            if (file.open(QIODevice::ReadOnly))
                read =
                    QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (read.size() >= lines)
                break;
            QTest::qWait(20);
        } while (waited.elapsed() < 5000);
        return read;
    }

    QString documents() const { return dir_.filePath(QStringLiteral("home/Documents")); }

private:
    void write(const QString& name, const QString& text) {
        QFile file(dir_.filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
    }
    void script(const QString& name, const QString& body) {
        const QString path = QStringLiteral("bin/") + name;
        write(path, QStringLiteral("#!/bin/sh\n") + body);
        QFile(dir_.filePath(path))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void logger(const QString& name) {
        script(name,
               QStringLiteral("echo \"$(basename \"$0\") $*\" >> \"$(dirname \"$0\")/../log\"\n"));
    }
    void set(const char* name, const QByteArray& value) {
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        qputenv(name, value);
    }

    QTemporaryDir dir_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

}  // namespace tervana::testing

// Texts as the failures of the tests show them.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
