/*
 * Describes each Input column for lookup by key, writes layer cells from typed or pasted text, and
 * runs the layer-table commands. The commands keep each row's Nr equal to its position plus one,
 * and give new rows the project's default material factor. SameInput compares two projects on what
 * the user entered, setting aside the two values the window keeps for itself.
 */
#include "engine/project.h"

#include "engine/numbers.h"

namespace tervana {

// Built once on first call, so the returned reference stays valid. The entries follow the struct's
// member order. Text and integer entries carry -1 where number entries carry their count of
// decimal places.
const std::vector<FieldDef<InputRow>>& InputRow::Fields() {
    using R = InputRow;
    static const std::vector<FieldDef<R>> fields = {
        {"Nr", FieldKind::Integer, -1, &R::Nr},
        {"Nazwa", FieldKind::Text, -1, &R::Nazwa},
        {"H", FieldKind::Double, 2, &R::H},
        {"IDIL", FieldKind::Double, 2, &R::IDIL},
        {"Gm", FieldKind::Double, 2, &R::Gm},
        {"Gamma", FieldKind::Double, 1, &R::Gamma},
        {"Gamma_p", FieldKind::Double, 1, &R::Gamma_p},
        {"Q", FieldKind::Double, 0, &R::Q},
        {"T", FieldKind::Double, 0, &R::T},
        {"Tn", FieldKind::Double, 0, &R::Tn},
        {"Sp", FieldKind::Double, 1, &R::Sp},
        {"Ss", FieldKind::Double, 1, &R::Ss},
        {"Sw", FieldKind::Double, 1, &R::Sw},
        {"WystepujeTn", FieldKind::Integer, -1, &R::WystepujeTn},
        {"ZmianaGamma", FieldKind::Integer, -1, &R::ZmianaGamma},
        {"ZmianaGamma_p", FieldKind::Integer, -1, &R::ZmianaGamma_p},
        {"ZmianaQ", FieldKind::Integer, -1, &R::ZmianaQ},
        {"ZmianaT", FieldKind::Integer, -1, &R::ZmianaT},
        {"ZmianaTn", FieldKind::Integer, -1, &R::ZmianaTn},
        {"ZmianaSp", FieldKind::Integer, -1, &R::ZmianaSp},
        {"ZmianaSs", FieldKind::Integer, -1, &R::ZmianaSs},
        {"ZmianaSw", FieldKind::Integer, -1, &R::ZmianaSw},
    };
    return fields;
}

namespace {

// The blanks around a typed or pasted number: ASCII white space and the Unicode spaces a
// spreadsheet or a word processor puts there (no-break, figure, narrow no-break and the other
// spaces of U+2000..U+200A, U+3000), in UTF-8, as the desktop's text fields always dropped them.
std::size_t BlankLength(std::string_view t, bool atEnd) {
    static constexpr std::string_view kWide[] = {"\xC2\xA0",     "\xC2\x85",     "\xE1\x9A\x80",
                                                 "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF",
                                                 "\xE2\x81\x9F", "\xE3\x80\x80"};
    // One ASCII byte: space, or tab through carriage return.
    const char c = atEnd ? t.back() : t.front();
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    for (std::string_view w : kWide)
        if (atEnd ? t.ends_with(w) : t.starts_with(w))
            return w.size();
    // U+2000..U+200A: E2 80 80..8A
    const std::string_view e = atEnd ? t.substr(t.size() < 3 ? 0 : t.size() - 3) : t.substr(0, 3);
    if (e.size() == 3 && e[0] == '\xE2' && e[1] == '\x80' &&
        static_cast<unsigned char>(e[2]) >= 0x80 && static_cast<unsigned char>(e[2]) <= 0x8A)
        return 3;
    return 0;
}

// Loops from each side because blanks of different kinds can follow one another; each pass removes
// one blank of whatever width BlankLength reports.
std::string_view TrimBlanks(std::string_view t) {
    while (!t.empty())
        if (const std::size_t n = BlankLength(t, false))
            t.remove_prefix(n);
        else
            break;
    while (!t.empty())
        if (const std::size_t n = BlankLength(t, true))
            t.remove_suffix(n);
        else
            break;
    return t;
}

}  // namespace

// The std::get calls rely on each field's kind matching the member type it points to. A text field
// stores its text untrimmed; only an empty one resets the field.
bool SetLayerText(InputRow& row, std::string_view field, std::string_view text, char separator) {
    const FieldDef<InputRow>* f = FindField<InputRow>(field);
    if (!f || f->kind == FieldKind::Integer)
        return false;
    if (f->kind == FieldKind::Text) {
        auto member = std::get<std::optional<std::string> InputRow::*>(f->member);
        if (text.empty())
            (row.*member).reset();
        else
            row.*member = std::string(text);
        return true;
    }
    // Trimming comes before the empty test, so a number cell holding only blanks is emptied. The
    // assignment happens only once FieldToNumber has returned.
    text = TrimBlanks(text);
    auto member = std::get<std::optional<double> InputRow::*>(f->member);
    if (text.empty())
        (row.*member).reset();
    else
        row.*member = FieldToNumber(text, separator);
    return true;
}

Project NewProjectAtStartup(double defaultMaterialFactor, bool analysis) {
    Project p;
    // Set before AppendLayer so that the first layer takes this factor as its Gm.
    p.wsp_q_t_ = defaultMaterialFactor;
    p.loadCapacityAnalysis = analysis;
    AppendLayer(p);
    return p;
}

void RenumberLayers(Project& p) {
    for (std::size_t i = 0; i < p.layers.size(); ++i)
        p.layers[i].Nr = static_cast<int>(i + 1);
}

void AppendLayer(Project& p) {
    InputRow row;
    // Nr = size + 1 without renumbering holds only while the existing rows are already numbered
    // 1..n.
    row.Nr = static_cast<int>(p.layers.size() + 1);
    row.Gm = p.wsp_q_t_;
    p.layers.push_back(row);
}

void InsertLayerBefore(Project& p, std::size_t index) {
    // An index past the end inserts at the end instead of failing.
    if (index > p.layers.size())
        index = p.layers.size();
    InputRow row;
    row.Gm = p.wsp_q_t_;
    p.layers.insert(p.layers.begin() + static_cast<std::ptrdiff_t>(index), row);
    RenumberLayers(p);
}

bool DeleteLayer(Project& p, std::size_t index) {
    // Returns false for an index out of range and for the last remaining row, so the table never
    // becomes empty.
    if (p.layers.size() <= 1 || index >= p.layers.size())
        return false;
    p.layers.erase(p.layers.begin() + static_cast<std::ptrdiff_t>(index));
    RenumberLayers(p);
    return true;
}

bool SameInput(const Project& a, const Project& b) {
    if (a.layers.size() != b.layers.size())
        return false;
    // The copy takes b's window-kept values, so the defaulted == decides only on entered items.
    // For example, a wsp_q_t_ of 0.8 against 0.9 still counts as the same input, but a layer Gm
    // that differs does not.
    Project aligned = a;
    aligned.wsp_q_t_ = b.wsp_q_t_;
    aligned.layer_count = b.layer_count;
    return aligned == b;
}

}  // namespace tervana
