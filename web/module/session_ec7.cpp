// "Weryfikacja wg PN-EN 1997-1" on the session's project: the form as the desktop's dialog
// shows it, read by the same rule (ui/rules/ec7_form), and its box on the page "Wyniki" in
// the lines the desktop's box and the report print, from the last run's verification.
#include <algorithm>

#include "engine/ec7_warnings.h"
#include "engine/length_choice.h"
#include "reports/ec7/ec7_report.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"

namespace tervana::web {

namespace {

// Writes every field of the form as one nested object under `key`. The factors and texts go as the
// strings they were typed, the flags as booleans, and `profiles` as an integer. `FormJson` calls
// it twice, so "form" and "recommended" reach the page in the same shape.
void WriteForm(JsonWriter& j, std::string_view key, const Ec7Form& f) {
    j.BeginObject(key);
    j.Bool("enabled", f.enabled);
    j.String("gammaB", f.gammaB);
    j.String("gammaS", f.gammaS);
    j.String("gammaT", f.gammaT);
    j.String("gammaST", f.gammaST);
    j.String("gammaRd", f.gammaRd);
    j.String("gammaG", f.gammaG);
    j.String("gammaQ", f.gammaQ);
    j.String("note", f.note);
    j.Integer("profiles", f.profiles);
    j.Bool("stiff", f.stiff);
    j.String("xi3", f.xi3);
    j.String("xi4", f.xi4);
    j.Bool("characteristicLoads", f.characteristicLoads);
    j.String("fcd", f.fcd);
    j.String("ftd", f.ftd);
    j.String("gk", f.gk);
    j.String("qk", f.qk);
    j.String("gtk", f.gtk);
    j.String("qtk", f.qtk);
    j.Bool("dragInResistance", f.dragInResistance);
    j.String("annex", f.annex);
    j.EndObject();
}

// Builds the answer that both `Ec7Json` and `Ec7Restore` return: the form to show, the recommended
// values taken from default `Ec7Settings`, and the method line.
std::string FormJson(const Ec7Form& form, char separator) {
    JsonWriter j;
    j.BeginObject();
    WriteForm(j, "form", form);
    // The captions "zalecane …" beside the factors: the recommended values as the form
    // writes them.
    WriteForm(j, "recommended", FormOf(Ec7Settings{}, separator));
    j.String("method", Ec7MethodLine(separator));
    j.EndObject();
    return j.Text();
}

}  // namespace

// `texts` carries the seventeen text fields in the order of `fields`, separated by the unit
// separator 0x1F. In `flags`, bit 0 is enabled, bit 1 stiff, bit 2 characteristic loads and bit 3
// drag in resistance; for example, flags 5 sets enabled and characteristicLoads.
Ec7Form Ec7FormOfPage(std::string_view texts, int flags, int profiles) {
    Ec7Form f;
    std::string* const fields[] = {&f.gammaB, &f.gammaS, &f.gammaT, &f.gammaST, &f.gammaRd,
                                   &f.gammaG, &f.gammaQ, &f.note,   &f.fcd,     &f.ftd,
                                   &f.gk,     &f.qk,     &f.gtk,    &f.qtk,
                                   &f.xi3,    &f.xi4,    &f.annex};
    std::size_t at = 0;
    for (std::string* field : fields) {
        // Fields past the last text stay empty. For "1,35\x1f1,1" (size 8), the first field is
        // "1,35" and `at` becomes 5. The second field is "1,1" and `at` becomes 9, which is more
        // than 8, so the loop stops.
        if (at > texts.size())
            break;
        // With no further separator, `find` gives npos, and the clamp to the size makes the last
        // field run to the end.
        const std::size_t end = std::min(texts.find('\x1f', at), texts.size());
        *field = std::string(texts.substr(at, end - at));
        at = end + 1;
    }
    f.enabled = (flags & 1) != 0;
    f.stiff = (flags & 2) != 0;
    f.characteristicLoads = (flags & 4) != 0;
    f.dragInResistance = (flags & 8) != 0;
    f.profiles = profiles;
    return f;
}

// Remembers the project's settings as they are when the form opens. `Ec7Save` and `Ec7Restore`
// work against this `ec7Previous_`, so this call comes first.
std::string Session::Ec7Json() {
    ec7Previous_ = project_.ec7;
    return FormJson(FormOf(project_.ec7, separator_), separator_);
}

// Puts the recommended factors into both the remembered settings and the form shown. The project
// itself changes only when `Ec7Save` succeeds.
std::string Session::Ec7Restore(const Ec7Form& form) {
    ec7Previous_ = WithRecommendedFactors(ec7Previous_);
    return FormJson(WithRecommendedFactors(form, separator_), separator_);
}

std::string Session::Ec7Save(Ec7Form form) {
    // The desktop's spin box stops n at 1000; below 1 the rule itself refuses it.
    form.profiles = std::min(form.profiles, 1000);
    // The form is read against the settings remembered when it opened. With no settings,
    // `problems` gives the reasons that are listed.
    const Ec7FormOutcome outcome = SettingsOf(form, ec7Previous_);
    JsonWriter j;
    j.BeginObject();
    j.Bool("ok", outcome.settings.has_value());
    if (!outcome.settings) {
        j.BeginArray("messages");
        for (const std::string& p : outcome.problems)
            j.String({}, p);
        j.EndArray();
    } else {
        // `changed` is taken before the assignment, against the project's settings. `Edited` then
        // records the undo step.
        j.Bool("changed", *outcome.settings != project_.ec7);
        project_.ec7 = *outcome.settings;
        Edited();
    }
    j.EndObject();
    return j.Text();
}

// Writes nothing, so the "ec7" key is absent, when there is no run or the run made no
// verification.
void Session::WriteEc7Box(JsonWriter& j, const OutputRow* row) const {
    if (!run_ || !run_->ec7)
        return;
    const Ec7Verification& v = *run_->ec7;
    // The shortest correct length for the run's own requirement. Its `Lc`, or none when no row
    // qualifies, is handed to `Ec7ShortestLines`.
    const LengthChoice standard = ShortestCorrectLength(
        run_->result, RequirementOf(run_->inputs, separator_), separator_);
    std::optional<double> standardLc;
    if (standard.row)
        standardLc = standard.row->Lc;
    j.BeginObject("ec7");
    j.String("method", Ec7MethodLine(separator_));
    j.BeginArray("lines");
    for (const std::string& line : Ec7HeaderLines(v, separator_)) {
        // The warnings marked, as the desktop's box marks what needs the designer's eye.
        const bool warning =
            (line.rfind("Uwaga: ", 0) == 0 || !v.ran) && line != Ec7MethodLine(separator_);
        j.BeginObject().String("text", line).Bool("warning", warning).Bool("bold", false);
        j.EndObject();
    }
    if (v.ran)
        for (const std::string& line : Ec7ShortestLines(v, standardLc, separator_))
            j.BeginObject().String("text", line).Bool("warning", false).Bool("bold", true)
                .EndObject();
    j.EndArray();
    const Ec7LengthCheck* l =
        v.ran && row && row->Lc ? Ec7LengthAt(v, *row->Lc) : nullptr;
    j.String("length", l ? Ec7LengthLine(*l, v.drag, separator_) : std::string());
    j.EndObject();
}

}  // namespace tervana::web
