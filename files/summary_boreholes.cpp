#include "files/summary_boreholes.h"

#include <algorithm>

namespace tervana {

namespace {

// "średnica podstawy pala: 1.200 i 0.600", the first item in which two piles differ.
std::optional<std::string> FirstDifference(const std::vector<PileProperty>& a,
                                           const std::vector<PileProperty>& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i].caption != b[i].caption)
            return a[i].caption;
        if (a[i].value != b[i].value)
            return a[i].caption + ": " + a[i].value + " i " + b[i].value;
    }
    if (a.size() != b.size())
        return std::string(a.size() < b.size() ? b[a.size()].caption : a[b.size()].caption);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Ec7SamePileProblem(const std::vector<SummaryRow>& rows) {
    const SummaryRow* first = nullptr;
    for (const SummaryRow& r : rows) {
        if (!r.ec7Resistances)
            continue;
        if (!first) {
            first = &r;
            continue;
        }
        // NOTE: type, technology, D, head and the group flag alone took a pile with an
        // expanded base and one without, or groups of 12 and of 2, as one pile.
        if (const std::optional<std::string> d = FirstDifference(first->pile, r.pile))
            return "Projekty nie dotyczą tego samego pala: " + first->file + " i " + r.file +
                   " różnią się (" + *d + "); nośność jednego pala musi w nich zależeć tylko "
                   "od podłoża.";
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
    // The summary asks for the verification, whether or not a project has it on: the mode
    // is no difference of the settings.
    const auto asked = [](Ec7Settings s) {
        s.enabled = true;
        return s;
    };
    for (const SummaryRow& r : rows)
        if (r.ec7Resistances) {
            if (projects.empty()) {
                settings = asked(r.ec7Settings);
                b.settingsFrom = r.ec7Resistances->label;
            } else if (asked(r.ec7Settings) != settings) {
                // NOTE: only the first file's settings counted, without a word, so the order
                // of the files changed the result unseen.
                b.otherSettings.push_back(r.ec7Resistances->label);
            }
            projects.push_back(*r.ec7Resistances);
        }
    b.verification = VerifyEc7(settings, projects);
    return b;
}

}  // namespace tervana
