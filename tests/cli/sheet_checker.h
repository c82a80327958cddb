// Reads a calculation sheet as a checking engineer does: every line "a = expression =
// result" is evaluated with exact decimals and compared with the result it prints, and every
// comparison of two numbers ("2.10 m ≥ 1.69 m") must hold. A value the sheet writes cut short
// ("10.6183802…") stands, in later lines, for the exact value of the line that printed it.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/decimal.h"

namespace tervana::testing {

class SheetChecker {
public:
    // Checks one line of the text form; returns an empty string when it holds or is no
    // calculation line, else what is wrong.
    std::string Check(std::string_view line) {
        std::string text(line.substr(0, line.find("│")));
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        if (!ComparisonsHold(text))
            return "porównanie nie zachodzi: " + text;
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
        if (result.find("…") != std::string::npos ||
            value->Round(Places(result)) != *Decimal::Parse(Ascii(result)))
            return "zaokrąglenie nie zgadza się: " + text;
        return {};
    }

private:
    // A number standing alone at the end of `left` (after its unit, if any) or at the start of
    // `right` (before its unit): no operator of an expression touches it.
    static std::optional<Decimal> Standalone(std::string s, bool atEnd) {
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
        const auto number = NumberOf(s);
        if (!number || number->find("…") != std::string::npos)
            return std::nullopt;
        const std::string rest = s.substr(number->size());
        if (!rest.empty() && rest[0] != ' ' && rest[0] != ')' && rest[0] != ',' && rest[0] != ':' &&
            rest[0] != ';')
            return std::nullopt;
        return Decimal::Parse(Ascii(*number));
    }

    static bool ComparisonsHold(const std::string& text) {
        static const char* const kOperators[] = {" ≤ ", " ≥ ", " < ", " > "};
        for (const char* op : kOperators) {
            const std::string o = op;
            for (std::size_t at = text.find(o); at != std::string::npos;
                 at = text.find(o, at + o.size())) {
                const auto a = Standalone(text.substr(0, at), true);
                const auto b = Standalone(text.substr(at + o.size()), false);
                if (!a || !b)
                    continue;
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
        return Decimal::Parse(*number);
    }

    std::map<std::string, Decimal> cut_;  // values printed cut short, by their text
    std::string s_;
    std::size_t i_ = 0;
};

}  // namespace tervana::testing
