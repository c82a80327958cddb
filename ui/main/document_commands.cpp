// The document commands joined to the files, the dialogs and the save prompt window.
#include "ui/main/document_commands.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/numbers.h"
#include "engine/program_info.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/project_document.h"
#include "files/project_writer.h"
#include "files/recent_files.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/dialogs/save_prompt_window.h"
#include "ui/widgets/message_boxes.h"

namespace tervana {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::filesystem::path PathOf(const QString& s) {
    return std::filesystem::path(s.toStdString());
}

// The keys and values a save would write of the inputs (before the code page), or nullopt
// for a project the file cannot hold as it is (a number field that is no number).
std::optional<std::vector<std::pair<std::string, std::string>>> FileEntries(const Project& p,
                                                                            char separator) {
    try {
        std::vector<std::pair<std::string, std::string>> entries;
        const IniDocument document = ProjectToIni(p, {}, separator);
        for (const IniSection& section : document.Sections())
            for (const IniEntry& e : section.entries)
                entries.emplace_back(section.name + '/' + e.key, e.value);
        return entries;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// The name the save dialog proposes: the current file's (an imported companion file's with
// ".pal"), else the project's title as a file name, else none.
QString ProposedProjectName(const std::filesystem::path& current, const std::string& title) {
    if (!current.empty())
        return QFileInfo(Q(current.string())).completeBaseName() + QStringLiteral(".pal");
    QString name;
    for (const QChar c : Q(title))
        // Neither Linux nor Windows takes these in a file's name.
        name += c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c) ? c : QChar(u' ');
    name = name.simplified().left(120);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name.isEmpty() ? QString() : name + QStringLiteral(".pal");
}

}  // namespace

QString ProjectFileFilter() {
    return QStringLiteral("Pliki programu ") + QString::fromUtf8(kProgramTitle) +
           QStringLiteral(" (*.pal)");
}

QString ImportFileFilter() {
    return QStringLiteral("Pliki programu Rigmont Hestora (*.rgm)");
}

DocumentCommands::DocumentCommands(Project& project, SettingsFile settings, char separator,
                                   QWidget* mainWindow)
    : QObject(mainWindow),
      project_(project),
      settings_(std::move(settings)),
      separator_(separator),
      mainWindow_(mainWindow),
      prompt_(new SavePromptWindow(mainWindow)),
      state_(*this),
      openedOver_(project),
      savedInput_(project) {
    connect(prompt_, &SavePromptWindow::answered, this,
            [this](PromptAnswer a) { state_.answer(a); });
}

DocumentCommands::~DocumentCommands() = default;

void DocumentCommands::newProject() {
    state_.newProject();
}
void DocumentCommands::open() {
    state_.open();
}
void DocumentCommands::import() {
    state_.import();
}
void DocumentCommands::exit() {
    state_.exit();
}
void DocumentCommands::openNamed(const QString& path) {
    state_.openNamed(path.toStdString());
}
bool DocumentCommands::closeRequested() {
    return state_.closeRequested();
}
void DocumentCommands::save() {
    saveProject(SaveMode::Save);
}
SaveResult DocumentCommands::saveAs() {
    return saveProject(SaveMode::SaveAs);
}

void DocumentCommands::setResultsProvider(std::function<std::vector<OutputRow>()> provider) {
    results_ = std::move(provider);
}

std::vector<OutputRow> DocumentCommands::results() const {
    return results_ ? results_() : std::vector<OutputRow>{};
}

QString DocumentCommands::caption() const {
    return Q(WindowCaption(currentFile_)) + (unsavedChanges() ? QStringLiteral("*") : QString());
}

// NOTE: changed means a save would write other keys or values than the file holds. Entering
// "Obliczenia" and calculating refresh the normative values: a value the file holds to two
// decimals may come back with more, which the file does not tell apart.
bool DocumentCommands::unsavedChanges() const {
    if (incomplete_)
        return true;
    if (SameInput(project_, savedInput_))
        return false;
    const auto now = FileEntries(project_, separator_);
    return !now || now != FileEntries(savedInput_, separator_);
}

std::vector<std::string> DocumentCommands::recentFiles() const {
    return ReadRecentFiles(settings_);
}

// NOTE: the list is a convenience: a settings file that cannot be written costs the entry,
// never the open or the save that asked for it.
void DocumentCommands::rememberRecent(const std::filesystem::path& path) {
    try {
        WriteRecentFiles(settings_, WithRecentFile(ReadRecentFiles(settings_), path.string()));
    } catch (const FileError&) {
        return;
    }
    emit recentFilesChanged();
}

void DocumentCommands::forgetRecent(const std::filesystem::path& path) {
    try {
        WriteRecentFiles(settings_, WithoutRecentFile(ReadRecentFiles(settings_), path.string()));
    } catch (const FileError&) {
        return;
    }
    emit recentFilesChanged();
}

void DocumentCommands::setCurrentFile(const std::filesystem::path& path, bool imported) {
    if (path != currentFile_)
        fileDigest_.clear();
    currentFile_ = path;
    imported_ = imported;
    incomplete_ = false;
    emit captionChanged(caption());
}

std::string DocumentCommands::currentFileName() const {
    return currentFile_.string();
}

bool DocumentCommands::differsFromFile() {
    emit aboutToUseProject();
    if (incomplete_)
        return true;
    return CheckModified(currentFile_, project_, results(), openedOver_, separator_)
        .value_or(false);
}

bool DocumentCommands::differsFromNewProject() {
    emit aboutToUseProject();
    return DiffersFromNewProject(project_, results(), settings_.ReadFlag(settings::kAnalysis),
                                 separator_);
}

QString DocumentCommands::dialogFolder() const {
    if (!currentFile_.empty())
        return QFileInfo(Q(currentFile_.string())).absolutePath();
    const QString last = Q(settings_.ReadString(settings::kSection, settings::kDir));
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : DocumentsFolder();
}

// A project never saved asks for a name; so does an imported companion file, which a project
// file written over it would destroy.
std::filesystem::path DocumentCommands::chooseSaveTarget(SaveMode mode) {
    if (mode == SaveMode::Save && !currentFile_.empty() && !imported_)
        return currentFile_;
    const QString name = ProposedProjectName(currentFile_, project_.fileTitle);
    const QString chosen = askSaveFileName(dialogFolder() + QLatin1Char('/') + name,
                                           ProjectFileFilter());
    if (chosen.isEmpty())
        return {};
    const QString named = Q(WithPalSuffix(chosen.toStdString()));
    // NOTE: the dialog asked about overwriting the name typed; when ".pal" was added to it,
    // an existing file of the final name is asked about here rather than replaced unseen.
    if (named != chosen && std::filesystem::exists(PathOf(named)) && !askOverwrite(named))
        return {};
    return PathOf(named);
}

SaveResult DocumentCommands::saveProject(SaveMode mode) {
    emit aboutToUseProject();
    // NOTE: the characters the file cannot hold were named after the save, by the key
    // (FILE_TITLE); the user is asked before, by the field, with what they become.
    const std::vector<std::string> lost = LostCharacterMessages(project_);
    if (!lost.empty()) {
        QString text;
        for (const std::string& m : lost)
            text += Q(m) + QLatin1Char('\n');
        if (!askSaveWithLostCharacters(text + QStringLiteral("\nCzy zapisać plik?")))
            return SaveResult::Cancelled;
    }
    std::filesystem::path target = chooseSaveTarget(mode);
    if (target.empty())
        return SaveResult::Cancelled;
    // NOTE: a save without an edit wrote over what another program had changed in the file
    // meanwhile; the file is compared with what it held when it was opened or saved here.
    if (target == currentFile_ && ChangedOnDisk(target, fileDigest_)) {
        switch (askAboutOutsideChange(Q(target.string()))) {
            case OutsideChangeAnswer::Overwrite:
                break;
            case OutsideChangeAnswer::SaveAs:
                target = chooseSaveTarget(SaveMode::SaveAs);
                if (target.empty())
                    return SaveResult::Cancelled;
                break;
            case OutsideChangeAnswer::Reopen:
                openFile(currentFile_, resetProject());
                return SaveResult::Cancelled;
            case OutsideChangeAnswer::Cancel:
                return SaveResult::Cancelled;
        }
    }
    setCurrentFile(target, false);
    try {
        const SaveOutcome outcome = SaveProjectFile(target, project_, results(), separator_);
        fileDigest_ = outcome.fileDigest;
        if (!outcome.lossyKeys.empty() && lost.empty())
            showWarning(Q(LossyCharactersMessage(outcome.lossyKeys)));
    } catch (const std::runtime_error& e) {  // FileError or ConversionError
        showError(QString::fromUtf8(e.what()));
        return SaveResult::Failed;
    }
    savedInput_ = project_;
    emit captionChanged(caption());
    rememberRecent(target);
    emit saved(Q(target.string()));
    return SaveResult::Saved;
}

bool DocumentCommands::askSaveWithLostCharacters(const QString& text) {
    return AskYesNo(mainWindow_, QString::fromUtf8(kSavePromptTitle), text);
}

// The file is read into a fresh project first; a file that cannot be read leaves the open
// project and its file name as they were.
bool DocumentCommands::openFile(const std::filesystem::path& path, const Project& fresh) {
    try {
        OpenedProject opened = OpenProjectFile(path, fresh, separator_);
        openedOver_ = fresh;
        project_ = std::move(opened.project);
        savedInput_ = project_;
        setCurrentFile(path, opened.imported);
        fileDigest_ = opened.fileDigest;
        if (!opened.imported)
            rememberRecent(path);
        emit projectReplaced(opened.restoreButtonVisible);
        if (!opened.missingKeys.empty()) {
            // NOTE: a file cut short opens, but the user is told what took its default, and
            // the project counts as changed until it is saved complete.
            incomplete_ = true;
            emit captionChanged(caption());
            showWarning(Q(IncompleteFileMessage(path.string(), opened.missingKeys)),
                        Q(MissingKeysDetail(opened.missingKeys)));
        }
        if (opened.readAsUtf8)
            showInformation(Q(Utf8FileMessage(path.string())));
        return true;
    } catch (const FileError& e) {
        showError(QString::fromUtf8(e.what()), Q(e.detail()));
        return false;
    } catch (const std::runtime_error& e) {
        showError(QString::fromUtf8(e.what()));
        return false;
    }
}

void DocumentCommands::openFromDialog(OpenDialogKind kind) {
    const bool project = kind == OpenDialogKind::Project;
    const QString chosen = askOpenFileName(
        project ? QStringLiteral("Otwieranie danych") : QStringLiteral("Import danych"),
        Q(settings_.ReadString(settings::kSection, settings::kDir)),
        project ? ProjectFileFilter() : ImportFileFilter());
    if (chosen.isEmpty())
        return;
    const std::filesystem::path path = PathOf(chosen);
    if (!openFile(path, resetProject()))
        return;
    try {
        settings_.WriteString(settings::kSection, settings::kDir, path.parent_path().string());
    } catch (const FileError& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

// NOTE: "tervana gw/p.pal" kept the relative name, which the recent files, the folder of the
// dialogs and the caption then carried to wherever the program is started next.
void DocumentCommands::openFromCommandLine(const QString& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(PathOf(path), ec);
    openFile(ec ? PathOf(path) : absolute.lexically_normal(), project_);
}

// A named file opens over the state of "Nowy", as one chosen in the dialog does. One that is
// gone is said to be gone, and leaves the list of recent files.
void DocumentCommands::openNamedFile(const std::string& name) {
    const std::filesystem::path path = PathOf(Q(name));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // The reason, as the command line gives it: no such file, a named pipe, a device.
        std::string message = CannotReadFileMessage(path.string());
        try {
            (void)ReadFileBytes(path);
        } catch (const FileError& e) {
            message = e.what();
        }
        showError(Q(message));
        forgetRecent(path);
        return;
    }
    if (openFile(path, resetProject())) {
        try {
            settings_.WriteString(settings::kSection, settings::kDir, path.parent_path().string());
        } catch (const FileError&) {
        }
    }
}

Project DocumentCommands::resetProject() const {
    return NewProjectReset(project_.wsp_q_t_, settings_.ReadFlag(settings::kAnalysis));
}

void DocumentCommands::newProjectReset() {
    project_ = resetProject();
    openedOver_ = project_;
    savedInput_ = project_;
    setCurrentFile({}, false);
    emit projectReplaced(false);
}

void DocumentCommands::closeMainWindow() {
    if (mainWindow_)
        mainWindow_->close();
}

QString TodayShortDate() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

void DocumentCommands::writeExitDate() {
    try {
        settings_.WriteString(settings::kSection, settings::kDate, TodayShortDate().toStdString());
    } catch (const FileError& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

void DocumentCommands::showPrompt(const std::string& text) {
    prompt_->showQuestion(Q(text));
}

void DocumentCommands::hidePrompt() {
    prompt_->hide();
}

QString DocumentCommands::askOpenFileName(const QString& title, const QString& folder,
                                          const QString& filter) {
    return QFileDialog::getOpenFileName(mainWindow_, title, folder, filter);
}

// The dialog itself asks before it overwrites an existing file.
QString DocumentCommands::askSaveFileName(const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(mainWindow_, QString::fromUtf8(kSavePromptTitle),
                                        suggested, filter);
}

OutsideChangeAnswer DocumentCommands::askAboutOutsideChange(const QString& path) {
    const QString name = Q(PathOf(path).filename().string());
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kSavePromptTitle),
                    QStringLiteral("Plik ") + name +
                        QStringLiteral(" zmieniono na dysku (inny program lub inna osoba) od "
                                       "chwili, gdy został tu otwarty lub zapisany. Zapis "
                                       "zastąpi tamte zmiany."),
                    QMessageBox::NoButton, mainWindow_);
    box.setInformativeText(
        QStringLiteral("„Zapisz jako…” zachowa oba projekty; „Otwórz ponownie” wczyta "
                       "zmieniony plik w miejsce danych z okna."));
    QPushButton* overwrite = box.addButton(QStringLiteral("Zastąp"), QMessageBox::DestructiveRole);
    QPushButton* saveAs = box.addButton(QStringLiteral("Zapisz jako…"), QMessageBox::AcceptRole);
    QPushButton* reopen = box.addButton(QStringLiteral("Otwórz ponownie"), QMessageBox::ResetRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(saveAs);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite)
        return OutsideChangeAnswer::Overwrite;
    if (box.clickedButton() == saveAs)
        return OutsideChangeAnswer::SaveAs;
    if (box.clickedButton() == reopen)
        return OutsideChangeAnswer::Reopen;
    return OutsideChangeAnswer::Cancel;
}

bool DocumentCommands::askOverwrite(const QString& path) {
    const QString name = Q(PathOf(path).filename().string());
    return AskYesNo(
        mainWindow_, QString::fromUtf8(kSavePromptTitle),
        QStringLiteral("Plik ") + name + QStringLiteral(" już istnieje. Czy zastąpić ten plik?"));
}

void DocumentCommands::showError(const QString& text, const QString& detail) {
    ShowMessage(mainWindow_, QMessageBox::Critical, QString::fromUtf8(kProgramTitle), text, detail);
}

void DocumentCommands::showWarning(const QString& text, const QString& detail) {
    ShowMessage(mainWindow_, QMessageBox::Warning, QString::fromUtf8(kProgramTitle), text, detail);
}

void DocumentCommands::showInformation(const QString& text) {
    ShowMessage(mainWindow_, QMessageBox::Information, QString::fromUtf8(kProgramTitle), text);
}

}  // namespace tervana
