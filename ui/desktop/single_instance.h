// The guard against a second copy of the program: a lock file per user, in the user's own
// runtime folder, held while the program runs; and the hand-over of a project file that a
// second copy was started with to the copy that runs.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

namespace tervana {

// "<runtime folder>/Tervana Molvik.lock": the user's runtime folder (XDG_RUNTIME_DIR), so the
// copies of other users of the machine neither block nor are blocked.
QString SingleInstanceLockPath();

class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& lockPath = SingleInstanceLockPath());

    // Takes the lock unless a running copy holds it. A lock left by a process that no longer
    // runs (a crash, a kill) never blocks: it is removed and taken.
    bool acquire();

private:
    QLockFile lock_;
};

// "<runtime folder>/Tervana Molvik.socket": where the running copy takes the files a second
// copy hands over.
QString SingleInstanceSocketPath();

// The running copy's end of the hand-over: a local socket in the user's runtime folder. A
// second copy started with a project file sends the file's path there, and ends.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(const QString& socketPath = SingleInstanceSocketPath(),
                            QObject* parent = nullptr);
    // Listens, in place of a socket file a copy that no longer runs may have left (the lock
    // says no other copy runs). False when the socket cannot be made.
    bool listen();

signals:
    // A second copy was started with this file (an absolute path).
    void fileHandedOver(const QString& path);

private:
    QLocalServer* server_;
    QString path_;
};

// The second copy's end: hands `file` (made absolute) to the running copy and waits for its
// word. False when no copy answers: the caller says that one runs, as before.
bool HandOverToRunningCopy(const QString& file,
                           const QString& socketPath = SingleInstanceSocketPath(),
                           int timeoutMs = 5000);

// "Program Tervana Molvik jest już uruchomiony. Należy zamknąć otwarty plik."
QString AlreadyRunningMessage();

// The exit status of a copy refused because another runs.
inline constexpr int kSecondCopyExitCode = 1;

// Shows AlreadyRunningMessage in a message box; on a platform without a screen (offscreen,
// minimal), where nobody could close the box, it is written to the standard error instead.
void ShowAlreadyRunning();

}  // namespace tervana
