#include "files/project_keys.h"

#include <gtest/gtest.h>

#include "files/file_error.h"
#include "files/ini.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "tests/files/project_fixture.h"

namespace tervana {
namespace {

// The written file with one key's value changed.
IniDocument With(const IniDocument& d, const pal::KeyName& key, const std::string& value) {
    IniDocument changed;
    for (const IniSection& s : d.Sections())
        for (const IniEntry& e : s.entries)
            changed.Set(s.name, e.key,
                        s.name == key.section && e.key == key.name ? value : e.value);
    return changed;
}

std::optional<Project> Read(const IniDocument& d) {
    try {
        return ReadProject(WriteIni(d).bytes, NewProjectAtStartup(0.9, false), '.').project;
    } catch (const FileError&) {
        return std::nullopt;  // a value this key does not take
    }
}

// A key written under one spelling and read under another would be written and never read:
// every item's key is in the written file, and another value under it opens another project.
TEST(ProjectKeys, EveryItemIsWrittenAndReadUnderItsOneKey) {
    Project p = testing::FullProject('.');
    // A range rather than required capacities, so that the scope and the boxes each count.
    p.resultsScope = 2;
    p.minNtRequired = false;
    p.lengthRangeBegin = "3";
    p.lengthRangeEnd = "9";
    const IniDocument written = ProjectToIni(p, {}, '.');
    const std::optional<Project> opened = Read(written);
    ASSERT_TRUE(opened.has_value());
    for (const pal::KeyName& key : pal::ItemKeys()) {
        ASSERT_NE(written.Find(key.section, key.name), nullptr) << key.name;
        bool read = false;
        for (const char* value : {"0", "1", "2", "3", "7"}) {
            const std::optional<Project> other = Read(With(written, key, value));
            read = read || (other && *other != *opened);
        }
        EXPECT_TRUE(read) << key.name;
    }
}

}  // namespace
}  // namespace tervana
