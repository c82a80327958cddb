// The property both project-file fuzz targets check: any bytes are read or refused with
// FileError, and a project that was read saves, reopens and saves again to the same bytes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/file_error.h"
#include "files/project_reader.h"
#include "files/project_writer.h"

namespace tervana::fuzz {

template <class Reader>
int CheckReadThenRoundTrip(const std::uint8_t* data, std::size_t size, Reader read) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Project fresh = NewProjectAtStartup(0.9, false);
    for (char sep : {'.', ','}) {
        OpenedProject opened;
        try {
            opened = read(bytes, fresh, sep);
        } catch (const FileError&) {
            continue;
        }
        const std::string saved = WriteProject(opened.project, {}, sep).bytes;
        const Project reopened = ReadProject(saved, fresh, sep).project;
        if (WriteProject(reopened, {}, sep).bytes != saved)
            std::abort();
    }
    return 0;
}

}  // namespace tervana::fuzz
