// What the desktop says about its programs, asked the freedesktop way: the default program of
// a type (`xdg-mime query default`), its desktop entry, and starting programs without waiting
// for them. The desktop's own "open" (xdg-open) answers success as soon as it has started,
// whether or not it finds a program, so the program asks first.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QUrl;

namespace tervana {

// The desktop entry the desktop opens `mimeType` with ("libreoffice-calc.desktop"); an empty
// text when it has none (or its entry is not installed), nullopt when the desktop cannot be
// asked (no xdg-mime).
std::optional<QString> DefaultDesktopEntry(const QString& mimeType);

// The file of an installed desktop entry, looked up in $XDG_DATA_HOME/applications and the
// "applications" folders of $XDG_DATA_DIRS; empty when there is none.
QString DesktopEntryFile(const QString& entryId);

// The program of a desktop entry's Exec line (its first word, quotes removed).
QString DesktopEntryProgram(const QString& entryFile);

// The type the desktop gives a document: "x-scheme-handler/https" for a web address, the type
// of a local file by its name otherwise.
QString DesktopTypeOf(const QUrl& url);

// Starts a program without waiting for it; false when it cannot be started.
bool StartProgram(const QString& program, const QStringList& arguments);

// Starts a program without waiting for it, as StartProgram does, and watches it for
// `watchMilliseconds`: when it ends in failure by then, `failed` is called with its exit status
// (above 128 when a signal ended it). Meant for xdg-open, which waits for the program it starts
// and says with its status whether that program could open the document. False when it cannot
// be started.
bool StartWatchedProgram(const QString& program, const QStringList& arguments,
                         int watchMilliseconds, std::function<void(int exitStatus)> failed);

}  // namespace tervana
