/*
 * Keeps one table of every command's operands, options and help lines, and reads a command's
 * arguments against its entry. CommandEntryOf finds an entry by name, and ReadArguments turns the
 * raw arguments into option/value pairs and operands, which each command's parser then walks in
 * order. UsageSynopsis and RefusalUsage build the usage line from that same entry, so the help and
 * the parsing share one list. AsksForHelp scans the raw arguments without the table.
 */
#include "cli/command_options.h"

#include <algorithm>
#include <stdexcept>

#include "cli/commands.h"

namespace tervana::cli {

namespace {

// ",|." would read better, but a "|" cannot stand in a cell of the manual's tables.
constexpr std::string_view kSeparatorValue = "ZNAK";
// All five commands use this same description for --decimal-separator, so their help lines read
// alike.
constexpr std::string_view kSeparator = "separator dziesiętny: , albo . (domyślnie .)";

}  // namespace

const std::vector<CommandEntry>& CommandEntries() {
    // A function-local static, built on the first call. Every string_view in it points at a
    // literal or a namespace constant, so the views stay valid for the whole run and the returned
    // reference can be kept.
    static const std::vector<CommandEntry> entries = {
        {"calc",
         "PLIK",
         "oblicza nośność pala i wypisuje wyniki (tabela albo JSON)",
         {
             {"--json", "", "wypisuje wszystkie tablice wyników w formacie JSON"},
             {"--ec7", "", "włącza weryfikację wg PN-EN 1997-1 z ustawieniami projektu"},
             {"--decimal-separator", kSeparatorValue, kSeparator},
             {"--txt", "PLIK.txt", "zapisuje plik tekstowy wyników"},
             {"--from", "N", "najkrótsza długość pala w --txt, --xlsx, --pdf [m]"},
             {"--to", "M", "najdłuższa długość pala w --txt, --xlsx, --pdf [m]"},
             {"--fz", "", "dodaje fundament zastępczy do --txt i --pdf"},
             {"--xlsx", "PLIK.xlsx", "zapisuje arkusz nośności"},
             {"--xlsx-detailed", "PLIK.xlsx", "zapisuje arkusz wyników szczegółowych"},
             {"--cad", "PLIK.scr", "zapisuje skrypt przekroju gruntowego dla CAD"},
             {"--pdf", "PLIK.pdf", "zapisuje wydruk wyników w PDF"},
             {"--parts", "CZĘŚCI", "części --pdf: tekst,wykresy,posrednie,posrednie-fz"},
             {"--chart-length", "L", "długość pala na wykresach --pdf [m]"},
             {"--sheet", "PLIK.pdf", "zapisuje arkusz obliczeniowy pala w PDF"},
             {"--sheet-text", "PLIK.txt", "zapisuje arkusz obliczeniowy jako tekst"},
             {"--length", "L", "długość całkowita pala arkusza obliczeniowego [m]"},
             {"--encoding", "KODOWANIE", "kodowanie --txt: windows-1250 albo utf-8"},
         },
         "tervana-cli calc pal-prefabrykowany-40.pal --txt wyniki.txt --pdf wydruk.pdf"},
        {"check",
         "PLIK",
         "sprawdza kompletność i poprawność danych (OK albo komunikaty)",
         {{"--decimal-separator", kSeparatorValue, kSeparator}},
         "tervana-cli check pal-prefabrykowany-40.pal"},
        {"resave",
         "PLIK_WE PLIK_WY",
         "otwiera projekt i zapisuje go ponownie w formacie programu",
         {{"--decimal-separator", kSeparatorValue, kSeparator}},
         "tervana-cli resave pal-prefabrykowany-40.pal kopia.pal"},
        {"variants",
         "PLIK",
         "dobór pala: najkrótsza poprawna długość i beton każdego wariantu",
         {
             {"--diameters", "0.4,0.5,...", "średnice lub boki pali [m] (albo 0,4;0,5)", true},
             {"--types", "2,5,11", "kody rodzajów pala (domyślnie wszystkie)"},
             {"--technologies", "1,4,...", "kody technologii (domyślnie wszystkie)"},
             {"--expanded", "", "także pale z poszerzoną podstawą"},
             {"--base-ratio", "R", "podstawa poszerzona Db = R·D (domyślnie z projektu)"},
             {"--nt", "KN", "wymagana nośność na wciskanie [kN]"},
             {"--nw", "KN", "wymagana nośność na wyciąganie [kN]"},
             {"--json", "", "wypisuje tabelę w formacie JSON"},
             {"--csv", "PLIK.csv", "zapisuje tabelę w pliku CSV (UTF-8)"},
             {"--decimal-separator", kSeparatorValue, kSeparator},
         },
         "tervana-cli variants pal-prefabrykowany-40.pal --diameters 0.3,0.4 --nt 900"},
        {"summary",
         "PLIK|FOLDER...",
         "zestawienie: najkrótsza poprawna długość i ocena każdego projektu",
         {
             {"--json", "", "wypisuje tabelę w formacie JSON"},
             {"--ec7", "", "weryfikacja wg PN-EN 1997-1 jednego pala z projektów otworów"},
             {"--csv", "PLIK.csv", "zapisuje tabelę w pliku CSV (UTF-8)"},
             {"--xlsx", "PLIK.xlsx", "zapisuje tabelę w arkuszu"},
             {"--pdf", "PLIK.pdf", "zapisuje tabelę jako wydruk w PDF"},
             {"--decimal-separator", kSeparatorValue, kSeparator},
         },
         "tervana-cli summary projekty --pdf zestawienie.pdf --decimal-separator ,"},
    };
    return entries;
}

// A linear search by exact name. The out_of_range it throws is not an ArgumentError, so a caller
// that catches only std::invalid_argument lets it pass on instead of treating it as refused user
// input.
const CommandEntry& CommandEntryOf(std::string_view name) {
    for (const CommandEntry& c : CommandEntries())
        if (c.name == name)
            return c;
    throw std::out_of_range("no command " + std::string(name));
}

namespace {

// The match is exact, so an abbreviation such as "--exp" is not taken for "--expanded". A null
// pointer is how ReadArguments learns that the option is unknown.
const OptionEntry* FindOption(const CommandEntry& command, std::string_view name) {
    for (const OptionEntry& o : command.options)
        if (o.name == name)
            return &o;
    return nullptr;
}

}  // namespace

std::vector<ParsedArgument> ReadArguments(const CommandEntry& command,
                                          const std::vector<std::string>& args) {
    std::vector<ParsedArgument> read;
    std::vector<std::string_view> given;
    // Set by the first "--". From then on every argument, even one like "--json", is kept as an
    // operand.
    bool operandsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& s = args[i];
        // An empty argument, or one that does not start with '-', is an operand with an empty
        // option name. A lone "-" does start with '-', so it goes on to the lookup and is refused
        // as unknown.
        if (operandsOnly || s.empty() || s[0] != '-') {
            read.push_back({"", s});
            continue;
        }
        if (s == "--") {
            operandsOnly = true;
            continue;
        }
        // For example, "--csv=out.csv" gives the name "--csv" and the value "out.csv". Without
        // '=', substr(0, npos) takes the whole argument as the name.
        const std::size_t equals = s.find('=');
        const std::string name = s.substr(0, equals);
        const OptionEntry* option = FindOption(command, name);
        if (!option)
            throw ArgumentError("Nieznany argument: " + s);
        // The check compares the table's own name, so "--nt 5" followed by "--nt=6" is refused,
        // whichever form each one uses.
        if (std::find(given.begin(), given.end(), option->name) != given.end())
            throw ArgumentError("Opcja " + name + " została podana więcej niż raz.");
        given.push_back(option->name);
        ParsedArgument a{name, ""};
        // A flag takes nothing, so "--json=1" is refused rather than silently ignored.
        if (option->value.empty()) {
            if (equals != std::string::npos)
                throw ArgumentError("Opcja " + name + " nie przyjmuje wartości.");
        } else if (equals != std::string::npos) {
            a.value = s.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The pre-increment takes the next argument and moves past it, so the loop does not
            // read it again as an operand. When the option is the last argument, nothing is taken
            // and the check below refuses it.
            a.value = args[++i];
            // NOTE: "--txt --json" wrote a file named "--json.txt" and printed no JSON.
            if (a.value.rfind("--", 0) == 0)
                throw ArgumentError("Brak wartości opcji " + name +
                                    ". Wartość zaczynającą się od \"--\" podaj jako " + name + "=" +
                                    a.value + ".");
        }
        // This catches a value option at the end of the arguments, an explicit empty value such as
        // "--csv=", and an empty next argument.
        if (!option->value.empty() && a.value.empty())
            throw ArgumentError("Brak wartości opcji " + name + ".");
        read.push_back(std::move(a));
    }
    return read;
}

// For variants, the --diameters entry is marked required, so it appears bare: "PLIK --diameters
// 0.4,0.5,... [--types 2,5,11] ...". A flag shows only its name, in brackets.
std::string UsageSynopsis(const CommandEntry& command) {
    std::string s(command.operands);
    for (const OptionEntry& o : command.options) {
        std::string option(o.name);
        if (!o.value.empty())
            option += " " + std::string(o.value);
        s += o.required ? " " + option : " [" + option + "]";
    }
    return s;
}

std::string RefusalUsage(const CommandEntry& command) {
    return "Użycie: tervana-cli " + std::string(command.name) + ' ' + UsageSynopsis(command) +
           "\n(opis poleceń: tervana-cli --help)\n";
}

// It stops at the first "--", as ReadArguments does, where later arguments are operands. So a file
// named "--help" given after "--" is not taken as a request for help.
bool AsksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--")
            return false;
        if (a == "--help" || a == "-h")
            return true;
    }
    return false;
}

}  // namespace tervana::cli
