/*
 * Builds the output of one verification across several boreholes: a project-list line and notes on
 * the settings, then the header lines, table and shortest-length lines from ec7_report. A refusal
 * cuts everything down to one line. A verification that did not run keeps its header lines but has
 * no table.
 */
#include "reports/ec7/ec7_boreholes.h"

#include "engine/numbers.h"
#include "reports/ec7/ec7_report.h"

namespace tervana {

// Names are joined with ", " in v.projects order; the count is the list's size, so an empty list
// gives "0 projektów" and nothing after the colon.
std::string Ec7BoreholesProjects(const Ec7Verification& v) {
    std::string names;
    for (const std::string& name : v.projects)
        names += (names.empty() ? "" : ", ") + name;
    return "Opory obliczone z " + std::to_string(v.projects.size()) +
           " projektów tego samego pala (po jednym na otwór): " + names + ".";
}

std::vector<std::string> Ec7BoreholesLines(const BoreholeVerification& b) {
    // A refusal is the only line, and the header variant then adds nothing.
    if (b.refusal)
        return {"Weryfikacji nie wykonano: " + *b.refusal};
    std::vector<std::string> lines;
    // NOTE: settings that cannot be used left no project verified, and the line read
    // "Opory obliczone z 0 projektów …: ." after two were calculated; the verification's own
    // lines below say why it was not made.
    if (b.verification.ran)
        lines.push_back(Ec7BoreholesProjects(b.verification) +
                        " Rc,cal,mean i Rc,cal,min to średnia i minimum tych projektów w każdej "
                        "długości, n = liczba projektów; ustawienia weryfikacji z pierwszego "
                        "projektu (" +
                        b.settingsFrom + ").");
    else
        lines.push_back("Ustawienia weryfikacji z pierwszego projektu (" + b.settingsFrom + ").");
    // Projects whose settings differ are named, with "projektu" for one and "projektów" for more.
    if (!b.otherSettings.empty()) {
        std::string names;
        for (const std::string& name : b.otherSettings)
            names += (names.empty() ? "" : ", ") + name;
        lines.push_back("Uwaga: ustawienia weryfikacji " +
                        std::string(b.otherSettings.size() == 1 ? "projektu " : "projektów ") +
                        names + " różnią się od ustawień projektu " + b.settingsFrom +
                        " i nie zostały przyjęte; zestawienie przyjmuje ustawienia pierwszego "
                        "projektu.");
    }
    return lines;
}

std::vector<std::string> Ec7BoreholesHeaderLines(const BoreholeVerification& b, char separator) {
    std::vector<std::string> lines = Ec7BoreholesLines(b);
    // When the verification did not run, Ec7HeaderLines adds the method line and the problems.
    if (!b.refusal)
        for (std::string& line : Ec7HeaderLines(b.verification, separator))
            lines.push_back(std::move(line));
    return lines;
}

ReportTable Ec7BoreholesDocument(const BoreholeVerification& b, char separator) {
    const Ec7Verification& v = b.verification;
    // The table is filled only after a run; the notes are set either way.
    ReportTable table = v.ran ? Ec7Table(v, separator) : ReportTable{};
    table.notes = Ec7BoreholesHeaderLines(b, separator);
    if (!v.ran)
        return table;
    // What each length's design resistance rests on: its parts and the ξ that governs.
    for (const Ec7LengthCheck& l : v.lengths) {
        const Ec7CompressionCheck& c = l.compression;
        table.notes.push_back("Lc = " + FormatNumber(2, l.Lc, separator) + " m: Rb,k = " +
                              FormatNumber(2, c.Rbk, separator) + " kN, Rs,k = " +
                              FormatNumber(2, c.Rsk, separator) + " kN (rozstrzyga " +
                              (c.Rck.meanGoverns ? "ξ3" : "ξ4") + "), Rs,t,k = " +
                              FormatNumber(2, l.tension.Rstk, separator) + " kN (rozstrzyga " +
                              (l.tension.Rtk.meanGoverns ? "ξ3" : "ξ4") + ").");
    }
    // Passing no standard length and withStandard false means that several projects add the
    // shortest length correct by PN-83/B-02482 in all of them.
    for (std::string& line : Ec7ShortestLines(v, std::nullopt, separator, false))
        table.notes.push_back(std::move(line));
    return table;
}

std::string Ec7BoreholesText(const BoreholeVerification& b, char separator) {
    std::string text = std::string(kEc7BoreholesHeading) + "\n";
    // The note and the projects' names are the user's text: shown, never run by the terminal.
    for (const std::string& line : Ec7BoreholesHeaderLines(b, separator))
        text += TerminalText(line) + "\n";
    if (!b.verification.ran)
        return text;
    // The table and shortest lines come only after a run, as in the document form.
    text += "\n" + TableText(Ec7Table(b.verification, separator)) + "\n";
    for (const std::string& line : Ec7ShortestLines(b.verification, std::nullopt, separator, false))
        text += line + "\n";
    return text;
}

}  // namespace tervana
