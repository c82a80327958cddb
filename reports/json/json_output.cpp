/*
 * Turns a whole calculation into JSON by streaming text: the messages, the calculation context,
 * each result table and, when one is given, the EC7 verification. Tables are written generically
 * from each row type's Fields() list, one row object per line. The context is flattened from a
 * fixed list of named values held in a variant. Every string passes through JsonString, which
 * escapes JSON's special and control characters and replaces bytes that are not valid UTF-8; every
 * double passes through JsonNumber, which turns non-finite values into null.
 */
#include "reports/json/json_output.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <type_traits>
#include <variant>

#include "reports/json/ec7_json.h"
#include "engine/calc_tables.h"
#include "engine/float_chars.h"
#include "engine/group_coefficients.h"

namespace tervana::cli {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when the bytes there are not one
// (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    // ASCII needs no checking: it is always one byte.
    if (c < 0x80)
        return 1;
    // The lead byte sets the length and keeps its payload bits. C0 and C1 are refused because they
    // could only start overlong two-byte forms, and F5 to FF because they would exceed U+10FFFF.
    // Example: ł is C5 82, so n = 2 and cp starts at 0x05.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (i + n > s.size())
        return 0;
    // Each continuation byte must match 10xxxxxx and adds six bits: for C5 82 this gives (0x05 <<
    // 6) | 0x02 = 0x142.
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Three- and four-byte overlong forms decode below the smallest code point that needs that
    // length; for example, E0 80 80 decodes to 0. ED A0 80 decodes to 0xD800, a surrogate, and F4
    // 90 80 80 decodes to 0x110000; both are rejected.
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return n;
}

// Only the int, double and string alternatives are written as values; any other alternative
// becomes null. Doubles pass through JsonNumber, so NaN or infinity also become null.
void WriteValue(std::ostream& out, const FieldValue& v) {
    if (const auto* i = std::get_if<int>(&v))
        out << *i;
    else if (const auto* d = std::get_if<double>(&v))
        out << JsonNumber(*d);
    else if (const auto* s = std::get_if<std::string>(&v))
        out << JsonString(*s);
    else
        out << "null";
}

// Row::Fields() supplies the ordered field descriptors; keys appear in that order, and GetField
// reads each value from the row.
template <class Row>
void WriteRow(std::ostream& out, const Row& row) {
    out << '{';
    bool first = true;
    for (const auto& field : Row::Fields()) {
        out << (first ? "" : ",") << JsonString(field.name) << ':';
        WriteValue(out, GetField(row, field));
        first = false;
    }
    out << '}';
}

// One table as an array with a row per line, so that a changed number shows as one line
// in a comparison of two outputs.
template <class Row, class Keep>
void WriteTable(std::ostream& out, const char* key, const std::vector<Row>& rows, Keep keep) {
    // keep decides row by row; when it drops every row, the array closes on the same line as [].
    out << JsonString(key) << ":[";
    bool first = true;
    for (const auto& row : rows) {
        if (!keep(row))
            continue;
        out << (first ? "\n" : ",\n");
        WriteRow(out, row);
        first = false;
    }
    out << (first ? "]" : "\n]");
}

// The running sums and the interpolation values are exact decimals; the JSON carries them as
// the nearest double, like every stored value.
// The substitute foundation's area and perimeter exist for a group only: null otherwise.
using Value = std::variant<std::monostate, double, Decimal, int, bool>;

void WriteContext(std::ostream& out, const CalculationContext& c) {
    struct Item {
        const char* name;
        Value value;
    };
    // The list fixes both the keys and their order in the output; each member becomes the matching
    // Value alternative, and the visitor below converts it.
    const Item items[] = {
        {"srednica", c.srednica},
        {"srednica_sprowadzona", c.srednica_sprowadzona},
        {"base_area", c.base_area},
        {"shaft_perimeter", c.shaft_perimeter},
        {"expanded_base", c.expanded_base},
        {"head_depth", c.head_depth},
        {"cap_length", c.cap_length},
        {"spacing", c.spacing},
        {"group", c.group},
        {"m_factor", c.m_factor},
        {"group_length", c.group_length},
        {"group_width", c.group_width},
        {"pile_count", c.pile_count},
        {"fz_area", c.group ? Value(c.fz_area) : Value(std::monostate{})},
        {"fz_perimeter", c.group ? Value(c.fz_perimeter) : Value(std::monostate{})},
        {"fill_bottom", c.fill_bottom},
        {"negative_friction_bottom", c.negative_friction_bottom},
        {"profile_bottom", c.profile_bottom},
        {"levels_bottom", c.levels_bottom},
        {"grid_offset", c.grid_offset},
        {"global_hz", c.global_hz},
        {"global_rzhz", c.global_rzhz},
        {"water_layer_gamma", c.water_layer_gamma},
        {"sigma", c.sigma},
        {"shaftSum", c.shaftSum},
        {"tensionSum", c.tensionSum},
        {"negativeSum", c.negativeSum},
        {"shaftSumFz", c.shaftSumFz},
        {"tensionSumFz", c.tensionSumFz},
        {"negativeSumFz", c.negativeSumFz},
        {"zoneSum", c.zoneSum},
        {"zoneSumTension", c.zoneSumTension},
        {"stressZoneRadius", StressZoneRadius(c)},
    };
    out << "{";
    bool first = true;
    for (const Item& item : items) {
        out << (first ? "\n" : ",\n") << JsonString(item.name) << ':';
        // The visitor checks monostate and bool before the numeric fallback, so flags print as
        // true or false and ints print as integers; every other value, double or Decimal, is cast
        // to double and passed through JsonNumber.
        std::visit(
            [&](auto v) {
                using T = decltype(v);
                if constexpr (std::is_same_v<T, std::monostate>)
                    out << "null";
                else if constexpr (std::is_same_v<T, bool>)
                    out << (v ? "true" : "false");
                else if constexpr (std::is_same_v<T, int>)
                    out << v;
                else
                    out << JsonNumber(static_cast<double>(v));
            },
            item.value);
        first = false;
    }
    out << "\n}";
}

}  // namespace

std::string JsonString(std::string_view utf8) {
    static const char* const kHex = "0123456789abcdef";
    std::string s = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x80) {
            const std::size_t n = Utf8SequenceLength(utf8, i);
            // An invalid byte is replaced by U+FFFD and only that one byte is skipped, so the next
            // byte is examined afresh and a valid sequence after bad bytes survives.
            if (n == 0) {
                s += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
                ++i;
            } else {
                s.append(utf8.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                s += "\\\"";
                break;
            case '\\':
                s += "\\\\";
                break;
            case '\n':
                s += "\\n";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\t':
                s += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    s += "\\u00";
                    s += kHex[c >> 4];
                    s += kHex[c & 0xF];
                } else {
                    s += static_cast<char>(c);
                }
        }
        ++i;
    }
    s += '"';
    return s;
}

std::string JsonNumber(double value) {
    // JSON has no literal for NaN or infinity, so these are written as null.
    if (!std::isfinite(value))
        return "null";
    // ToChars writes into the fixed buffer, and r.ptr marks where it stopped; the result is the
    // text between the two.
    char buf[32];
    const auto r = ToChars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

void WriteCalculationJson(std::ostream& out, const CalculationOutcome& outcome,
                          const std::vector<InputRow>& layers, const Ec7Verification* ec7,
                          char separator) {
    const bool ran = outcome.ran;
    const CalculationResult& r = outcome.result;
    // A refused run shows no table, whatever the project or an earlier stage left behind.
    const auto keep = [ran](const auto&) { return ran; };

    // Keys come in a fixed order: messages, context, input, basic, calc, output_all, output,
    // graph, then ec7; each array item goes on its own line.
    out << "{\n" << JsonString("messages") << ":[";
    for (std::size_t i = 0; i < outcome.messages.size(); ++i)
        out << (i ? ",\n" : "\n") << JsonString(outcome.messages[i]);
    out << (outcome.messages.empty() ? "]" : "\n]") << ",\n" << JsonString("context") << ':';
    // A refused run still writes every key, with context null and empty tables, so consumers see
    // one shape whatever the outcome.
    if (ran)
        WriteContext(out, r.context);
    else
        out << "null";
    out << ",\n";
    WriteTable(out, "input", layers, keep);
    out << ",\n";
    WriteTable(out, "basic", r.basic, keep);
    out << ",\n";
    WriteTable(out, "calc", r.calc, keep);
    out << ",\n";
    WriteTable(out, "output_all", r.output, keep);
    out << ",\n";
    // output_all holds every output row; output keeps only the rows marked visible.
    WriteTable(out, "output", r.output, [ran](const OutputRow& row) { return ran && row.visible; });
    out << ",\n";
    WriteTable(out, "graph", r.graph, keep);
    // The ec7 key appears only for a run that went ahead and when a verification was passed;
    // otherwise the key is absent, not null. The separator is passed on for the text lines the
    // verification writes.
    if (ran && ec7) {
        out << ",\n" << JsonString("ec7") << ':';
        WriteEc7Json(out, *ec7, separator);
    }
    out << "\n}\n";
}

}  // namespace tervana::cli
