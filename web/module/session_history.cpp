// The undo and redo of the session: the desktop's steps (ui/rules/project_history.h) over the
// one open project.
#include "web/module/session.h"

namespace tervana::web {

void Session::Edited(int group) {
    history_.checkpoint(project_, group);
}

bool Session::Undo() {
    std::optional<Project> before = history_.undo(project_);
    if (!before)
        return false;
    project_ = std::move(*before);
    return true;
}

bool Session::Redo() {
    std::optional<Project> after = history_.redo(project_);
    if (!after)
        return false;
    project_ = std::move(*after);
    return true;
}

}  // namespace tervana::web
