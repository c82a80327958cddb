// Registration of the project file type ".pal" for the user on the first run (FIRST = 1): a
// MIME type with the program's icon, a desktop entry that opens a file given as its first
// argument, and the program as the type's default application, by the shared MIME-info and
// desktop-entry conventions. The package installs the same names system-wide.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "files/settings.h"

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

// Runs a desktop tool with an argument list (never a shell); returns its exit code, or -1
// when it could not be run.
using ToolRunner = std::function<int(const QString& program, const QStringList& arguments)>;
// update-mime-database and update-desktop-database where they are installed; a missing tool
// is skipped (its cache is then refreshed by the desktop itself).
ToolRunner InstalledToolRunner();

// Writes the files and refreshes the caches. Returns the message for the user on failure
// (every file written before it stays; a later run writes them again), empty on success.
QString RegisterProjectFileType(const XdgHomes& homes, const QString& executable,
                                const ToolRunner& run);

// Start-up: when FIRST is 1, registers and then writes FIRST = 0. On failure FIRST stays 1,
// so the next start tries again, and the message is returned.
QString RegisterOnFirstRun(const SettingsFile& settings, const XdgHomes& homes,
                           const QString& executable, const ToolRunner& run);

}  // namespace tervana
