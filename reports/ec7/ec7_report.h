// The verification to PN-EN 1997-1 as every product shows it: the lines over it (what the
// resistances are, the factors with their sources, the loads, the warnings, the shortest
// lengths) and its table per length. The results box, the detailed results, the command line,
// the text file, the spreadsheet, the printed report and the browser all print these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ec7_verification.h"
#include "reports/tables/report_table.h"

namespace tervana {

// How the program combines characteristic loads, said wherever it does.
inline constexpr const char* kEc7Combination =
    "kombinacja wg PN-EN 1990, wzór 6.10, z jednym oddziaływaniem zmiennym, bez współczynników "
    "ψ; ciężaru własnego pala nie dodano, a dla wzorów 6.10a i 6.10b należy wpisać Fc,d";

// The heading of every part of the verification.
inline constexpr const char* kEc7Heading = "Weryfikacja wg PN-EN 1997-1";

// The frame of the verification in one line: the design approach (DA2: A1 + M1 + R2) and
// whether the factors are the recommended values or partly the user's.
std::string Ec7FrameLine(const Ec7Factors& factors);

// "Załącznik krajowy lub uwaga projektu: …" of the note the user named; nullopt without one.
std::optional<std::string> Ec7AnnexLine(const Ec7Factors& factors);

// The words at the head of every page of the verification's part when the user named an
// annex or project note (the note cut to one line by the page); nullopt without one.
std::optional<std::string> Ec7PageNote(const Ec7Verification& v);

// ", przyjęto wartości dla n = 5" where n falls between the columns of table A.10; "" else.
std::string Ec7XiColumnNote(const Ec7Factors& factors);

// With one calculated profile, n > 1 stands only as the user's statement that this profile is
// the least favourable of n; the line that says so, or nullopt (n = 1, or n counts projects).
std::optional<std::string> Ec7ProfileCountStatement(const Ec7Factors& factors);

// A factor as typed, with at least two decimals: "1,10", "1,175".
std::string Ec7FactorText(const Decimal& value, char separator);

// ξ as taken: "1,40", or "1,40/1,1 = 1,273" for a stiff structure ("1,00" when at one).
std::string Ec7XiText(const Ec7Xi& xi, char separator);

// The lines over the table, in order: the method line; the factors, each with its value and
// source; the model factor's note; how the loads and the drag enter; then the warnings,
// each beginning "Uwaga: ". When the settings cannot be used, the method line and why.
std::vector<std::string> Ec7HeaderLines(const Ec7Verification& v, char separator);

// The shortest length that satisfies the verification, beside the standard's own shortest
// correct length (`standardLc`, empty when there is none): two lines.
// Without `withStandard` (several projects, each with its own), the second line names the
// shortest common length the standard grades correct in every project. Without the
// standard's grades, one line saying that no length is offered.
std::vector<std::string> Ec7ShortestLines(const Ec7Verification& v,
                                          const std::optional<double>& standardLc,
                                          char separator, bool withStandard = true);

// One row per verified length: Lc, the calculated, characteristic and design resistances in
// compression and tension, the design loads, the utilisations and whether the length
// satisfies the checks (a failing row is marked). With several projects the calculated
// resistance is given as the mean and the minimum; with the drag in the resistance, the
// resistance Fc,d is compared with has its own column.
ReportTable Ec7Table(const Ec7Verification& v, char separator);

// The whole part as text for a terminal: the heading, the lines over the table, the table
// and the shortest lengths, blank lines between, a line break after each line.
std::string Ec7Text(const Ec7Verification& v, const std::optional<double>& standardLc,
                    char separator, bool withStandard = true);

// The verified length of total length `Lc` [m]; nullptr when it was not verified.
const Ec7LengthCheck* Ec7LengthAt(const Ec7Verification& v, double Lc);

// One line for one length: "Lc = 13,00 m: Fc,d = 900,00 kN ≤ Rc,d = 1549,83 kN (0,581);
// Ft,d = 150,00 kN ≤ Rt,d = 472,17 kN (0,318) - spełnia."
std::string Ec7LengthLine(const Ec7LengthCheck& l, Ec7Drag drag, char separator);

// The letters of the verification that Windows-1250 lacks, spelt in it: γ as "gamma_", ξ as
// "ksi", ≤ as "<=", − as "-", so that a file in that code page loses no symbol to "?".
std::string Ec7InWindows1250Letters(std::string text);

// The text of the last column of a length: "spełnia", "brak obciążeń", or "nie spełnia – "
// with what it falls short of: "długość niepoprawna wg PN-83/B-02482", "nośność
// grupy/fundamentu zastępczego", "Fc,d,tot > Rc,d", …
std::string Ec7LengthVerdict(const Ec7LengthCheck& l, Ec7Drag drag);

// What a length falls short of, joined by "; " ("" when nothing).
std::string Ec7ShortfallsText(const Ec7LengthCheck& l, Ec7Drag drag);

// The symbol of the compressive action compared with the resistance: "Fc,d,tot" (Fc,d with the
// drag γG·Tn,k added) when the drag is an action, else "Fc,d".
std::string Ec7CompressionActionSymbol(Ec7Drag drag);

// Why no length is offered when the standard did not grade the lengths.
inline constexpr const char* kEc7NotGraded =
    "Długości pala nie oceniono wg PN-83/B-02482 (analiza warunków normowych była wyłączona), "
    "więc żadnej długości wg PN-EN 1997-1 nie wskazano: opory charakterystyczne z tablic "
    "PN-83/B-02482 dotyczą tylko długości poprawnej wg tej normy.";

}  // namespace tervana
