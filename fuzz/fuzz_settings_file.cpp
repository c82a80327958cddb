// Fuzz target of the settings file: the bytes go through the same ini reading and key
// conversions as setup.ini on disk; a document that was read writes back to a fixed point.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "files/file_error.h"
#include "files/ini.h"
#include "files/settings.h"
#include "files/user_pile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tervana;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    IniDocument d;
    try {
        d = ParseIni(bytes);
    } catch (const FileError&) {
        return 0;
    }
    for (const char* key : {settings::kPrecision, settings::kAnalysis, settings::kExport,
                            settings::kFirst, settings::kPrint[0]})
        (void)IniWholeNumber(d.Get(settings::kSection, key));
    std::vector<std::string> texts = {
        d.Get(settings::kSection, settings::kFacQT, settings::kDefaultFacQT),
        d.Get(settings::kSection, settings::kVersion)};
    for (const std::string& key : DefaultCoefficientKeys())
        texts.push_back(d.Get(settings::kCoefficientSection, key));
    for (const std::string& text : texts) {
        for (char sep : {'.', ','}) {
            try {
                (void)FormatNumber(2, ParseNumber(text, sep), sep);
            } catch (const ConversionError&) {
            }
        }
    }
    const std::string written = WriteIni(d).bytes;
    if (WriteIni(ParseIni(written)).bytes != written)
        std::abort();
    return 0;
}
