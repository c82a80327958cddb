// The pieces of the input validation, shared by its source files; not for other callers.
#pragma once

#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/numbers.h"
#include "engine/project.h"

namespace tervana::validation {

// The project being checked and the messages found so far; the input is accepted while none.
struct Checker {
    const Project& p;
    char separator;
    double profileBottom;
    std::vector<Message> messages;

    void Add(MessageCode code, std::vector<std::string> args = {}) {
        messages.push_back({code, std::move(args)});
    }
    bool Refused() const { return !messages.empty(); }
    // A field's text as a number; throws ConversionError when it is none.
    double Number(const std::string& text) const { return FieldToNumber(text, separator); }
};

void CheckSoilLayers(Checker& c);       // steps 2 to 4
void CheckPileTypeAndSize(Checker& c);  // step 8
void CheckExpandedBase(Checker& c);     // step 18
void CheckUserPile(Checker& c);         // step 19

}  // namespace tervana::validation
