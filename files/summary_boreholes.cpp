#include "files/summary_boreholes.h"

namespace tervana {

std::optional<std::string> Ec7SamePileProblem(const std::vector<SummaryRow>& rows) {
    const SummaryRow* first = nullptr;
    for (const SummaryRow& r : rows) {
        if (!r.ec7Resistances)
            continue;
        if (!first) {
            first = &r;
            continue;
        }
        if (r.pileType != first->pileType || r.technology != first->technology ||
            r.diameter != first->diameter || r.headDepth != first->headDepth ||
            r.group != first->group)
            return "Projekty nie dotyczą tego samego pala (rodzaj, technologia, średnica, rzędna "
                   "głowicy i grupa pali muszą być jednakowe): " +
                   first->file + " i " + r.file + ".";
    }
    if (!first)
        return std::string("Żaden projekt nie został obliczony.");
    return std::nullopt;
}

BoreholeVerification VerifyBoreholes(const std::vector<SummaryRow>& rows) {
    BoreholeVerification b;
    b.refusal = Ec7SamePileProblem(rows);
    if (b.refusal)
        return b;
    std::vector<Ec7ProjectResistances> projects;
    Ec7Settings settings;
    for (const SummaryRow& r : rows)
        if (r.ec7Resistances) {
            if (projects.empty())
                settings = r.ec7Settings;
            projects.push_back(*r.ec7Resistances);
        }
    // The summary asks for the verification, whether or not the first project has it on.
    settings.enabled = true;
    b.verification = VerifyEc7(settings, projects);
    return b;
}

}  // namespace tervana
