// The undo and redo stacks of the project's input.
#include "ui/rules/project_history.h"

namespace tervana {

namespace {

// The input of `state` with what the window keeps besides it taken from `now`.
Project WithWindowValues(Project state, const Project& now) {
    state.wsp_q_t_ = now.wsp_q_t_;
    state.layer_count = now.layer_count;
    return state;
}

}  // namespace

void ProjectHistory::reset(const Project& now) {
    undo_.clear();
    redo_.clear();
    base_ = now;
    group_ = 0;
}

void ProjectHistory::rebase(const Project& now) {
    base_ = now;
    group_ = 0;
}

bool ProjectHistory::checkpoint(const Project& now, int group) {
    if (SameInput(now, base_))
        return false;
    redo_.clear();
    if (!undo_.empty() && SameInput(now, undo_.back())) {
        undo_.pop_back();
        group_ = 0;
    } else if (group > 0 && group == group_ && !undo_.empty()) {
        // The step already holds the state before the first key of this field.
    } else {
        undo_.push_back(base_);
        if (undo_.size() > kMaxSteps)
            undo_.erase(undo_.begin());
        group_ = group;
    }
    base_ = now;
    return true;
}

namespace {

// The state at the end of `from`, taken off it, with `now` kept on `to` for the way back.
Project Step(std::vector<Project>& from, std::vector<Project>& to, const Project& now) {
    to.push_back(now);
    Project state = WithWindowValues(std::move(from.back()), now);
    from.pop_back();
    return state;
}

}  // namespace

std::optional<Project> ProjectHistory::undo(const Project& now) {
    if (undo_.empty())
        return std::nullopt;
    base_ = Step(undo_, redo_, now);
    group_ = 0;
    return base_;
}

std::optional<Project> ProjectHistory::redo(const Project& now) {
    if (redo_.empty())
        return std::nullopt;
    base_ = Step(redo_, undo_, now);
    group_ = 0;
    return base_;
}

}  // namespace tervana
