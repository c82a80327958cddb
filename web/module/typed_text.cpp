#include "web/module/typed_text.h"

#include <algorithm>

namespace tervana::web {

std::optional<std::string> TakenWhole(std::string_view pasted, const KeyRule& rule) {
    const std::size_t first = pasted.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::string();
    const std::string_view text =
        pasted.substr(first, pasted.find_last_not_of(" \t\r\n") - first + 1);
    std::string taken;
    for (char c : text) {
        const char32_t out =
            static_cast<unsigned char>(c) >= 0x80 ? 0 : rule(static_cast<char32_t>(c), taken);
        if (out == 0 || out == kBackspace || out >= 0x80)
            return std::nullopt;
        taken += static_cast<char>(out);
    }
    return taken;
}

namespace {

// The pasted text as a message quotes it: at most 40 bytes, never cut inside a letter.
std::string Quoted(std::string_view pasted) {
    std::size_t cut = std::min<std::size_t>(pasted.size(), 40);
    while (cut > 0 && cut < pasted.size() &&
           (static_cast<unsigned char>(pasted[cut]) & 0xC0) == 0x80)
        --cut;
    std::string shown(pasted.substr(0, cut));
    for (char& c : shown)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return "„" + shown + (cut < pasted.size() ? "…" : "") + "”";
}

}  // namespace

std::string RefusedPasteMessage(std::string_view field, std::string_view pasted) {
    return "Wklejony tekst " + Quoted(pasted) + " nie jest liczbą, którą przyjmuje pole „" +
           std::string(field) + "”; pole pozostało bez zmian.";
}

std::string RefusedCellPasteMessage(int row, std::string_view column, std::string_view pasted) {
    return "warstwa " + std::to_string(row + 1) + ", " + std::string(column) + ": wklejony tekst " +
           Quoted(pasted) +
           " nie jest liczbą, którą przyjmuje ta komórka; komórka pozostała bez zmian.";
}

// NOTE: the same lookup as the desktop's main window makes before it shows the message.
std::string FieldConversionMessage(const Project& project, const ConversionError& e) {
    for (InputField f : kAllInputFields)
        if (f != InputField::Edit11 && FieldText(project, f) == e.text())
            return std::string(FieldCaption(f)) + ": " + e.what();
    return e.what();
}

}  // namespace tervana::web
