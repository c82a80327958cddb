// The document of the session: new, open, save, the modified check, the draft of the browser's
// storage and the names of the downloads.
#include <algorithm>
#include <cctype>

#include "engine/program_info.h"
#include "files/file_error.h"
#include "files/project_document.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "ui/rules/save_prompt_state.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"
#include "web/module/typed_text.h"

namespace tervana::web {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

}  // namespace

void Session::NewProject(bool analysis) {
    analysisDefault_ = analysis;
    project_ = NewProjectReset(materialFactor_, analysis);
    openedOver_ = project_;
    fileName_.clear();
    fileBytes_.clear();
    imported_ = incomplete_ = restoreVisible_ = false;
    run_.reset();
    history_.reset(project_);
}

std::optional<FileWords> Session::ReadFile(std::string_view bytes, std::string_view name,
                                           const Project& fresh, FileWords& warning) {
    try {
        OpenedProject opened = ReadProject(bytes, fresh, separator_);
        project_ = std::move(opened.project);
        openedOver_ = fresh;
        fileName_ = std::string(name);
        fileBytes_ = std::string(bytes);
        imported_ = opened.imported;
        // NOTE: a file cut short opens, but counts as changed until it is saved complete.
        incomplete_ = !opened.missingKeys.empty();
        restoreVisible_ = opened.restoreButtonVisible;
        run_.reset();
        history_.reset(project_);  // nothing of another project is undone into this one
        warning = {};
        if (!opened.missingKeys.empty())
            warning = {IncompleteFileMessage(name, opened.missingKeys),
                       MissingKeysDetail(opened.missingKeys)};
        if (opened.readAsUtf8)
            warning.message += (warning.message.empty() ? "" : "\n") + Utf8FileMessage(name);
        return std::nullopt;
    } catch (const FileError& e) {
        const FileError refusal = OpenFailedError(name, e);
        return FileWords{refusal.what(), refusal.detail()};
    } catch (const std::exception& e) {  // a limit of the memory
        return FileWords{OpenFailedMessage(name, e.what()), {}};
    }
}

namespace {

// The file layer's words into the page's answer: `key` and, if any, "detail".
void WriteFileWords(JsonWriter& j, const char* key, const FileWords& words) {
    if (words.message.empty())
        return;
    j.String(key, words.message);
    if (!words.detail.empty())
        j.String("detail", words.detail);
}

}  // namespace

std::string Session::Open(std::string_view bytes, std::string_view name, bool startup,
                          bool analysis) {
    const Project fresh = startup ? NewProjectAtStartup(materialFactor_, analysis)
                                  : NewProjectReset(materialFactor_, analysis);
    FileWords warning;
    const std::optional<FileWords> refusal = ReadFile(bytes, name, fresh, warning);
    JsonWriter j;
    j.BeginObject();
    j.Bool("ok", !refusal);
    if (refusal) {
        WriteFileWords(j, "message", *refusal);
    } else {
        analysisDefault_ = analysis;
        j.Bool("imported", imported_);
        WriteFileWords(j, "warning", warning);
    }
    j.EndObject();
    return j.Text();
}

std::span<const OutputRow> Session::ResultRows() const {
    // A saved project holds results only with the inputs they belong to.
    if (!run_ || OutOfDate())
        return {};
    return run_->result.output;
}

bool Session::OutOfDate() const {
    return run_ && !SameInputs(project_, run_->inputs, separator_);
}

std::string Session::SaveBytes(std::string& warning) const {
    IniBytes file;
    try {
        file = WriteProject(project_, ResultRows(), separator_);
    } catch (const ConversionError& e) {
        throw std::runtime_error(FieldConversionMessage(project_, e));
    }
    // The characters Windows-1250 lacks, named by their fields; the keys only where no field
    // names them.
    warning.clear();
    for (const std::string& m : LostCharacterMessages(project_))
        warning += (warning.empty() ? "" : "\n") + m;
    if (warning.empty() && !file.lossyKeys.empty())
        warning = LossyCharactersMessage(file.lossyKeys);
    return file.bytes;
}

void Session::Saved(std::string_view name, std::string_view bytes) {
    fileName_ = std::string(name);
    fileBytes_ = std::string(bytes);
    imported_ = incomplete_ = false;
}

std::string Session::Save(std::string& warning) {
    std::string bytes = SaveBytes(warning);
    Saved(SaveName(), bytes);
    return bytes;
}

bool Session::Modified() const {
    if (fileName_.empty())
        return DiffersFromNewProject(project_, ResultRows(), analysisDefault_, separator_);
    return incomplete_ || IsModified(project_, ResultRows(), fileBytes_, openedOver_, separator_);
}

// A project never saved is offered a new file; a companion file is saved as a project file of
// its own name.
std::string Session::SaveName() const {
    if (fileName_.empty())
        return "projekt.pal";
    if (!imported_)
        return fileName_;
    const std::size_t dot = fileName_.rfind('.');
    return (dot == std::string::npos || dot == 0 ? fileName_ : fileName_.substr(0, dot)) + ".pal";
}

std::string Session::BaseName() const {
    const std::string name = SaveName();
    return EndsWithNoCase(name, ".pal") ? name.substr(0, name.size() - 4) : name;
}

std::string Session::DocumentJson() const {
    JsonWriter j;
    j.BeginObject();
    j.String("caption", WindowCaption(fileName_));
    j.String("program", std::string(kProgramTitle) + " " + kProgramVersion);
    j.String("programTitle", kProgramTitle);
    j.String("version", kProgramVersion);
    j.String("about", kProgramAbout);
    j.String("name", fileName_);
    j.String("saveName", SaveName());
    j.Bool("modified", Modified());
    j.Bool("outOfDate", OutOfDate());
    // A companion file is asked about by the name "Tak" saves it under.
    j.String("question", fileName_.empty() ? std::string(kNewFileQuestion)
                                           : ChangesQuestion(imported_ ? SaveName() : fileName_));
    j.String("questionTitle", kSavePromptTitle);
    j.EndObject();
    return j.Text();
}

std::string Session::Draft(std::string& draft, std::string& baseline) const {
    JsonWriter j;
    j.BeginObject();
    try {
        draft = WriteProject(project_, {}, separator_).bytes;
        baseline = fileBytes_;
        // Only inputs are kept: a draft of a file merely calculated is the file itself.
        const bool worth =
            fileName_.empty()
                ? DiffersFromNewProject(project_, {}, analysisDefault_, separator_)
                : incomplete_ || IsModified(project_, {}, fileBytes_, openedOver_, separator_);
        j.Bool("ok", true)
            .Bool("worth", worth)
            .String("name", fileName_)
            .Bool("imported", imported_)
            .String("title", project_.fileTitle)
            .Integer("layers", static_cast<int>(project_.layers.size()));
    } catch (const std::exception&) {  // a field's text that is no number, too many layers
        j.Bool("ok", false);
    }
    j.EndObject();
    return j.Text();
}

std::string Session::Restore(std::string_view draft, std::string_view baseline,
                             std::string_view name, bool imported) {
    FileWords warning;
    const std::optional<FileWords> refusal =
        ReadFile(draft, name, NewProjectReset(materialFactor_, analysisDefault_), warning);
    if (!refusal) {
        fileBytes_ = std::string(baseline);
        imported_ = imported;
        incomplete_ = false;
    }
    JsonWriter j;
    j.BeginObject().Bool("ok", !refusal);
    if (refusal)
        WriteFileWords(j, "message", *refusal);
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web
