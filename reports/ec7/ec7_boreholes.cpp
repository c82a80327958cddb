#include "reports/ec7/ec7_boreholes.h"

#include "reports/ec7/ec7_report.h"

namespace tervana {

std::vector<std::string> Ec7BoreholesLines(const BoreholeVerification& b) {
    if (b.refusal)
        return {"Weryfikacji nie wykonano: " + *b.refusal};
    const std::vector<std::string>& projects = b.verification.projects;
    std::string names;
    for (const std::string& name : projects)
        names += (names.empty() ? "" : ", ") + name;
    return {"Opory obliczone z " + std::to_string(projects.size()) +
            " projektów tego samego pala (po jednym na otwór): " + names +
            ". Rc,cal,mean i Rc,cal,min to średnia i minimum tych projektów w każdej długości, "
            "n = liczba projektów; ustawienia weryfikacji z pierwszego projektu."};
}

std::string Ec7BoreholesText(const BoreholeVerification& b, char separator) {
    std::string text = std::string(kEc7BoreholesHeading) + "\n";
    for (const std::string& line : Ec7BoreholesLines(b))
        text += line + "\n";
    if (b.refusal)
        return text;
    // The verification's own heading is this part's.
    const std::string own = Ec7Text(b.verification, std::nullopt, separator, false);
    return text + own.substr(own.find('\n') + 1);
}

}  // namespace tervana
