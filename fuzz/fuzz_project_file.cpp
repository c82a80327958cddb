// Fuzz target of the project-file reader.
#include "files/project_reader.h"
#include "fuzz/reader_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tervana::fuzz::CheckReadThenRoundTrip(
        data, size,
        [](auto& bytes, auto& fresh, char sep) { return tervana::ReadProject(bytes, fresh, sep); });
}
