// The property both project-file fuzz targets check: any bytes are read or refused with
// FileError, a project that was read saves, reopens and saves again to the same bytes (or
// the reopening says it took the saved bytes as UTF-8), and
// its completeness check and validation end in messages or a conversion error.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/validation.h"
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
        const OpenedProject reopened = ReadProject(saved, fresh, sep);
        // NOTE: a saved text made only of letter pairs that are also UTF-8 ("Ă©" is the bytes of
        // "é" in UTF-8) reads back as UTF-8, as an editor's re-save of the file would: no
        // reading of bytes alone can tell the two apart. The reopening then says so to the
        // user; it never changes a text silently.
        if (WriteProject(reopened.project, {}, sep).bytes != saved && !reopened.readAsUtf8)
            std::abort();
        // What `check` and the calculation button do next with an opened project.
        Project entered = opened.project;
        try {
            if (EnterCalculationPage(entered, sep).messages.empty())
                (void)ValidateInput(entered, sep);
        } catch (const ConversionError&) {
        }
    }
    return 0;
}

}  // namespace tervana::fuzz
