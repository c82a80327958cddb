/*
 * Reads a text file of the companion program into a project by starting from a copy of `fresh`,
 * then walking its records in a fixed order. ImportRgm checks the size limits, converts the bytes
 * to UTF-8 and clears the layers and groundwater. Import::Read then takes each record through
 * RgmText, which holds the read position and the line number used in messages. Any missing or
 * malformed number throws FileError naming the line, so no OpenedProject is returned. After the
 * read, the pile is set to the precast type, its technology is chosen and load-capacity analysis
 * is switched on.
 */
#include "files/rgm_import.h"

#include <limits>
#include <string>

#include "engine/numbers.h"
#include "engine/option_couplings.h"
#include "engine/pile_types.h"
#include "engine/soil_catalogue.h"
#include "files/file_error.h"
#include "files/ini.h"
#include "files/text_encoding.h"

namespace tervana {

namespace {

// `line` is the line on which the text ran out, since token() counts every line break it skips
// before failing.
std::string missingNumberMessage(std::size_t line, const char* item) {
    return "Niekompletny plik programu Rigmont Hestora: w wierszu " + std::to_string(line) +
           " brakuje liczby (" + item + ").";
}

std::string badNumberMessage(std::size_t line, std::string_view token, const char* item) {
    return "Błąd w pliku programu Rigmont Hestora, wiersz " + std::to_string(line) + ": „" +
           ShownValue(token) + "” nie jest poprawną liczbą (" + item + ").";
}

// Lines and blank-separated numbers, read the way the companion program writes them: a
// number may continue on a following line unless its record ends at the line end.
class RgmText {
public:
    // Keeps only a view, so the bytes must outlive the reader; in ImportRgm they are the converted
    // text, which lives through the whole Read call.
    explicit RgmText(std::string_view bytes) : s_(bytes) {}

    // The rest of the current line, then the next line.
    std::string_view Line() {
        // A trailing CR is cut, so a CR LF file gives the same title as an LF one: "Tytul\r\n"
        // yields "Tytul".
        const std::size_t end = lineEnd();
        std::string_view line = s_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        skipLine();
        return line;
    }

    void SkipLine() { skipLine(); }

    // Whether only blanks remain before the line end. NOTE: blanks after the last number
    // end the record too, so they never let the next line's first number into it.
    bool LineEndsHere() {
        // Stops at the '\n' without passing it, so the following SkipLine still moves to the next
        // line.
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r'))
            ++pos_;
        return pos_ >= s_.size() || s_[pos_] == '\n';
    }

    // Unlike Count, any whole number IniWholeNumber accepts is returned, negative ones included.
    long long Integer(const char* item) {
        const std::string_view t = token(item);
        if (auto n = IniWholeNumber(t))
            return *n;
        throw FileError(badNumberMessage(line_, t, item));
    }

    // A count of layers or piles: a whole number the count fields can hold (0 to the
    // largest int); anything else is refused like a malformed number. NOTE: a larger or
    // negative count became a field the calculation could not convert.
    long long Count(const char* item) {
        const std::string_view t = token(item);
        // For example "-3" or "3000000000" is refused, while "0" passes.
        const auto n = IniWholeNumber(t);
        if (n && *n >= 0 && *n <= std::numeric_limits<int>::max())
            return *n;
        throw FileError(badNumberMessage(line_, t, item));
    }

    double Real(const char* item) {
        const std::string_view t = token(item);
        try {
            // Always converted with the point as separator, whatever separator the fields use.
            return FieldToNumber(t, '.');
        } catch (const ConversionError&) {
            throw FileError(badNumberMessage(line_, t, item));
        }
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    std::size_t lineEnd() const {
        const std::size_t end = s_.find('\n', pos_);
        return end == std::string_view::npos ? s_.size() : end;
    }

    // line_ grows only when a '\n' is passed; on a last line with no break, pos_ stays at the end,
    // so any further token reports a missing number.
    void skipLine() {
        const std::size_t end = lineEnd();
        if (end < s_.size())
            ++line_;
        pos_ = end < s_.size() ? end + 1 : end;
    }

    // Line breaks are skipped like blanks and counted, which lets a record continue onto following
    // lines and keeps line_ on the token's own line for messages.
    std::string_view token(const char* item) {
        while (pos_ < s_.size() && isSpace(s_[pos_])) {
            if (s_[pos_] == '\n')
                ++line_;
            ++pos_;
        }
        if (pos_ >= s_.size())
            throw FileError(missingNumberMessage(line_, item));
        const std::size_t begin = pos_;
        while (pos_ < s_.size() && !isSpace(s_[pos_]))
            ++pos_;
        return s_.substr(begin, pos_ - begin);
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// Reading one companion file into one project.
class Import {
public:
    Import(std::string_view bytes, Project& p, char separator)
        : in_(bytes), p_(p), sep_(separator) {}

    // The calls follow the record order of the file; each reads its record's numbers and then
    // skips the rest of that line.
    void Read() {
        p_.fileTitle = std::string(in_.Line());
        readLayers();
        readCountOption("świeży nasyp gruntowy", p_.recentSoilLayer, p_.recentSoilLayerNo);
        const long long section = in_.Integer("przekrój pala prefabrykowanego");
        in_.SkipLine();
        // Only these three values call ChooseStandardSection; any other value leaves the section
        // of `fresh`.
        if (section == 25 || section == 30 || section == 40)
            ChooseStandardSection(p_, static_cast<int>(section), sep_);
        // Stored as field text with two decimals and the user's separator, e.g. 1.5 with ','
        // becomes "1,50".
        p_.pileHeadZ = shown(in_.Real("rzędna spodu zwieńczenia pala"));
        in_.SkipLine();
        p_.pileHeadInFoundation = shown(in_.Real("długość pala w zwieńczeniu"));
        in_.SkipLine();
        // The returned count also sets how many per-layer negative-friction lines follow.
        const long long k =
            readCountOption("tarcie negatywne", p_.negativeFriction, p_.negativeFrictionNo);
        readNegativeFriction(k);
        readSupportAndInterpolation();
        readGroup();
        readScope();
    }

private:
    std::string shown(double value) const { return FormatNumber(2, value, sep_); }

    void readLayers() {
        const long long n = in_.Integer("liczba warstw gruntu");
        in_.SkipLine();
        // Checked before any layer is appended; a negative count reads no layers at all.
        if (n > kMaxLayers)
            throw FileError(TooManyLayersMessage(std::to_string(n)));
        for (long long i = 0; i < n; ++i)
            readLayer();
    }

    void readLayer() {
        const char* item = "warstwa gruntu";
        // The record holds the number, the soil code, H, IDIL, the unit weight and an optional
        // material factor.
        in_.Integer(item);  // the layer number, which the row numbering replaces
        const long long code = in_.Integer(item);
        const double h = in_.Real(item), idil = in_.Real(item), gamma = in_.Real(item);
        // Whether a factor follows is decided by what remains on the line; without it, Gm keeps
        // the value AppendLayer gave the row.
        const bool hasFactor = !in_.LineEndsHere();
        const double gm = hasFactor ? in_.Real(item) : 0.0;
        in_.SkipLine();
        AppendLayer(p_);
        InputRow& row = p_.layers.back();
        // A code outside this range, or one with no or an empty name, leaves Nazwa as AppendLayer
        // set it.
        if (code >= kNoSoilFileCode && code <= 25)
            if (auto name = SoilName(static_cast<int>(code)); name && !name->empty())
                row.Nazwa = *name;
        row.H = round2(h);
        row.IDIL = round2(idil);
        row.Gamma = round2(gamma);
        if (hasFactor)
            row.Gm = round2(gm);
        row.ZmianaGamma = 1;  // the unit weight counts as the user's value
    }

    // Option 1 "none", 2 "a number of layers", then the count; returns the count.
    long long readCountOption(const char* item, std::optional<int>& option, std::string& count) {
        // File choice 1 maps to option 0 and 2 to option 1; any other value leaves the option of
        // `fresh`, and a count of 0 leaves its count text.
        const long long choice = in_.Integer(item);
        const long long n = in_.Count(item);
        in_.SkipLine();
        if (choice == 1 || choice == 2)
            option = static_cast<int>(choice - 1);
        if (n != 0)
            count = std::to_string(n);
        return n;
    }

    void readNegativeFriction(long long k) {
        for (long long i = 0; i < k; ++i) {
            // Flag 1 gives the layer's Tn, and ZmianaTn marks it as the user's value.
            const long long flag = in_.Integer("tarcie negatywne warstwy");
            const double tn = in_.Real("tarcie negatywne warstwy");
            in_.SkipLine();
            // NOTE: lines beyond the last layer belong to no layer and change nothing.
            if (flag == 1 && i < static_cast<long long>(p_.layers.size())) {
                p_.layers[static_cast<std::size_t>(i)].Tn = round2(tn);
                p_.layers[static_cast<std::size_t>(i)].ZmianaTn = 1;
            }
        }
    }

    void readSupportAndInterpolation() {
        const long long support = in_.Integer("oparcie fundamentu");
        in_.SkipLine();
        // Values outside 1 to 3 leave the setting of `fresh`.
        if (support >= 1 && support <= 3)
            p_.pileNoInFoundation = static_cast<int>(support);
        const long long level = in_.Integer("poziom interpolacji");
        const double z = in_.Real("poziom interpolacji");
        in_.SkipLine();
        if (level >= 1 && level <= 3)
            p_.interpolationLevel = static_cast<int>(level);
        // Unlike the group values, the level is written even when it is zero.
        p_.interpolationLevelZ = shown(z);
    }

    void readGroup() {
        const char* item = "grupa pali";
        const long long option = in_.Integer(item);
        const double r = in_.Real(item), a = in_.Real(item), b = in_.Real(item);
        const long long n = in_.Count(item);
        in_.SkipLine();
        if (option == 1 || option == 2)
            p_.pileGroup = static_cast<int>(option - 1);
        // A zero keeps the text of `fresh`, so unset values in the file do not blank the fields.
        if (r != 0)
            p_.pileGroupDistance = shown(r);
        if (a != 0)
            p_.pileGroupLength = shown(a);
        if (b != 0)
            p_.pileGroupWidth = shown(b);
        if (n != 0)
            p_.pileGroupNo = std::to_string(n);
    }

    void readScope() {
        const char* range = "zakres długości pala";
        const long long rangeOption = in_.Integer(range);
        const long long first = in_.Integer(range), last = in_.Integer(range);
        in_.SkipLine();
        // Each scope record set to 1 calls ChooseScope with its own number, in file order: 2 for
        // the range, 3 for the required capacity, 1 for the whole profile.
        if (rangeOption == 1)
            ChooseScope(p_, 2);
        if (first != 0)
            p_.lengthRangeBegin = std::to_string(first);
        if (last != 0)
            p_.lengthRangeEnd = std::to_string(last);

        const char* required = "wymagana nośność";
        const long long requiredOption = in_.Integer(required);
        const long long ntFlag = in_.Integer(required);
        const double nt = in_.Real(required);
        const long long nwFlag = in_.Integer(required);
        const double nw = in_.Real(required);
        in_.SkipLine();
        if (requiredOption == 1)
            ChooseScope(p_, 3);
        SetRequiredBox(p_, 1, ntFlag == 1);
        SetRequiredBox(p_, 2, nwFlag == 1);
        if (nt != 0)
            p_.minNtRequiredValue = shown(nt);
        if (nw != 0)
            p_.minNwRequiredValue = shown(nw);

        // The last record; it is read without SkipLine, so anything after it is ignored.
        if (in_.Integer("cały profil") == 1)
            ChooseScope(p_, 1);
    }

    RgmText in_;
    Project& p_;
    char sep_;
};

}  // namespace

OpenedProject ImportRgm(std::string_view bytes, const Project& fresh, char separator) {
    CheckFileLimits(bytes);
    // Both imported and restoreButtonVisible are true for every import, and missingKeys stays
    // empty.
    OpenedProject opened{fresh, true, true, {}};
    // The title is the only text; the numbers are ASCII in either encoding.
    const FileText text = FileTextToUtf8(bytes);
    opened.readAsUtf8 = text.readAsUtf8;
    Project& p = opened.project;
    // The layers of `fresh` are dropped, so the project holds only the file's layers.
    p.layers.clear();
    p.groundWater = 0;  // the companion file carries no groundwater
    Import(text.text, p, separator).Read();
    // Applied after Read, so the precast type holds whatever the section record gave, and the
    // technology is chosen against it.
    ChoosePileType(p, kPrecastPileType);
    p.pileTechnology = SelectTechnology(kPrecastPileType, 1, p.pileTechnology);
    p.loadCapacityAnalysis = true;
    return opened;
}

}  // namespace tervana
