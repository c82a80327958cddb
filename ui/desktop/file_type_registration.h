// Registration of the project file type ".pal" for the user on the first run (FIRST = 1): a
// MIME type with the program's icon, a desktop entry that opens a file given as its first
// argument, and the program as the type's default application, by the shared MIME-info and
// desktop-entry conventions. The package installs the same names system-wide.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "files/settings.h"

class QProcess;
class QTimer;

namespace tervana {

inline constexpr const char* kProjectMimeType = "application/x-tervana-pal";
inline constexpr const char* kDesktopEntryFile = "tervana.desktop";
inline constexpr const char* kIconName = "tervana";

// The user's data and configuration folders: $XDG_DATA_HOME and $XDG_CONFIG_HOME, or
// ~/.local/share and ~/.config when they are unset or not absolute.
struct XdgHomes {
    QString data;
    QString config;
};
XdgHomes UserXdgHomes();

// The Exec value that starts `executable` with one file: the path, quoted and escaped as the
// desktop-entry rules want it when it holds a blank, a quote, "$" or another reserved
// character, "%" written "%%" and the path then started through env, then "%f". Empty for a
// path with a line break, a tab or another control character, which an Exec line cannot
// hold, and for one holding both "%" and "=".
QString DesktopExecLine(const QString& executable);

QByteArray ProjectMimeTypeXml();
QByteArray DesktopEntryText(const QString& executable);
// The user's mimeapps.list with the program as the default and an added association of the
// type; every other line stays as it was.
QByteArray WithDefaultApplication(const QByteArray& mimeapps);

// The icon sizes the package installs and the registration writes (hicolor/<size>x<size>).
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A desktop tool and its arguments (never a shell).
struct ToolCall {
    QString program;
    QStringList arguments;
};

// update-mime-database and update-desktop-database for the user's folders.
QList<ToolCall> CacheRefreshCalls(const XdgHomes& homes);

// Runs the calls one after another and then calls `done` with an empty text, or with the
// message of the first that failed (the rest are not run). `done` may be called at once or
// later, from the event loop.
using ToolRunner = std::function<void(const QList<ToolCall>& calls,
                                      std::function<void(const QString& error)> done)>;

// Runs desktop tools in the background, so that the window never waits for them: one after
// another, each within a time limit; a tool that overruns it is ended and counts as failed.
// A tool that is not installed is skipped (its cache is then refreshed by the desktop
// itself). A tool still running when this object goes is ended with it.
class DesktopTools : public QObject {
    Q_OBJECT
public:
    explicit DesktopTools(QObject* parent = nullptr);
    ~DesktopTools() override;

    void run(const QList<ToolCall>& calls, std::function<void(const QString& error)> done);
    bool running() const { return process_ != nullptr; }
    void setTimeLimit(int milliseconds) { timeLimitMs_ = milliseconds; }
    // A ToolRunner that runs the calls here.
    ToolRunner runner();

private:
    void next();
    // The running tool has ended (or could not start): its object goes.
    void release();
    void finish(const QString& error);
    // Ends the running tool and waits for its end, so that nothing is left running.
    void stop();

    QList<ToolCall> queue_;
    std::function<void(const QString&)> done_;
    QProcess* process_ = nullptr;
    QTimer* timer_;
    ToolCall current_;
    int timeLimitMs_ = 10000;
};

// Writes the files of the registration. Returns the message for the user on failure (every
// file written before it stays; a later run writes them again), empty on success.
QString WriteProjectFileType(const XdgHomes& homes, const QString& executable);

// Start-up: when FIRST is 1, writes the files and then refreshes the desktop's caches with
// `run`; when all went well, writes FIRST = 0. `done` gets the message for the user on
// failure (FIRST then stays 1, so the next start tries again), else an empty text; it is not
// called when FIRST is not set.
void RegisterOnFirstRun(const SettingsFile& settings, const XdgHomes& homes,
                        const QString& executable, const ToolRunner& run,
                        const std::function<void(const QString& message)>& done);

}  // namespace tervana
