// The undo and redo of the project's input: stacks of snapshots of the project value. Every
// edit, whatever control or command made it, reports to checkpoint() once it has changed the
// project, so one place knows of each change and can take it back.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/project.h"

namespace tervana {

class ProjectHistory {
public:
    // The steps kept; the oldest go first beyond it.
    static constexpr std::size_t kMaxSteps = 200;

    // A new, opened or imported project: no steps, `now` is where the next edit starts.
    void reset(const Project& now);
    // A change that is no edit of the user's (the normative refresh, the settings) becomes
    // the state the next edit starts from, without a step of its own.
    void rebase(const Project& now);
    // After an edit: the state before it becomes a step to undo, and what was undone can no
    // longer be redone. An edit of the same `group` (> 0) right after the last one joins its
    // step, so that typing into one field is undone at once. An edit that brings back the
    // state before the last step takes that step away (a new layer dropped unedited). False
    // when the input did not change.
    bool checkpoint(const Project& now, int group = 0);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The project to show after the undo (or redo); `now` is kept for the way back. The
    // values the window keeps besides the input (SameInput) stay those of `now`.
    std::optional<Project> undo(const Project& now);
    std::optional<Project> redo(const Project& now);

private:
    std::vector<Project> undo_;
    std::vector<Project> redo_;
    Project base_;
    int group_ = 0;  // of the last step, 0 when the next edit starts a step of its own
};

}  // namespace tervana
