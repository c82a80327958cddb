/*
 * Writes a verification to PN-EN 1997-1 as one JSON object, streamed straight to the output. A
 * small helper, Fields, writes the opening brace when it is constructed, puts a comma before every
 * key but the first, and writes the closing brace when it goes out of scope. Each writer therefore
 * builds exactly one object, and a nested object is written by handing the stream returned by Key
 * to another writer. WriteEc7Json is the entry point: it writes the run flag, the method and the
 * problems, then, only for a run that went ahead, the factors, loads, warnings, every length
 * through WriteLength, and the shortest length.
 */
#include "reports/json/ec7_json.h"

#include <ostream>

#include "reports/json/json_output.h"

namespace tervana::cli {

namespace {

// A decimal as a JSON number: its exact decimal text is one.
std::string Number(const Decimal& d) {
    return d.ToString();
}

// An absent decimal is written as the JSON literal null, not as a number.
std::string Number(const std::optional<Decimal>& d) {
    return d ? Number(*d) : "null";
}

// Gives three states: true, false, or null when the optional is empty because the check was not
// made.
std::string Bool(const std::optional<bool>& b) {
    return b ? (*b ? "true" : "false") : "null";
}

// Writes "key":value pairs separated by commas.
class Fields {
public:
    // The brace is written at once, so a Fields must exist before its first key and be destroyed
    // after its last one; the destructor's brace closes the object, even on an early return.
    explicit Fields(std::ostream& out) : out_(out) { out_ << '{'; }
    ~Fields() { out_ << '}'; }
    // Returns the stream just after the colon, so the caller writes the value, which may be a
    // whole nested object; the comma logic relies on first_, so every key of this object must go
    // through Key or Put.
    std::ostream& Key(const char* key) {
        out_ << (first_ ? "" : ",") << JsonString(key) << ':';
        first_ = false;
        return out_;
    }
    // The raw text is inserted unquoted, so callers must pass text that is already JSON, such as
    // the output of Number, Bool or JsonString.
    void Put(const char* key, const std::string& raw) { Key(key) << raw; }

private:
    std::ostream& out_;
    bool first_ = true;
};

void WriteFactor(std::ostream& out, const Ec7UsedFactor& f) {
    Fields o(out);
    o.Put("value", Number(f.value));
    o.Put("source", JsonString(f.source));
}

void WriteXi(std::ostream& out, const Ec7Xi& xi) {
    Fields o(out);
    o.Put("table", Number(xi.table));
    o.Put("source", JsonString(xi.source()));
    o.Put("divided_by_1_1", xi.divided ? "true" : "false");
    o.Put("at_one", xi.atOne ? "true" : "false");
}

void WriteFactors(std::ostream& out, const Ec7Factors& f) {
    Fields o(out);
    o.Put("n", std::to_string(f.n));
    o.Put("n_from_projects", f.nFromProjects ? "true" : "false");
    WriteXi(o.Key("xi3"), f.xi3);
    WriteXi(o.Key("xi4"), f.xi4);
    // The seven used factors share one shape, so a table of key and pointer pairs writes them; the
    // table's order is the order of the keys in the output.
    const std::pair<const char*, const Ec7UsedFactor*> used[] = {
        {"gamma_b", &f.gammaB},   {"gamma_s", &f.gammaS},   {"gamma_t", &f.gammaT},
        {"gamma_s_t", &f.gammaST}, {"gamma_Rd", &f.gammaRd}, {"gamma_G", &f.gammaG},
        {"gamma_Q", &f.gammaQ}};
    for (const auto& [key, factor] : used)
        WriteFactor(o.Key(key), *factor);
    o.Put("model_factor_note", JsonString(f.modelFactorNote));
    o.Put("annex_note", JsonString(f.annexNote));
}

// An empty optional means the length was not graded and gives null. Incorrect leaves the switch
// and shares the return after it, so any value outside the two cases listed also comes out as
// incorrect.
std::string GradeKey(const std::optional<Ec7StandardGrade>& g) {
    if (!g)
        return "null";
    switch (g->grade) {
    case LengthGrade::Correct:
        return JsonString("correct");
    case LengthGrade::NotRecommended:
        return JsonString("not_recommended");
    case LengthGrade::Incorrect:
        break;
    }
    return JsonString("incorrect");
}

// Stable machine keys for the shortfalls, independent of the Polish verdict text; a value not
// listed returns an empty string, which the caller still quotes.
std::string ShortfallKey(Ec7Shortfall f) {
    switch (f) {
    case Ec7Shortfall::NotGraded:
        return "standard_not_graded";
    case Ec7Shortfall::IncorrectByStandard:
        return "standard_incorrect";
    case Ec7Shortfall::NotRecommended:
        return "standard_not_recommended";
    case Ec7Shortfall::GroupCheck:
        return "group_substitute_foundation";
    case Ec7Shortfall::Compression:
        return "compression";
    case Ec7Shortfall::Tension:
        return "tension";
    }
    return "";
}

// The calculated resistances of one project at a length, with the standard's grade there.
void WriteProjectLength(std::ostream& out, const Ec7CalculatedLength& p) {
    Fields o(out);
    o.Put("Rb_cal", Number(p.Rb));
    o.Put("Rs_cal", Number(p.Rs));
    o.Put("Rc_cal", Number(p.Rc()));
    o.Put("Rs_t_cal", Number(p.Rst));
    o.Put("Tn_k", Number(p.Tnk));
    o.Put("standard_grade", GradeKey(p.standard));
    // The group check is known only when the standard graded the length, so without a grade this
    // field is null rather than false.
    o.Put("group_check_passes", p.standard ? Bool(p.standard->groupPasses) : "null");
}

// NOTE: the projects' own values are written only over several projects (one pile in several
// boreholes); over one they are the mean and the minimum, and `calc --json` stays as it was.
void WriteLength(std::ostream& out, const Ec7LengthCheck& l, bool several) {
    const Ec7CompressionCheck& c = l.compression;
    const Ec7TensionCheck& t = l.tension;
    Fields o(out);
    o.Put("Lc", Number(l.Lc));
    // The per-project array appears only over several projects, in the order of l.projects.
    if (several) {
        std::ostream& projects = o.Key("projects");
        projects << '[';
        for (std::size_t i = 0; i < l.projects.size(); ++i) {
            projects << (i ? "," : "");
            WriteProjectLength(projects, l.projects[i]);
        }
        projects << ']';
    }
    // Rc,k is given with both calculated aggregates and a flag telling whether the mean, rather
    // than the minimum, set its value.
    o.Put("Rc_cal_mean", Number(c.Rck.calMean));
    o.Put("Rc_cal_min", Number(c.Rck.calMin));
    o.Put("Rc_k", Number(c.Rck.value()));
    o.Put("Rc_k_by_mean", c.Rck.meanGoverns ? "true" : "false");
    o.Put("Rb_cal", Number(c.RbCal));
    o.Put("Rs_cal", Number(c.RsCal));
    o.Put("Rb_k", Number(c.Rbk));
    o.Put("Rs_k", Number(c.Rsk));
    o.Put("Rb_d", Number(c.Rbd));
    o.Put("Rs_d", Number(c.Rsd));
    o.Put("Rc_d", Number(c.Rcd));
    o.Put("Tn_k", Number(c.Tnk));
    o.Put("gammaG_Tn_k", Number(c.dragD));
    o.Put("Rc_d_compared", Number(c.RcdNet));
    // The compressive action compared with the resistance: Fc,d,tot = Fc,d + γG·Tn,k with the
    // drag as an action, Fc,d itself with the drag in the resistance.
    o.Put("Fc_d_tot", Number(c.Fcd));
    o.Put("compression_satisfied", Bool(c.satisfied));
    o.Put("compression_utilisation", Number(c.utilisation));
    o.Put("Rt_cal_mean", Number(t.Rtk.calMean));
    o.Put("Rt_cal_min", Number(t.Rtk.calMin));
    o.Put("Rt_k", Number(t.Rtk.value()));
    o.Put("Rt_k_by_mean", t.Rtk.meanGoverns ? "true" : "false");
    o.Put("Rs_t_cal", Number(t.RstCal));
    o.Put("Rs_t_k", Number(t.Rstk));
    o.Put("Rt_d", Number(t.Rtd));
    o.Put("Ft_d", Number(t.Ftd));
    o.Put("tension_satisfied", Bool(t.satisfied));
    o.Put("tension_utilisation", Number(t.utilisation));
    // With a single project, its grade and group check are lifted onto the length itself. With
    // several projects, they sit inside each project entry above. With no projects, both fields
    // are left out.
    if (!several && !l.projects.empty()) {
        o.Put("standard_grade", GradeKey(l.projects.front().standard));
        o.Put("group_check_passes", l.projects.front().standard
                                        ? Bool(l.projects.front().standard->groupPasses)
                                        : "null");
    }
    // Shortfalls are written as their stable keys, in the order they are held; when there are
    // none, the array is [].
    std::ostream& shortfalls = o.Key("shortfalls");
    shortfalls << '[';
    for (std::size_t i = 0; i < l.shortfalls.size(); ++i)
        shortfalls << (i ? "," : "") << JsonString(ShortfallKey(l.shortfalls[i]));
    shortfalls << ']';
    o.Put("satisfied", l.satisfied ? "true" : "false");
}

}  // namespace

void WriteEc7Json(std::ostream& out, const Ec7Verification& v, char separator) {
    Fields o(out);
    // ran, method and problems are always written, so a consumer can tell why nothing follows; the
    // early return below still closes the object through the Fields destructor.
    o.Put("ran", v.ran ? "true" : "false");
    o.Put("method", JsonString(Ec7MethodLine(separator)));
    std::ostream& problems = o.Key("problems");
    problems << '[';
    for (std::size_t i = 0; i < v.problems.size(); ++i)
        problems << (i ? "," : "") << JsonString(v.problems[i]);
    problems << ']';
    if (!v.ran)
        return;
    // The count of project labels decides several; with one or none, the project list and uncommon
    // lengths are left out here, and each length omits its per-project array.
    const bool several = v.projects.size() > 1;
    if (several) {
        std::ostream& projects = o.Key("projects");
        projects << '[';
        for (std::size_t i = 0; i < v.projects.size(); ++i)
            projects << (i ? "," : "") << JsonString(v.projects[i]);
        projects << ']';
        std::ostream& uncommon = o.Key("uncommon_Lc");
        uncommon << '[';
        for (std::size_t i = 0; i < v.uncommonLengths.size(); ++i)
            uncommon << (i ? "," : "") << Number(v.uncommonLengths[i]);
        uncommon << ']';
    }
    WriteFactors(o.Key("factors"), v.factors);
    // Only two drag modes are named: any value other than Action is written as resistance.
    o.Put("drag", JsonString(v.drag == Ec7Drag::Action ? "action" : "resistance"));
    o.Put("Fc_d", Number(v.actions.compression));
    o.Put("Ft_d", Number(v.actions.tension));
    o.Put("graded", v.graded ? "true" : "false");
    std::ostream& warnings = o.Key("warnings");
    warnings << '[';
    for (std::size_t i = 0; i < v.warnings.size(); ++i)
        warnings << (i ? "," : "") << JsonString(Ec7WarningText(v.warnings[i], separator));
    warnings << ']';
    std::ostream& lengths = o.Key("lengths");
    lengths << '[';
    for (std::size_t i = 0; i < v.lengths.size(); ++i) {
        // Each length starts on its own line, so a changed value shows as one changed line when
        // two outputs are compared; an empty list stays [].
        lengths << (i ? ",\n" : "\n");
        WriteLength(lengths, v.lengths[i], several);
    }
    lengths << (v.lengths.empty() ? "]" : "\n]");
    // shortest is an index into lengths, so the Lc of that length is written, not the index;
    // without one the field is null.
    o.Put("shortest_Lc", v.shortest ? Number(v.lengths[*v.shortest].Lc) : "null");
}

}  // namespace tervana::cli
