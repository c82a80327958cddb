// The key filters and couplings of the main window's input fields: which keys a field takes
// and which option a typed key chooses. Plain functions on the Project, so that the tests
// drive them without a display; the window only re-shows the project afterwards.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/numbers.h"
#include "engine/project.h"

namespace tervana {

// The main window's edit fields, by their control names.
enum class InputField {
    Edit1,   // group spacing r
    Edit2,   // length range "od"
    Edit3,   // length range "do"
    Edit4,   // depth of the pile-cap underside
    Edit5,   // pile length in the cap
    Edit6,   // fresh-fill layer count
    Edit7,   // required compression capacity
    Edit8,   // required tension capacity
    Edit9,   // negative-friction layer count
    Edit10,  // interpolation level
    Edit11,  // title
    Edit12,  // group length A
    Edit13,  // group width B
    Edit14,  // number of piles
    Edit15,  // pile diameter or side
    Edit16,  // groundwater depth
    Edit17,  // ground level
};

inline constexpr InputField kAllInputFields[] = {
    InputField::Edit1,  InputField::Edit2,  InputField::Edit3,  InputField::Edit4,
    InputField::Edit5,  InputField::Edit6,  InputField::Edit7,  InputField::Edit8,
    InputField::Edit9,  InputField::Edit10, InputField::Edit11, InputField::Edit12,
    InputField::Edit13, InputField::Edit14, InputField::Edit15, InputField::Edit16,
    InputField::Edit17,
};

// "Edit1" … "Edit17".
std::string InputFieldName(InputField f);

// The project text a field edits.
std::string& FieldText(Project& p, InputField f);
const std::string& FieldText(const Project& p, InputField f);

// A key typed into a field: applies the coupling of the field to the project (the option the
// field belongs to) and returns the key to insert, 0 when the key is dropped. Comma and
// point become the decimal separator in the decimal fields; no field takes a minus sign.
char32_t FieldKeyPress(Project& p, InputField f, char32_t key, char separator);

// FieldKeyPress for a field that holds `textBesideSelection` (its text without the selected
// part, which a typed key replaces): a decimal separator is dropped when the text already
// has one, so "0,0,4" cannot be typed. The coupling applies all the same.
char32_t FieldKeyPress(Project& p, InputField f, char32_t key, char separator,
                       const std::string& textBesideSelection);

// A pasted text as the field takes it: blanks around it dropped and, in a decimal field, a
// comma or point made the separator; the couplings of the pasted keys apply. NOTE: a text of
// which the field would have to drop a character (a letter, a minus, an exponent, a second
// separator with `before` and `after`) changed its value silently ("1,2,3" became 1,23, "1e3"
// became 13): it is refused whole, nullopt, and the project is left as it was.
std::optional<std::string> PastedFieldText(Project& p, InputField f, const std::string& pasted,
                                           char separator, const std::string& before,
                                           const std::string& after);

// What the window says when a field refuses a typed key, and a pasted text.
std::string RefusedKeyNotice(InputField f, char32_t key, char separator,
                             const std::string& textBesideSelection);
std::string RefusedPasteNotice(InputField f, const std::string& pasted);
// "Wklejony tekst „12,5 7” nie jest liczbą, którą przyjmuje pole „Rozstaw osiowy pali”; pole
// pozostało bez zmian." for a field named by its caption (a long text cut).
std::string RefusedPasteMessage(std::string_view caption, std::string_view pasted);
// The same for a cell of a grid, named by its layer (0-based `row`) and column caption:
// "warstwa 2, Z: wklejony tekst „-3,5x” nie jest liczbą, którą przyjmuje ta komórka; …".
std::string RefusedCellPasteMessage(int row, std::string_view column, std::string_view pasted);

// The field of the main window whose text `e` names, before its message ("Rozstaw osiowy
// pali: '0,' nie jest poprawną wartością liczbową."); the message alone when no field holds
// that text.
std::string FieldConversionMessage(const Project& project, const ConversionError& e);

// The field's caption in the window, which a message about its text names.
const char* FieldCaption(InputField f);

// Key release in the number of piles: the support option follows the count (1, 2, more);
// 0 changes nothing; an empty field leaves no support option chosen.
void PileCountKeyRelease(Project& p);

// A click on "Wymagana nośność …" (box 1 compression, 2 tension) after which the box is
// `checked`: the scope "Oblicz długość pala dla określonej nośności:" is chosen, and unchosen
// again when neither box stays checked.
void RequiredCapacityClicked(Project& p, int box, bool checked);

// A click on the whole-profile (1) or length-range (2) option: both required-capacity boxes
// are unchecked and the clicked option is chosen.
void ScopeOptionClicked(Project& p, int scope);

}  // namespace tervana
