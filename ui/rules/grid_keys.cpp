/*
 * Implements the key rules of the two input grids as plain functions over characters, rows and
 * columns, along with the notices for refused keys, a soil-name lookup and arrow movement. Every
 * number cell filters its keys through NumberCellKey, which turns either separator into the system
 * one. The tn column of the normative grid also checks the project's negative-friction settings.
 * Soil names are matched against SoilCatalogue after case and Polish marks are folded away.
 */
#include "ui/rules/grid_keys.h"

#include <utility>

#include "engine/numbers.h"
#include "engine/soil_catalogue.h"

namespace tervana {

namespace {

// The characters a number cell takes, as a typed value of a floating-point field can hold
// them: digits, the minus sign and the separator (the exponent and "+" are dropped).
char32_t NumberCellKey(char32_t key, char separator) {
    // Backspace always passes, so a cell can still be edited.
    if (key == kBackspace || (key >= U'0' && key <= U'9') || key == U'-')
        return key;
    // With ',' as the system separator, a typed '.' inserts ','.
    if (key == U',' || key == U'.' || key == static_cast<char32_t>(separator))
        return static_cast<char32_t>(separator);
    return 0;
}

bool AllDigits(const std::string& s) {
    // An empty count is not all digits, so a blank count makes tn untypeable.
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

}  // namespace

char32_t LayerGridKeyPress(int column, char32_t key, char separator) {
    // Columns 0 and 1 (Nr, Nazwa) and any index from 5 up take no key.
    if (column <= 1 || column >= kLayerGridColumns)
        return 0;
    return NumberCellKey(key, separator);
}

bool NormativeTnTypeable(const Project& p, int row) {
    // row + 1 >= size rejects both the last layer and any row outside the list; with 4 layers only
    // rows 0 to 2 pass.
    if (row < 0 || row + 1 >= static_cast<int>(p.layers.size()))
        return false;  // the last layer never takes tn
    // The option must be 1 and the count all digits: "3" passes, "3a" does not.
    if (p.negativeFriction != 1 || !AllDigits(p.negativeFrictionNo))
        return false;
    const std::string& count = p.negativeFrictionNo;
    // A layer without a number counts as row + 1.
    const int nr = p.layers[static_cast<std::size_t>(row)].Nr.value_or(row + 1);
    // Compared on the digits so that a long count cannot overflow.
    const std::size_t first = count.find_first_not_of('0');
    // A count of only zeros is 0, which covers no layer.
    if (first == std::string::npos)
        return false;
    // More than 9 significant digits is treated as covering every layer; up to 9 digits always
    // fits stoi, e.g. "007" gives 7 >= nr.
    if (count.size() - first > 9)
        return true;
    return std::stoi(count.substr(first)) >= nr;
}

char32_t NormativeGridKeyPress(const Project& p, int row, int column, char32_t key,
                               char separator) {
    // Only columns 2 to 9 take keys; column 6 is tn.
    if (column <= 1 || column > 9)
        return 0;
    if (column == 6 && !NormativeTnTypeable(p, row))
        return 0;
    return NumberCellKey(key, separator);
}

std::string RefusedCellKeyNotice(int row, std::string_view column, char32_t key, char separator,
                                 std::string_view textBesideSelection) {
    const std::string cell = "warstwa " + std::to_string(row + 1) + ", " + std::string(column);
    // The second-separator message applies only to a comma or point when the text beside the
    // selection already holds the separator. The row in the message is 1-based: row 1 gives
    // "warstwa 2".
    if ((key == U',' || key == U'.') && textBesideSelection.find(separator) != std::string::npos)
        return cell + ": liczba ma już separator dziesiętny; może mieć tylko jeden.";
    return cell + ": komórka przyjmuje tylko cyfry, minus i jeden separator dziesiętny „" +
           std::string(1, separator) + "”.";
}

std::string ReadOnlyCellNotice(int row, std::string_view column) {
    return "warstwa " + std::to_string(row + 1) + ", " + std::string(column) +
           ": tej komórki nie można zmienić.";
}

std::string FoldedSoilText(std::string_view text) {
    // The Polish letters with marks, upper and lower case, in UTF-8, and what they fold to.
    static constexpr std::pair<std::string_view, char> kMarked[] = {
        {"ą", 'a'}, {"ć", 'c'}, {"ę", 'e'}, {"ł", 'l'}, {"ń", 'n'}, {"ó", 'o'},
        {"ś", 's'}, {"ź", 'z'}, {"ż", 'z'}, {"Ą", 'a'}, {"Ć", 'c'}, {"Ę", 'e'},
        {"Ł", 'l'}, {"Ń", 'n'}, {"Ó", 'o'}, {"Ś", 's'}, {"Ź", 'z'}, {"Ż", 'z'},
    };
    std::string folded;
    // At each byte every marked letter is tried first; otherwise one byte is copied and only ASCII
    // A to Z is lowered, so letters not in the table pass unchanged.
    for (std::size_t i = 0; i < text.size();) {
        bool marked = false;
        for (const auto& [letter, plain] : kMarked)
            if (text.substr(i).starts_with(letter)) {
                folded += plain;
                i += letter.size();
                marked = true;
                break;
            }
        if (marked)
            continue;
        const char c = text[i++];
        folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}

std::optional<std::string> SoilNameFromTyped(std::string_view typed) {
    std::string wanted = FoldedSoilText(typed);
    // Trailing and then leading spaces go after folding; text that is only spaces gives nullopt.
    while (!wanted.empty() && wanted.back() == ' ')
        wanted.pop_back();
    const std::size_t first = wanted.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    wanted.erase(0, first);
    // An exact match wins first, so a name that also begins a later name is still found as itself;
    // then the first catalogue name, in catalogue order, that starts with the typed text.
    for (const SoilEntry& e : SoilCatalogue())
        if (FoldedSoilText(e.name) == wanted)
            return std::string(e.name);
    for (const SoilEntry& e : SoilCatalogue())
        if (FoldedSoilText(e.name).starts_with(wanted))
            return std::string(e.name);
    return std::nullopt;
}

// Left from column 0 wraps to the last column of the previous row: {0,0} goes to {0,4}, since row
// 0 stays. Right from the last column wraps to column 0 of the next row: with 3 rows, {2,4} goes
// to {2,0}.
GridCell LayerGridArrow(GridCell from, bool left, int rowCount) {
    const int last = kLayerGridColumns - 1;
    if (left) {
        if (from.column > 0)
            return {from.row, from.column - 1};
        return {from.row > 0 ? from.row - 1 : from.row, last};
    }
    if (from.column < last)
        return {from.row, from.column + 1};
    return {from.row + 1 < rowCount ? from.row + 1 : from.row, 0};
}

}  // namespace tervana
