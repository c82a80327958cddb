// Every web address the program knows, in one table. They are placeholders on the reserved
// documentation domains (".example"), to be replaced by the firm's real pages before release.
#pragma once

namespace tervana::web {

// The firm's home page: the first link panel and the picture of the firm's page.
inline constexpr const char* kHomePage = "https://molvik.example/";

struct LinkPanel {
    const char* label;
    const char* address;
};

// The link panels of the firm's page, top to bottom; the last one presents the book by its
// title.
inline constexpr LinkPanel kFirmLinks[] = {
    {"strona główna", kHomePage},
    {"o nas", "https://molvik.example/o-nas"},
    {"oferta", "https://molvik.example/oferta"},
    {"badania i pomiary", "https://molvik.example/badania-i-pomiary"},
    {"serwis projektowy", "https://molvik.example/serwis-projektowy"},
    {"publikacje", "https://molvik.example/publikacje"},
    {"realizacje", "https://molvik.example/realizacje"},
    {"nasz sprzęt", "https://molvik.example/nasz-sprzet"},
    {"aktualności", "https://molvik.example/aktualnosci"},
    {"kontakt", "https://molvik.example/kontakt"},
    {"książka „Nośność pali w przykładach”", "https://ksiegarnia.example/nosnosc-pali"},
};

// The installer of the newest version of this program: the default of LINK.
inline constexpr const char* kProgramInstaller = "https://molvik.example/tervana/instalator";

// Opened when the stiffness program is missing: first the page about the exchange, then its
// installer.
inline constexpr const char* kStiffnessExchangePage =
    "https://molvik.example/tervana/sztywnosc-pala";
inline constexpr const char* kStiffnessInstaller =
    "https://molvik.example/rigmont-hestora/instalator";

}  // namespace tervana::web
