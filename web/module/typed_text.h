// What the page's number fields and cells take of a pasted text. The keys themselves, and the
// messages that name the field or the cell a refused text was meant for, are the desktop's
// key rules; this only applies them to a whole text at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/numbers.h"
#include "engine/project.h"
#include "ui/rules/key_rules.h"

namespace tervana::web {

// The key rule of a field or cell: the character a key gives where `taken` has been taken so
// far, 0 when it is dropped.
using KeyRule = std::function<char32_t(char32_t key, const std::string& taken)>;

// The pasted text as the rule takes it, key by key, without the blanks around it; nullopt when
// the rule would drop any character of it, so that "12,5<Tab>7" is never taken as 12,57 nor
// "-3,5" as 3,5 (a character beyond ASCII is dropped by every number rule).
std::optional<std::string> TakenWhole(std::string_view pasted, const KeyRule& rule);

}  // namespace tervana::web
