// A small writer of the JSON the page reads: objects and arrays built in order, strings and
// numbers written as the command line's JSON writes them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/json/json_output.h"

namespace tervana::web {

class JsonWriter {
public:
    JsonWriter& BeginObject(std::string_view key = {}) { return Open(key, '{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray(std::string_view key = {}) { return Open(key, '['); }
    JsonWriter& EndArray() { return Close(']'); }

    JsonWriter& String(std::string_view key, std::string_view value) {
        return Raw(key, cli::JsonString(value));
    }
    JsonWriter& Number(std::string_view key, double value) {
        return Raw(key, cli::JsonNumber(value));
    }
    JsonWriter& Integer(std::string_view key, long long value) {
        return Raw(key, std::to_string(value));
    }
    JsonWriter& Bool(std::string_view key, bool value) {
        return Raw(key, value ? "true" : "false");
    }
    // An optional choice: the number, or null when nothing is chosen.
    JsonWriter& Choice(std::string_view key, const std::optional<int>& value) {
        return Raw(key, value ? std::to_string(*value) : "null");
    }
    // Any JSON text as it is (an element of an array when `key` is empty).
    JsonWriter& Raw(std::string_view key, std::string_view json) {
        Separate();
        if (!key.empty())
            text_ += cli::JsonString(key) + ':';
        text_ += json;
        return *this;
    }

    const std::string& Text() const { return text_; }

private:
    JsonWriter& Open(std::string_view key, char bracket) {
        Raw(key, std::string(1, bracket));
        first_.push_back(true);
        return *this;
    }
    JsonWriter& Close(char bracket) {
        first_.pop_back();
        text_ += bracket;
        return *this;
    }
    void Separate() {
        if (first_.empty())
            return;
        if (!first_.back())
            text_ += ',';
        first_.back() = false;
    }

    std::string text_;
    std::vector<bool> first_;
};

// A colour 0xRRGGBB as the page's style sheets write it: "#rrggbb".
inline std::string CssColour(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

}  // namespace tervana::web
