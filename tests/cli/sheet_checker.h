// Reads a calculation sheet as a checking engineer does: every line "a = expression =
// result" is evaluated with exact decimals and compared with the result it prints, and every
// comparison of two numbers ("2.10 m ≥ 1.69 m") must hold. A value the sheet writes cut short
// ("10.6183802…") stands, in later lines, for the exact value of the line that printed it.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/decimal.h"

namespace tervana::testing {

class SheetChecker {
public:
    // With `derivations`, the lines are those of one whole sheet in order, and a number a
    // calculation or a comparison uses must have been written on a line above it (an input,
    // or a value derived there) or be a constant of the formulas.
    explicit SheetChecker(bool derivations = false) : derivations_(derivations) {}

    // Checks one line of the text form; returns an empty string when it holds or is no
    // calculation line, else what is wrong.
    std::string Check(std::string_view line) {
        std::string text(line.substr(0, line.find("│")));
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        used_.clear();
        // What the line states before its first " = " ("q(ID 0.40, między ID 0.33 i 0.67)")
        // is stated for its calculation.
        if (const std::size_t eq = text.find(" = "); eq != std::string::npos)
            Remember(text.substr(0, eq));
        std::string wrong = CheckCalculation(text);
        if (wrong.empty() && derivations_)
            for (const Decimal& used : used_)
                if (const Decimal v = used.Sign() < 0 ? -used : used;
                    !seen_.count(v) && !IsConstant(v)) {
                    wrong = "liczba nie wyprowadzona wyżej: " + text;
                    break;
                }
        Remember(text);
        return wrong;
    }

private:
    std::string CheckCalculation(const std::string& text) {
        bool named = false;
        if (!ComparisonsHold(text, &named, &used_))
            return "porównanie nie zachodzi: " + text;
        // "Nt = 1236.64 kN ≥ Nt,wym = 1200.00 kN": a comparison of two named values, no
        // calculation.
        if (named)
            return {};
        std::vector<std::string> parts = Split(text, " = ");
        const std::string last = parts.back();
        const std::size_t approx = last.find(" ≈ ");
        if (parts.size() < 2 || (parts.size() < 3 && approx == std::string::npos))
            return {};
        // The result: "R", "X ≈ R" or, after an expression, "≈ R".
        std::string expression = parts[parts.size() - 2], shown, rounded = last;
        if (approx != std::string::npos) {
            const std::string left = last.substr(0, approx);
            rounded = last.substr(approx + std::string(" ≈ ").size());
            if (NumberOf(left) && NumberOf(left)->size() == left.size()) {
                if (parts.size() < 3)
                    return "brak wyrażenia: " + text;
                shown = left;
            } else {
                expression = left;
            }
        }
        const auto r = NumberOf(rounded);
        if (!r)
            return "wynik nie jest liczbą: " + text;
        const auto value = Evaluate(expression);
        if (!value)
            return "wyrażenie nie daje się odczytać: " + text;
        const std::string result = rounded.substr(0, r->size());
        if (approx == std::string::npos)
            return Holds(*value, result) ? "" : "wynik różny od wyrażenia: " + text;
        if (!shown.empty() && !Holds(*value, shown))
            return "wartość przed zaokrągleniem różna od wyrażenia: " + text;
        // A half goes to the even digit, or upwards where a design action is rounded as a
        // load is; either is a hand calculation's rounding.
        const Decimal written = *Decimal::Parse(Ascii(result));
        if (result.find("…") != std::string::npos ||
            (value->Round(Places(result)) != written &&
             value->RoundHalfAway(Places(result)) != written))
            return "zaokrąglenie nie zgadza się: " + text;
        return {};
    }

    // A number standing alone at the end of `left` (after its unit, if any) or at the start of
    // `right` (before its unit, after a symbol and " = " if any, which sets `named`): no
    // operator of an expression touches it.
    static std::optional<Decimal> Standalone(std::string s, bool atEnd, bool* named = nullptr) {
        static const char* const kUnits[] = {" kN/m3", " kN", " kPa", " m ppt", " m²", " m"};
        if (atEnd) {
            for (const char* unit : kUnits) {
                const std::string u = unit;
                if (s.size() > u.size() && s.compare(s.size() - u.size(), u.size(), u) == 0) {
                    s.resize(s.size() - u.size());
                    break;
                }
            }
            std::size_t start = s.size();
            while (start > 0 &&
                   ((s[start - 1] >= '0' && s[start - 1] <= '9') || s[start - 1] == '.'))
                --start;
            if (start >= 3 && s.compare(start - 3, 3, "−") == 0)
                start -= 3;
            if (start == s.size() || (start > 0 && s[start - 1] != ' ' && s[start - 1] != '('))
                return std::nullopt;
            return Decimal::Parse(Ascii(s.substr(start)));
        }
        if (const std::size_t eq = s.find(" = ");
            named && eq != std::string::npos && s.find(' ') == eq && !NumberOf(s)) {
            s = s.substr(eq + 3);
            *named = true;
        }
        const auto number = NumberOf(s);
        if (!number || number->find("…") != std::string::npos)
            return std::nullopt;
        const std::string rest = s.substr(number->size());
        if (!rest.empty() && rest[0] != ' ' && rest[0] != ')' && rest[0] != ',' && rest[0] != ':' &&
            rest[0] != ';')
            return std::nullopt;
        return Decimal::Parse(Ascii(*number));
    }

    // Every comparison of two numbers holds; `named` tells whether one was of two named values
    // ("Nt = 1236.64 kN ≥ Nt,wym = 1200.00 kN").
    static bool ComparisonsHold(const std::string& text, bool* named = nullptr,
                                std::vector<Decimal>* used = nullptr) {
        static const char* const kOperators[] = {" ≤ ", " ≥ ", " < ", " > "};
        for (const char* op : kOperators) {
            const std::string o = op;
            for (std::size_t at = text.find(o); at != std::string::npos;
                 at = text.find(o, at + o.size())) {
                bool symbol = false;
                const auto a = Standalone(text.substr(0, at), true);
                const auto b = Standalone(text.substr(at + o.size()), false, &symbol);
                if (!a || !b)
                    continue;
                if (used) {
                    used->push_back(*a);
                    used->push_back(*b);
                }
                if (named && symbol)
                    *named = true;
                const bool holds = o == " ≤ "   ? *a <= *b
                                   : o == " ≥ " ? *a >= *b
                                   : o == " < " ? *a < *b
                                                : *a > *b;
                if (!holds)
                    return false;
            }
        }
        return true;
    }

    static std::vector<std::string> Split(const std::string& s, const std::string& sep) {
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t at; (at = s.find(sep, from)) != std::string::npos; from = at + sep.size())
            parts.push_back(s.substr(from, at - from));
        parts.push_back(s.substr(from));
        return parts;
    }

    // The number at the start of s (digits, point, optional "…"), as text.
    static std::optional<std::string> NumberOf(std::string_view s) {
        std::size_t i = 0;
        if (s.substr(0, 3) == "−")
            i = 3;
        const std::size_t start = i;
        while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.'))
            ++i;
        if (i == start)
            return std::nullopt;
        if (s.substr(i, 3) == "…")
            i += 3;
        return std::string(s.substr(0, i));
    }

    static int Places(const std::string& number) {
        const std::size_t point = number.find('.');
        if (point == std::string::npos)
            return 0;
        std::size_t end = number.find("…");
        return static_cast<int>((end == std::string::npos ? number.size() : end) - point - 1);
    }

    // A printed number with a hyphen-minus for Decimal::Parse.
    static std::string Ascii(const std::string& number) {
        return number.rfind("−", 0) == 0 ? "-" + number.substr(3) : number;
    }

    // A printed number holds for a value when it is the value, or the value cut to its places.
    bool Holds(const Decimal& value, const std::string& printed) {
        const std::string digits = Ascii(printed);
        const std::size_t ellipsis = digits.find("…");
        if (ellipsis == std::string::npos)
            return Decimal::Parse(digits) && value == *Decimal::Parse(digits);
        const auto cut = Decimal::Parse(digits.substr(0, ellipsis));
        const int places = Places(printed);
        const Decimal truncated =
            value.Trunc() + (value.Frac() * Decimal(1, places)).Trunc() * Decimal(1, -places);
        if (!cut || truncated != *cut || truncated == value)
            return false;
        cut_[printed] = value;
        return true;
    }

    // Recursive descent over + − · / ( ) √ min( ; ) max( ; ) and numbers.
    std::optional<Decimal> Evaluate(const std::string& expression) {
        s_ = expression;
        i_ = 0;
        auto v = Sum();
        Blanks();
        if (!v || i_ != s_.size())
            return std::nullopt;
        return v;
    }
    void Blanks() {
        while (i_ < s_.size() && s_[i_] == ' ')
            ++i_;
    }
    bool Eat(std::string_view token) {
        Blanks();
        if (s_.compare(i_, token.size(), token) != 0)
            return false;
        i_ += token.size();
        return true;
    }
    std::optional<Decimal> Sum() {
        auto v = Product();
        while (v) {
            if (Eat("+")) {
                auto b = Product();
                v = b ? std::optional<Decimal>(*v + *b) : std::nullopt;
            } else if (Eat("−") || Eat("-")) {
                auto b = Product();
                v = b ? std::optional<Decimal>(*v - *b) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<Decimal> Product() {
        auto v = Factor();
        while (v) {
            if (Eat("·")) {
                auto b = Factor();
                v = b ? std::optional<Decimal>(*v * *b) : std::nullopt;
            } else if (Eat("/")) {
                auto b = Factor();
                v = b && !b->IsZero() ? std::optional<Decimal>(*v / *b) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<Decimal> Factor() {
        if (Eat("−") || Eat("-")) {
            auto v = Factor();
            return v ? std::optional<Decimal>(-*v) : std::nullopt;
        }
        if (Eat("√")) {
            auto v = Factor();
            return v ? std::optional<Decimal>(Sqrt(*v)) : std::nullopt;
        }
        for (const char* f : {"min(", "max("}) {
            if (!Eat(f))
                continue;
            auto a = Sum();
            if (!a || !Eat(";"))
                return std::nullopt;
            auto b = Sum();
            if (!b || !Eat(")"))
                return std::nullopt;
            return (f[1] == 'i') == (*a < *b) ? a : b;
        }
        if (Eat("(")) {
            auto v = Sum();
            return v && Eat(")") ? v : std::nullopt;
        }
        Blanks();
        const auto number = NumberOf(std::string_view(s_).substr(i_));
        if (!number || number->substr(0, 3) == "−")
            return std::nullopt;
        i_ += number->size();
        if (number->find("…") != std::string::npos) {
            const auto it = cut_.find(*number);
            return it == cut_.end() ? std::nullopt : std::optional<Decimal>(it->second);
        }
        const auto v = Decimal::Parse(*number);
        // A whole number is a factor of a formula or a value of the standard's tables.
        if (v && number->find('.') != std::string::npos)
            used_.push_back(*v);
        return v;
    }

    // The numbers of the formulas themselves: factors, the standard's limits and the curves of
    // its tables (m1 of table 8, m2), π.
    static bool IsConstant(const Decimal& v) {
        static const char* const kConstants[] = {
            "0",    "1",    "2",      "3",      "4",      "5",      "10",  "13",
            "0.1",  "0.15", "0.3",    "0.4",    "0.5",    "0.65",   "1.1", "1.6",
            "2.05", "2.5",  "0.2499", "1.0375", "0.0794", "3.14159"};
        for (const char* c : kConstants)
            if (v == *Decimal::Parse(c))
                return true;
        return false;
    }

    // Every number written on a line, as written and without its sign.
    void Remember(const std::string& text) {
        for (std::size_t i = 0; i < text.size();) {
            const bool starts = text[i] >= '0' && text[i] <= '9' &&
                                (i == 0 || !(text[i - 1] >= '0' && text[i - 1] <= '9'));
            if (!starts) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() &&
                   ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
                ++end;
            std::string digits = text.substr(i, end - i);
            while (!digits.empty() && digits.back() == '.')
                digits.pop_back();
            if (const auto v = Decimal::Parse(digits))
                seen_.insert(*v);
            i = end;
        }
    }

    bool derivations_ = false;
    std::vector<Decimal> used_;  // the numbers the line's calculation or comparison used
    std::set<Decimal> seen_;     // every number of the lines above

    std::map<std::string, Decimal> cut_;  // values printed cut short, by their text
    std::string s_;
    std::size_t i_ = 0;
};

}  // namespace tervana::testing
