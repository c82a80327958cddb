/*
 * Builds the help text of the desktop program: the title and version from engine/program_info.h,
 * then a fixed Polish description of its arguments, options, installed files and an example,
 * ending with a pointer to the command-line program.
 */
#include "app/usage.h"

#include "engine/program_info.h"

namespace tervana {

std::string DesktopUsageText() {
    // The title and version are joined on each call, so the first line follows
    // engine/program_info.h; everything after it is one literal, and any edit to it changes the
    // printed help word for word.
    return std::string(kProgramTitle) + ' ' + kProgramVersion +
           " - nośność pali fundamentowych wg PN-83/B-02482\n"
           "\n"
           "Użycie: tervana [PLIK.pal]\n"
           "        tervana --version | --help\n"
           "\n"
           "Program okienkowy. Otwiera okno główne z nowym projektem albo z projektem\n"
           "PLIK.pal, gdy okno jest już na ekranie. Naraz działa jedna kopia programu\n"
           "dla jednego użytkownika; druga kończy się komunikatem.\n"
           "\n"
           "Opcje:\n"
           "  --version   wypisuje nazwę i wersję programu\n"
           "  --help      wypisuje ten opis\n"
           "\n"
           "Pliki (w pakiecie Debiana):\n"
           "  ~/.config/tervana/setup.ini         ustawienia użytkownika\n"
           "  /usr/lib/tervana/Instrukcja.pdf     instrukcja użytkowania (menu Pomoc, F1)\n"
           "  /usr/lib/tervana/Rysunki/           rysunki pali firmy\n"
           "  /usr/share/doc/tervana/examples/    przykładowe projekty\n"
           "\n"
           "Przykład:\n"
           "  tervana /usr/share/doc/tervana/examples/pal-prefabrykowany-40.pal\n"
           "\n"
           "Obliczenia bez okna: tervana-cli --help.\n";
}

}  // namespace tervana
