// The program's name and version as captions, reports and files show them.
#pragma once

namespace tervana {

inline constexpr const char* kProgramTitle = "Tervana Molvik";
inline constexpr const char* kProgramVersion = "3.0";
// The text of "O programie" (menu "Pomoc"), in both editions.
inline constexpr const char* kProgramAbout =
    "Program służy do obliczania nośności pali prefabrykowanych osiowo wciskanych\n"
    "i wyciąganych (pojedynczych oraz w grupie) zgodnie z polską normą palową\n"
    "PN-83/B-02482 oraz Komentarzem do normy.\n"
    "\n"
    "Program posiada wbudowaną specyfikację techniczną oraz bibliotekę stosowanych obecnie\n"
    "pali prefabrykowanych do wykorzystania w projektach fundamentów palowych.\n";
// The value of PROGRAM_NAME in project files.
inline constexpr const char* kFileProgramName = "tervana";

}  // namespace tervana
