#include "files/project_reader.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/option_couplings.h"
#include "engine/pile_types.h"
#include "engine/soil_catalogue.h"
#include "files/file_error.h"
#include "files/ini.h"
#include "files/project_ec7_section.h"
#include "files/project_keys.h"
#include "files/project_writer.h"
#include "files/rgm_import.h"

namespace tervana {

namespace {

using namespace pal;

// Reading one project file into one project.
class Reader {
public:
    Reader(const IniDocument& d, Project& p, char separator) : d_(d), p_(p), sep_(separator) {
        for (std::size_t i = 0; i < kSections.size(); ++i)
            sectionIndex_[i] = d_.SectionIndex(kSections[i]);
    }

    void Read() {
        FieldOf(kFileTitle, p_) = value(kFileTitle);
        setNumber(kGroundLevel);
        readLayers();
        readPileType();
        readRemainingKeys();
        // Optional: a file without the section has the verification off.
        ReadEc7Section(d_, p_.ec7);
    }

private:
    // The value of a key; a missing key reads as empty, and is noted.
    const std::string& value(const char* section, std::string_view key) const {
        static const std::string kEmpty;
        const std::string* v = nullptr;
        // The four sections are found once; the reader names them by these constants. It
        // asks for nearly every key in the order the writer wrote it.
        std::size_t i = 0;
        while (i < kSections.size() && kSections[i] != section)
            ++i;
        if (i < kSections.size())
            v = sectionIndex_[i] ? d_.FindIn(*sectionIndex_[i], key, hints_[i]) : nullptr;
        else
            v = d_.Find(section, key);
        if (!v) {
            missedKey_ = true;
            return kEmpty;
        }
        return *v;
    }

    const std::string& value(const KeyName& key) const { return value(key.section, key.name); }

public:
    // Whether a key the reader asked for was missing. The reader asks for every key the
    // writer writes (except the two it never reads), so a file that misses none is complete.
    bool MissedAKey() const { return missedKey_; }

private:
    double number(const std::string& key, const std::string& text) const {
        try {
            return ParseNumber(text, sep_);
        } catch (const ConversionError&) {
            throw BadKeyValueError(key, text);
        }
    }

    // A number key: shown with two decimals when non-empty; an empty value keeps the field.
    void setNumber(const char* section, const std::string& key, std::string& field) const {
        const std::string& v = value(section, key);
        if (!v.empty())
            field = FormatNumber(2, number(key, v), sep_);
    }

    template <class Part>
    void setNumber(const Key<Part, std::string>& key) const {
        setNumber(key.section, key.name, FieldOf(key, p_));
    }

    // An option key: a value among `choices` chooses it; anything else leaves it.
    std::optional<int> choice(const char* section, const char* key,
                              std::initializer_list<int> choices) const {
        const std::string& v = value(section, key);
        for (int c : choices)
            if (v == std::to_string(c))
                return c;
        return std::nullopt;
    }

    std::optional<int> choice(const KeyName& key, std::initializer_list<int> choices) const {
        return choice(key.section, key.name, choices);
    }

    template <class Part>
    void setOption(const Key<Part, std::optional<int>>& key,
                   std::initializer_list<int> choices) const {
        if (auto c = choice(key, choices))
            FieldOf(key, p_) = c;
    }

    // A key that must hold a whole number from `min` to `max`: a missing or empty key gives
    // the default; anything else refuses the file naming the key and the value. NOTE: the
    // ini functions would read "3.0" or "abc" as the default, which silently changed the
    // project (LAYERS_NO=3.0 opened one layer of three).
    long long integer(const KeyName& key, long long fallback, long long min, long long max) const {
        return integer(key.section, key.name, fallback, min, max);
    }

    long long integer(const char* section, const std::string& key, long long fallback,
                      long long min, long long max) const {
        const std::string& v = value(section, key);
        if (v.empty())
            return fallback;
        const std::optional<long long> n = IniWholeNumber(v);
        if (!n || *n < min || *n > max)
            throw BadWholeNumberError(key, v, min, max);
        return *n;
    }

    // A count kept as the text of its field (fresh fill, negative friction, piles): the text
    // as stored, once it is known to be a whole number the calculation can take.
    void setCount(const Key<Project, std::string>& key) const {
        const std::string& v = value(key);
        if (v.empty())
            return;
        try {
            if (FieldToInteger(v) >= 0) {
                FieldOf(key, p_) = v;
                return;
            }
        } catch (const ConversionError&) {
        }
        throw BadWholeNumberError(key.name, v, 0, std::numeric_limits<int>::max());
    }

    // A length kept as the text of its field: the text as stored when it is a number with
    // the separator; written with the other separator, that one becomes the separator, so
    // the file reads on either kind of system. Anything else refuses the file.
    void setLengthText(const Key<Project, std::string>& key) const {
        const std::string& v = value(key);
        if (v.empty())
            return;
        std::string text = v;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const char c = text[i];
            if ((c >= '0' && c <= '9') || c == '-' || c == sep_)
                continue;
            if (c == '.' || c == ',')
                std::replace(text.begin(), text.end(), c, sep_);
            break;
        }
        try {
            (void)FieldToNumber(text, sep_);
        } catch (const ConversionError&) {
            throw BadKeyValueError(key.name, v);
        }
        FieldOf(key, p_) = text;
    }

    void readLayers() {
        const std::string& v = value(kLayersNo);
        const std::optional<long long> n = IniWholeNumber(v);
        if (!v.empty() && n && *n > kMaxLayers)
            throw FileError(TooManyLayersMessage(v),
                            std::string("Klucz ") + kLayersNo.name + "=" + ShownValue(v) + ".");
        const long long count = integer(kLayersNo, 1, 0, kMaxLayers);
        std::string key;  // one buffer for the twenty keys of every layer
        for (int n = 1; n <= count; ++n)
            readLayer(n, key);
    }

    void readLayer(int n, std::string& key) {
        AppendLayer(p_);
        InputRow& row = p_.layers.back();
        key = LayerKey(n, "");
        const std::size_t prefix = key.size();
        key += "_KEY";
        const long long code =
            integer(kGround, key, kNoSoilFileCode, kNoSoilFileCode, kLastSoilFileCode);
        const auto name = SoilName(static_cast<int>(code));
        if (name && !name->empty())
            row.Nazwa = *name;
        for (const auto& k : kLayerNumberKeys) {
            key.resize(prefix);
            key += k.suffix;
            const std::string& v = value(kGround, key);
            if (!v.empty())
                row.*k.field = number(key, v);
        }
        for (const auto& k : kLayerFlagKeys) {
            key.resize(prefix);
            key += k.suffix;
            const std::string& v = value(kGround, key);
            if (v.empty())
                continue;
            try {
                row.*k.field = FieldToInteger(v);
            } catch (const ConversionError&) {
                throw BadKeyValueError(key, v);
            }
        }
    }

    void readPileType() {
        const long long type = integer(kPileType, 0, 0, kPileTypeCount);
        const long long technology = integer(kPileTechnology, 0, 0, kTechnologyCount);
        ChoosePileType(p_, static_cast<int>(type));
        // A technology the chosen type does not offer chooses none.
        p_.pileTechnology =
            SelectTechnology(p_.pileType, static_cast<int>(technology), p_.pileTechnology);
    }

    void readRemainingKeys() {
        setNumber(kPileDiameter);
        setNumber(kPileHeadZ);
        setNumber(kPileHeadInFoundation);
        setOption(kRecentSoilLayer, {0, 1});
        setCount(kRecentSoilLayerNo);
        setOption(kNegativeFriction, {0, 1});
        setCount(kNegativeFrictionNo);
        setOption(kGroundWater, {0, 1});
        setNumber(kGroundWaterZ);
        setOption(kPileGroup, {0, 1});
        setNumber(kPileGroupDistance);
        setNumber(kPileGroupLength);
        setNumber(kPileGroupWidth);
        setCount(kPileGroupNo);
        setOption(kPileWithExpandedBase, {0, 1});
        setNumber(kPileExpandedDiameter);
        readUserPile();
        setOption(kPileNoInFoundation, {1, 2, 3});
        setOption(kPileInterpolationLevel, {1, 2, 3});
        setNumber(kPileInterpolationLevelZ);
        readResultOptions();
    }

    void readUserPile() {
        UserPile& u = p_.userPile;
        FieldOf(kPileUserName, p_) = value(kPileUserName);
        setNumber(kPileUserBaseArea);
        setNumber(kPileUserCircumference);
        setNumber(kPileUserDiameter);
        setOption(kPileUserCrossSection, {1, 2, 4});
        if (auto section = choice(kPileUserShaftVariable, {0, 1}))
            ChooseUserShaftSection(p_, *section);
        // The box is restored as it was saved, after the section option that checks it, so
        // a project saved with the box unchecked opens with it unchecked.
        if (auto reduction = choice(kPileUserFrictionReduction, {0, 1}))
            FieldOf(kPileUserFrictionReduction, p_) = *reduction == 1;
        setNumber(kPileUserFrictionReductionLength);
        for (std::size_t i = 0; i < u.coefficients.size(); ++i)
            setNumber(kPile, UserCoefficientKeys()[i], u.coefficients[i]);
    }

    void readResultOptions() {
        if (auto scope = choice(kResultsScope, {1, 2, 3}))
            ChooseScope(p_, *scope);
        setLengthText(kResultsLengthRangeBegin);
        setLengthText(kResultsLengthRangeEnd);
        // "1" checks a box; no value ever unchecks one.
        if (choice(kResultsMinNtRequired, {1}))
            SetRequiredBox(p_, 1, true);
        if (choice(kResultsMinNwRequired, {1}))
            SetRequiredBox(p_, 2, true);
        setNumber(kResultsMinNtRequiredValue);
        setNumber(kResultsMinNwRequiredValue);
        // NOTE: the one box a key unchecks. The file holds the project's own choice (the
        // writer always writes 1 or 0); left to the setting ANALYSIS, a project saved without
        // the analysis was calculated with it wherever the setting is on, as on a fresh
        // install. A value other than 1 or 0 leaves the setting's choice.
        if (auto analysis = choice(kResultsLoadCapacityAnalysis, {0, 1}))
            FieldOf(kResultsLoadCapacityAnalysis, p_) = *analysis == 1;
    }

    static constexpr std::array<const char*, 4> kSections = {kMain, kGround, kPile, kResults};

    const IniDocument& d_;
    Project& p_;
    char sep_;
    std::array<std::optional<std::size_t>, 4> sectionIndex_;
    mutable std::array<std::size_t, 4> hints_{};
    mutable bool missedKey_ = false;
};

// The keys the writer puts in every file (for the layers read) that `d` lacks, in writing
// order. Keys that are never read (the version, the derived cross-section) count for nothing.
std::vector<std::string> MissingKeys(const IniDocument& d, const Project& read, char separator) {
    IniDocument written;
    try {
        written = ProjectToIni(read, {}, separator);  // the keys only: no bytes to parse again
    } catch (const std::runtime_error&) {
        return {};  // not writable as it stands: nothing to compare with
    }
    std::vector<std::string> missing;
    for (const IniSection& s : written.Sections())
        if (s.name != kEc7)
            for (const IniEntry& e : s.entries)
                if (e.key != kProgramVersionKey.name && e.key != kPileCrossSection.name &&
                    !d.Find(s.name, e.key))
                    missing.push_back(e.key);
    return missing;
}

// A companion file has no ini sections, and its second line starts with the number of soil
// layers; a file that shows neither is no companion file, broken or whole.
bool LooksLikeCompanionFile(std::string_view bytes, const IniDocument& d) {
    if (!d.Sections().empty())
        return false;
    const std::size_t first = bytes.find('\n');
    if (first == std::string_view::npos)
        return false;
    std::string_view second = bytes.substr(first + 1);
    second = second.substr(0, second.find('\n'));
    while (!second.empty() && (second.front() == ' ' || second.front() == '\t'))
        second.remove_prefix(1);
    const std::string_view count = second.substr(0, second.find_first_of(" \t\r"));
    return IniWholeNumber(count).has_value();
}

}  // namespace

OpenedProject ReadProject(std::string_view bytes, const Project& fresh, char separator) {
    const IniDocument d = ParseIni(bytes);
    if (d.Get(kProgramNameKey.section, kProgramNameKey.name).empty()) {
        // NOTE: an empty or damaged project file lands here too; its message must not read
        // as if it were merely an incomplete companion file, nor name the companion program
        // for a file that has nothing of one.
        try {
            return ImportRgm(bytes, fresh, separator);
        } catch (const FileError& e) {
            throw NotAProjectFileError(e.what(), LooksLikeCompanionFile(bytes, d));
        }
    }
    OpenedProject opened{fresh, false, false, {}};
    opened.readAsUtf8 = d.ReadAsUtf8();
    opened.project.layers.clear();
    Reader reader(d, opened.project, separator);
    reader.Read();
    opened.restoreButtonVisible = AnyOverrideFlag(opened.project);
    // Listing the keys in writing order writes the whole project once more: only worth it
    // for a file that is known to lack one.
    if (reader.MissedAKey())
        opened.missingKeys = MissingKeys(d, opened.project, separator);
    return opened;
}

}  // namespace tervana
