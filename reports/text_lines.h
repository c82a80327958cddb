// A report being written line by line, joined with CR LF at the end.
#pragma once

#include <string>
#include <vector>

namespace tervana {

class TextLines {
public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    void blank(int count = 1) {
        for (int i = 0; i < count; ++i)
            lines_.emplace_back();
    }
    // Every line followed by CR LF, nothing after the last one.
    std::string joined() const {
        std::string text;
        for (const std::string& line : lines_)
            text += line + "\r\n";
        return text;
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace tervana
