/*
 * Decides, field by field, which typed keys and pasted texts the main window's edit fields take
 * and which project options a key switches on, and builds the Polish notices for refused keys and
 * pastes. FieldKeyPress first applies the couplings that any key triggers, then passes the key
 * through the field's filter (decimal, integer or none), then applies the couplings that only a
 * taken key triggers. PastedFieldText replays a paste one character at a time through
 * FieldKeyPress on a copy of the project, so the project changes only when every character is
 * taken. FieldText maps each field to the project string it edits, which the conversion message
 * reads.
 */
#include "ui/rules/key_rules.h"

#include <algorithm>

#include "engine/numbers.h"
#include "engine/option_couplings.h"

namespace tervana {

namespace {

enum class Filter { None, Decimal, Integer };

// The title field has no filter, the five count fields take whole numbers, and every other field
// falls to the decimal filter through the default branch.
Filter FilterOf(InputField f) {
    switch (f) {
        case InputField::Edit11:
            return Filter::None;
        case InputField::Edit2:
        case InputField::Edit3:
        case InputField::Edit6:
        case InputField::Edit9:
        case InputField::Edit14:
            return Filter::Integer;
        default:
            return Filter::Decimal;
    }
}

// A result of 0 means the key is dropped; a field without a filter gets every key back unchanged.
char32_t Filtered(InputField f, char32_t key, char separator) {
    switch (FilterOf(f)) {
        case Filter::Decimal:
            return DecimalKeyFilter(key, separator);
        case Filter::Integer:
            return IntegerKeyFilter(key);
        case Filter::None:
            break;
    }
    return key;
}

// Any key, even one the filter drops, in spacing, group length, width or pile count selects the
// pile-group option.
bool IsGroupField(InputField f) {
    return f == InputField::Edit1 || f == InputField::Edit12 || f == InputField::Edit13 ||
           f == InputField::Edit14;
}

}  // namespace

std::string InputFieldName(InputField f) {
    // The enumerators carry no explicit values, so Edit1 is 0 and becomes "Edit1".
    return "Edit" + std::to_string(static_cast<int>(f) + 1);
}

std::string& FieldText(Project& p, InputField f) {
    switch (f) {
        case InputField::Edit1:
            return p.pileGroupDistance;
        case InputField::Edit2:
            return p.lengthRangeBegin;
        case InputField::Edit3:
            return p.lengthRangeEnd;
        case InputField::Edit4:
            return p.pileHeadZ;
        case InputField::Edit5:
            return p.pileHeadInFoundation;
        case InputField::Edit6:
            return p.recentSoilLayerNo;
        case InputField::Edit7:
            return p.minNtRequiredValue;
        case InputField::Edit8:
            return p.minNwRequiredValue;
        case InputField::Edit9:
            return p.negativeFrictionNo;
        case InputField::Edit10:
            return p.interpolationLevelZ;
        case InputField::Edit11:
            return p.fileTitle;
        case InputField::Edit12:
            return p.pileGroupLength;
        case InputField::Edit13:
            return p.pileGroupWidth;
        case InputField::Edit14:
            return p.pileGroupNo;
        case InputField::Edit15:
            return p.pileDiameter;
        case InputField::Edit16:
            return p.groundWaterZ;
        case InputField::Edit17:
            return p.groundLevel;
    }
    // Reached only for a value outside the enumeration, since the switch names all seventeen
    // fields.
    return p.fileTitle;
}

const std::string& FieldText(const Project& p, InputField f) {
    // The non-const overload only chooses a member and writes nothing, so casting away const here
    // changes no project.
    return FieldText(const_cast<Project&>(p), f);
}

char32_t FieldKeyPress(Project& p, InputField f, char32_t key, char separator) {
    // Fields whose every key chooses their option do so before the filter sees the key.
    if (IsGroupField(f))
        p.pileGroup = 1;
    // Typing into the length range clears both required-capacity boxes and chooses scope 2.
    if (f == InputField::Edit2 || f == InputField::Edit3) {
        p.minNtRequired = false;
        p.minNwRequired = false;
        p.resultsScope = 2;
    }
    // A required-capacity field chooses scope 3 and ticks its own box only, leaving the other box
    // as it was.
    if (f == InputField::Edit7 || f == InputField::Edit8) {
        p.resultsScope = 3;
        (f == InputField::Edit7 ? p.minNtRequired : p.minNwRequired) = true;
    }

    const char32_t out = Filtered(f, key, separator);
    // The other counts and levels choose their option only for a key they take.
    if (out != 0 && out != kBackspace) {
        // A dropped key or a backspace sets none of these options: an 'x' typed into Edit6 leaves
        // recentSoilLayer as it was.
        if (f == InputField::Edit6)
            p.recentSoilLayer = 1;
        else if (f == InputField::Edit9)
            p.negativeFriction = 1;
        else if (f == InputField::Edit16)
            p.groundWater = 1;
        else if (f == InputField::Edit10)
            p.interpolationLevel = 3;
    }
    return out;
}

char32_t FieldKeyPress(Project& p, InputField f, char32_t key, char separator,
                       const std::string& textBesideSelection) {
    // The coupling runs before the separator test, so a dropped second separator still changes the
    // project.
    const char32_t out = FieldKeyPress(p, f, key, separator);
    // With separator ',' and text "1,5" beside the selection, a typed ',' comes back as 0.
    if (FilterOf(f) == Filter::Decimal && out == static_cast<char32_t>(separator) &&
        textBesideSelection.find(separator) != std::string::npos)
        return 0;
    return out;
}

std::optional<std::string> PastedFieldText(Project& p, InputField f, const std::string& pasted,
                                           char separator, const std::string& before,
                                           const std::string& after) {
    if (FilterOf(f) == Filter::None)
        return pasted;
    // Surrounding blanks are trimmed; an all-blank paste becomes empty text, the loop does not
    // run, and an empty string is returned.
    const std::size_t first = pasted.find_first_not_of(" \t\r\n");
    const std::string text =
        first == std::string::npos
            ? std::string()
            : pasted.substr(first, pasted.find_last_not_of(" \t\r\n") - first + 1);
    // The couplings work on a copy, so a paste refused partway leaves p untouched.
    Project coupled = p;
    std::string taken;
    for (char c : text) {
        // Any byte of a multi-byte character is refused at once. The text beside the key includes
        // what was taken so far, so "1,2,3" fails at its second comma.
        const char32_t out = static_cast<unsigned char>(c) >= 0x80
                                 ? 0
                                 : FieldKeyPress(coupled, f, static_cast<char32_t>(c), separator,
                                                 before + taken + after);
        if (out == 0 || out == kBackspace)
            return std::nullopt;
        // The filtered key is stored, not c, since the filter may change the character it returns.
        taken += static_cast<char>(out);
    }
    p = std::move(coupled);
    return taken;
}

std::string RefusedKeyNotice(InputField f, char32_t key, char separator,
                             const std::string& textBesideSelection) {
    const std::string field = std::string("„") + FieldCaption(f) + "”";
    // Integer fields get the digits-only notice whatever key was refused.
    if (FilterOf(f) == Filter::Integer)
        return "Pole " + field + " przyjmuje tylko cyfry (liczbę całkowitą).";
    // Only a comma or point meets the one-separator notice, and only when the remaining text
    // already holds the separator.
    if ((key == U',' || key == U'.') && textBesideSelection.find(separator) != std::string::npos)
        return "Pole " + field + " ma już separator dziesiętny; liczba może mieć tylko jeden.";
    return "Pole " + field + " przyjmuje tylko cyfry i jeden separator dziesiętny „" +
           std::string(1, separator) + "”.";
}

namespace {

// The pasted text as a message quotes it: at most 40 bytes, never cut inside a letter of
// UTF-8, tabs and line ends shown as blanks.
std::string QuotedPaste(std::string_view pasted) {
    std::size_t cut = std::min<std::size_t>(pasted.size(), 40);
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut steps back until it
    // stands before a lead byte; when the text fits in 40 bytes nothing is cut.
    while (cut > 0 && cut < pasted.size() &&
           (static_cast<unsigned char>(pasted[cut]) & 0xC0) == 0x80)
        --cut;
    std::string shown(pasted.substr(0, cut));
    for (char& c : shown)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    // The ellipsis marks only a text that was shortened.
    return "„" + shown + (cut < pasted.size() ? "…" : "") + "”";
}

}  // namespace

std::string RefusedPasteMessage(std::string_view caption, std::string_view pasted) {
    return "Wklejony tekst " + QuotedPaste(pasted) + " nie jest liczbą, którą przyjmuje pole „" +
           std::string(caption) + "”; pole pozostało bez zmian.";
}

std::string RefusedCellPasteMessage(int row, std::string_view column, std::string_view pasted) {
    // The row is 0-based, so row 1 is shown as "warstwa 2".
    return "warstwa " + std::to_string(row + 1) + ", " + std::string(column) + ": wklejony tekst " +
           QuotedPaste(pasted) +
           " nie jest liczbą, którą przyjmuje ta komórka; komórka pozostała bez zmian.";
}

std::string RefusedPasteNotice(InputField f, const std::string& pasted) {
    return RefusedPasteMessage(FieldCaption(f), pasted);
}

// NOTE: the message named the text alone ("'0,0,4' nie jest poprawną wartością liczbową.");
// the field of the main window holding that text is named before it.
std::string FieldConversionMessage(const Project& project, const ConversionError& e) {
    // The first field in enum order whose text equals the failing text is named; the title is
    // skipped, being free text.
    for (InputField f : kAllInputFields)
        if (f != InputField::Edit11 && FieldText(project, f) == e.text())
            return std::string(FieldCaption(f)) + ": " + e.what();
    return e.what();
}

const char* FieldCaption(InputField f) {
    switch (f) {
        case InputField::Edit1:
            return "Rozstaw osiowy pali";
        case InputField::Edit2:
            return "Długość pala od";
        case InputField::Edit3:
            return "Długość pala do";
        case InputField::Edit4:
            return "Rzędna spodu zwieńczenia pala";
        case InputField::Edit5:
            return "Długość pala w zwieńczeniu";
        case InputField::Edit6:
            return "Liczba warstw gruntu stanowiąca świeży nasyp gruntowy";
        case InputField::Edit7:
            return "Wymagana nośność na wciskanie";
        case InputField::Edit8:
            return "Wymagana nośność na wyciąganie";
        case InputField::Edit9:
            return "Liczba warstw gruntu objętych tarciem negatywnym";
        case InputField::Edit10:
            return "Przyjęty poziom interpolacji";
        case InputField::Edit11:
            return "Tytuł obliczeń";
        case InputField::Edit12:
            return "Długość grupy pali";
        case InputField::Edit13:
            return "Szerokość grupy pali";
        case InputField::Edit14:
            return "Liczba pali w grupie";
        case InputField::Edit15:
            return "Średnica pala / szerokość boku";
        case InputField::Edit16:
            return "Poziom ustabilizowanego zwierciadła wody gruntowej";
        case InputField::Edit17:
            return "Rzędna terenu";
    }
    return "";
}

void PileCountKeyRelease(Project& p) {
    const std::string& text = p.pileGroupNo;
    // An empty count clears the support option; a text with any non-digit returns early and keeps
    // it.
    if (text.empty()) {
        p.pileNoInFoundation.reset();
        return;
    }
    // The field takes digits only; a pasted text that is no whole number changes nothing.
    for (char c : text)
        if (c < '0' || c > '9')
            return;
    // NOTE: the count is read from its digits, so a long run of them is "more than 2" and
    // never overflows.
    const std::size_t first = text.find_first_not_of('0');
    // Leading zeros are dropped and any run of two or more digits counts as 10, so "007" gives 7,
    // "12" gives 10 and "000" gives 0.
    const std::string digits = first == std::string::npos ? "" : text.substr(first);
    const int n = digits.empty() ? 0 : digits.size() > 1 ? 10 : digits[0] - '0';
    // A count of 0 matches no branch and leaves the option unchanged.
    if (n == 1)
        p.pileNoInFoundation = 1;
    else if (n == 2)
        p.pileNoInFoundation = 2;
    else if (n > 2)
        p.pileNoInFoundation = 3;
}

void RequiredCapacityClicked(Project& p, int box, bool checked) {
    SetRequiredBox(p, box, checked);
}

void ScopeOptionClicked(Project& p, int scope) {
    ChooseScope(p, scope);
}

}  // namespace tervana
