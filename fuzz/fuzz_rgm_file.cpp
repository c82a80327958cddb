// Fuzz target of the companion-file import.
#include "files/rgm_import.h"
#include "fuzz/reader_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tervana::fuzz::CheckReadThenRoundTrip(
        data, size,
        [](auto& bytes, auto& fresh, char sep) { return tervana::ImportRgm(bytes, fresh, sep); });
}
