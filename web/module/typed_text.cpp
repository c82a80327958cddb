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

}  // namespace tervana::web
