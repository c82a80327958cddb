// The guard against a second copy of the program: a lock file per user, in the user's own
// runtime folder, held while the program runs.
#pragma once

#include <QLockFile>
#include <QString>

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

// "Program Tervana Molvik jest już uruchomiony. Należy zamknąć otwarty plik."
QString AlreadyRunningMessage();

// The exit status of a copy refused because another runs.
inline constexpr int kSecondCopyExitCode = 1;

// Shows AlreadyRunningMessage in a message box; on a platform without a screen (offscreen,
// minimal), where nobody could close the box, it is written to the standard error instead.
void ShowAlreadyRunning();

}  // namespace tervana
