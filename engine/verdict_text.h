// A verdict text of the output table. Nearly every verdict is one of the program's fixed
// sentences, which a row refers to instead of copying: a table of a hundred layers holds a
// thousand of them, each longer than a string keeps without the heap. Any other text (set
// by a test or a report's fixture) is kept by the row itself. Reads like the optional text
// it replaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tervana {

class VerdictText {
public:
    VerdictText() = default;
    VerdictText(std::nullopt_t) {}
    VerdictText(std::string text) : owned_(std::move(text)) {}
    VerdictText(const char* text) : owned_(std::string(text)) {}

    // A sentence that outlives every table (a static text of the program).
    static VerdictText Fixed(const std::string& sentence) {
        VerdictText t;
        t.fixed_ = &sentence;
        return t;
    }

    bool has_value() const { return fixed_ || owned_; }
    explicit operator bool() const { return has_value(); }
    const std::string& operator*() const { return fixed_ ? *fixed_ : *owned_; }
    const std::string* operator->() const { return &**this; }
    const std::string& value() const { return fixed_ ? *fixed_ : owned_.value(); }
    std::string value_or(std::string_view fallback) const {
        return has_value() ? **this : std::string(fallback);
    }

private:
    const std::string* fixed_ = nullptr;
    std::optional<std::string> owned_;
};

}  // namespace tervana
