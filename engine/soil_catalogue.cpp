/*
 * Holds a fixed table of soils, each with a name, a class code, a file code and a symbol. It looks
 * soils up by exact name or by file code, and gives each file code from 1 to 25 a colour. The name
 * lookups turn a layer's soil into the class code the calculation uses and the code that files
 * store. The code lookups go back from a file code to a name or symbol.
 */
#include "engine/soil_catalogue.h"

namespace tervana {

namespace {

// Colours by file code 1..25 (index 0 = code 1).
constexpr std::array<std::uint32_t, 25> kColours = {
    0xFFFFFF, 0xFFFF00, 0xFFDCB9, 0xFFFF28, 0xFFC896, 0xFFFF5A, 0xFFFF7D, 0xFFFFA5, 0xFFFFD2,
    0xFFB46E, 0x00E6CD, 0x00FFE6, 0x8CFFB4, 0x32FF82, 0xA5FFC8, 0x5AFF96, 0x96FFF5, 0x2DFFE6,
    0x64FFF0, 0xBEBEBE, 0xCDCDCD, 0xA0A0A0, 0xAAAAAA, 0xC3FFB4, 0xA8FF93,
};

// The match is exact on bytes, so a name with other letter case or a trailing space finds nothing
// and gives nullptr.
const SoilEntry* FindByName(std::string_view name) {
    // The names' lengths are taken once: every layer of every run looks its soil up.
    static const std::array<std::string_view, kSoilCount> names = [] {
        std::array<std::string_view, kSoilCount> n{};
        for (std::size_t i = 0; i < kSoilCount; ++i)
            n[i] = SoilCatalogue()[i].name;
        return n;
    }();
    for (std::size_t i = 0; i < kSoilCount; ++i)
        if (names[i] == name)
            return &SoilCatalogue()[i];
    return nullptr;
}

// Linear scan that returns the first entry with that code.
const SoilEntry* FindByFileCode(int fileCode) {
    for (const SoilEntry& e : SoilCatalogue())
        if (e.fileCode == fileCode)
            return &e;
    return nullptr;
}

}  // namespace

// A function-local static, so the pointers the finders return stay valid for the rest of the run.
// Entries are not in file-code order; for example, Glina has code 24 but sits after Pył with 12.
const std::array<SoilEntry, kSoilCount>& SoilCatalogue() {
    static const std::array<SoilEntry, kSoilCount> catalogue = {{
        {"Żwir", 1, 2, "Ż"},
        {"Żwir gliniasty", 5, 3, "Żg"},
        {"Pospółka", 1, 4, "Po"},
        {"Pospółka gliniasta", 5, 5, "Pog"},
        {"Piasek gruby", 2, 6, "Pr"},
        {"Piasek średni", 2, 7, "Ps"},
        {"Piasek drobny", 3, 8, "Pd"},
        {"Piasek pylasty", 4, 9, "Ppyl"},
        {"Piasek gliniasty", 6, 10, "Pg"},
        {"Pył piaszczysty", 8, 11, "Pyłp"},
        {"Pył", 8, 12, "Pył"},
        {"Glina", 6, 24, "G"},
        {"Glina zwięzła", 7, 25, "Gz"},
        {"Glina piaszczysta", 7, 13, "Gp"},
        {"Glina pylasta", 6, 14, "Gpyl"},
        {"Glina piaszczysta zwięzła", 7, 15, "Gpz"},
        {"Glina pylasta zwięzła", 7, 16, "Gpylz"},
        {"Ił piaszczysty", 7, 17, "Ip"},
        {"Ił", 7, 18, "I"},
        {"Ił pylasty", 7, 19, "Ipyl"},
        {"Humus", 10, 20, "H"},
        {"Namuł", 9, 21, "Nm"},
        {"Torf", 10, 22, "T"},
        {"Gytia", 10, 23, "Gy"},
    }};
    return catalogue;
}

int SoilClassCode(std::string_view name) {
    const SoilEntry* e = FindByName(name);
    // An unknown name gives class code 0.
    return e ? e->classCode : 0;
}

int SoilFileCode(std::string_view name) {
    const SoilEntry* e = FindByName(name);
    // An unknown name gives kNoSoilFileCode, which SoilName and SoilSymbol turn back into an empty
    // string rather than nullopt.
    return e ? e->fileCode : kNoSoilFileCode;
}

std::optional<std::string> SoilName(int fileCode) {
    if (fileCode == kNoSoilFileCode)
        return std::string();
    const SoilEntry* e = FindByFileCode(fileCode);
    // Any other code with no entry gives nullopt.
    return e ? std::optional<std::string>(e->name) : std::nullopt;
}

std::optional<std::string> SoilSymbol(int fileCode) {
    if (fileCode == kNoSoilFileCode)
        return std::string();
    const SoilEntry* e = FindByFileCode(fileCode);
    return e ? std::optional<std::string>(e->symbol) : std::nullopt;
}

std::uint32_t SoilColour(int fileCode, std::uint32_t fallback) {
    // Only the range is checked: code 3 gives kColours[2], while 0 or 26 give the fallback.
    if (fileCode < 1 || fileCode > static_cast<int>(kColours.size()))
        return fallback;
    return kColours[static_cast<std::size_t>(fileCode - 1)];
}

// Non-cohesive is tested before cohesive; only codes 9 and 10 are organic.
SoilCategory SoilCategoryOf(int classCode) {
    if (IsNonCohesive(classCode))
        return SoilCategory::NonCohesive;
    if (IsCohesive(classCode))
        return SoilCategory::Cohesive;
    if (classCode == 9 || classCode == 10)
        return SoilCategory::Organic;
    return SoilCategory::None;
}

}  // namespace tervana
