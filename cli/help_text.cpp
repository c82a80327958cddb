// The help of tervana-cli, written from the commands' option tables. Kept plain for the
// manual page made from it (tools/manual_page.h): the first line names the program, the
// "Użycie:" lines are the synopsis, a line at the left margin ending with ":" heads a section,
// and every option is one line.
#include <string>

#include "cli/command_options.h"
#include "engine/program_info.h"

namespace tervana::cli {

namespace {

// Where the descriptions of the options begin.
constexpr std::size_t kDescriptionColumn = 29;

std::size_t DisplayWidth(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// "  --txt PLIK.txt              zapisuje …": one line.
std::string OptionLine(std::string_view name, std::string_view value,
                       std::string_view description) {
    std::string line = "  " + std::string(name);
    if (!value.empty())
        line += " " + std::string(value);
    line += "  ";
    while (DisplayWidth(line) < kDescriptionColumn)
        line += ' ';
    return line + std::string(description) + '\n';
}

std::string OptionLines(const CommandEntry& c) {
    std::string s;
    for (const OptionEntry& o : c.options)
        s += OptionLine(o.name, o.value, o.description);
    return s;
}

// The operands and the options that must be given; the others are "[OPCJE]".
std::string Synopsis(const CommandEntry& c) {
    std::string s = "tervana-cli " + std::string(c.name) + " " + std::string(c.operands);
    for (const OptionEntry& o : c.options)
        if (o.required)
            s += " " + std::string(o.name) + " " + std::string(o.value);
    return s + " [OPCJE]";
}

}  // namespace

std::string ProgramHelp() {
    std::string s = std::string(kProgramTitle) + ' ' + kProgramVersion +
                    " - nośność pali wg PN-83/B-02482\n"
                    "\n"
                    "Użycie: tervana-cli POLECENIE ARGUMENTY [OPCJE]\n"
                    "        tervana-cli POLECENIE --help\n"
                    "        tervana-cli --version | --help\n"
                    "\n"
                    "Oblicza projekty (.pal) bez okna, tak jak program okienkowy tervana,\n"
                    "z ustawieniami użytkownika.\n"
                    "\n"
                    "Polecenia:\n";
    for (const CommandEntry& c : CommandEntries()) {
        std::string name = "  " + std::string(c.name);
        name.resize(12, ' ');
        s += name + std::string(c.summary) + '\n';
    }
    for (const CommandEntry& c : CommandEntries())
        s += "\nPolecenie " + std::string(c.name) + ":\n  " + Synopsis(c) + '\n' + OptionLines(c);
    s += "\nOpcje ogólne:\n" + OptionLine("--version", "", "wypisuje nazwę i wersję programu") +
         OptionLine("-h, --help", "", "wypisuje ten opis (po nazwie polecenia: jego opis)") +
         OptionLine("--OPCJA=WARTOŚĆ", "", "wartość opcji, także zaczynająca się od \"--\"") +
         OptionLine("--", "", "koniec opcji: dalej tylko pliki") + "\nPrzykłady:\n";
    for (const CommandEntry& c : CommandEntries())
        s += "  " + std::string(c.example) + '\n';
    s += "\n"
         "Kody zakończenia:\n"
         "  0  polecenie wykonane\n"
         "  1  pliku nie można odczytać lub zapisać albo inny błąd\n"
         "  2  dane lub argumenty odrzucone\n";
    return s;
}

std::string CommandHelp(const CommandEntry& c) {
    return "tervana-cli " + std::string(c.name) + " - " + std::string(c.summary) +
           "\n"
           "\n"
           "Użycie: " +
           Synopsis(c) +
           "\n"
           "\n"
           "Opcje:\n" +
           OptionLines(c) + OptionLine("-h, --help", "", "wypisuje ten opis") +
           "\n"
           "Przykład:\n"
           "  " +
           std::string(c.example) + '\n';
}

}  // namespace tervana::cli
