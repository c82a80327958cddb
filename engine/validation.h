// The input checks made before every calculation: the whole project is walked in a fixed
// order and every refused item gives one message; an empty list means the input is accepted.
#pragma once

#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/project.h"

namespace tervana {

// The profile bottom the checks compare with: the bottom H of the last layer (0 when empty).
double ProfileBottom(const Project& p);

// Checks the project; never changes it. A number field whose text is no number throws
// ConversionError, which the window shows with its own message (the run stops there).
// `normativeRefreshed`: the layers' normative values were refreshed, so their unit weights
// are checked too.
std::vector<Message> ValidateInputMessages(const Project& p, char separator,
                                           bool normativeRefreshed = true);
// The same as the exact Polish texts, one per line of the window "Niepełne dane".
std::vector<std::string> ValidateInput(const Project& p, char separator);

// What the button "Wykonaj obliczenia nośności" checks: the page "Obliczenia" is entered
// (the completeness check and the normative refresh, which rewrites the layers' normative
// fields), then every check of the validation, all refused items at once.
std::vector<Message> CheckBeforeCalculation(Project& p, char separator);

}  // namespace tervana
