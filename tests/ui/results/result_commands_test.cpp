// The box " Wyniki ": the pile drawing of the current length, the CAD profile on the
// clipboard with its instructions window, and the windows the buttons open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>

#include "engine/pile_drawing.h"
#include "engine/pile_types.h"
#include "files/settings.h"
#include "reports/cad/cad_script.h"
#include "tests/file_size_limit.h"
#include "tests/ui/result_fixture.h"
#include "ui/dialogs/missing_data_window.h"
#include "ui/results/cad_profile.h"
#include "ui/results/current_length.h"
#include "ui/results/detailed_results_window.h"
#include "ui/results/result_commands.h"
#include "ui/results/results_file_dialog.h"

namespace tervana {
namespace {

using testing::Calculated;
using testing::ErrorBoxOf;
using testing::OpenRecorder;

// Each test builds a fresh ResultCommands box inside a temporary folder, which serves as both the
// program folder and the home of setup.ini. The suite is instantiated for '.' and ',', so every
// test runs once per decimal separator.
class Commands : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        ResultCommandsOptions o;
        o.separator = GetParam();
        o.programFolder = dir_.path().toStdString();
        o.settingsPath = dir_.filePath(QStringLiteral("setup.ini")).toStdString();
        // The lambda reads openFile_ each time the box asks, not once here. A test can therefore
        // set openFile_ after SetUp and the box still sees the new value.
        o.projectFile = [this] { return openFile_; };
        // box_ is declared after missing_ and parent_, so it is destroyed before the widgets it
        // was given pointers to.
        box_ = std::make_unique<ResultCommands>(o, &missing_, &parent_, &parent_);
        // The box opens documents through desktop_'s recorder, not the system launcher. Clicks add
        // the URL to desktop_.opened, and desktop_.succeed decides whether the opening counts as
        // done.
        box_->setDocumentLauncher(desktop_.launcher());
        // Qt's isVisible is true only when every ancestor is shown, so parent_ must be visible for
        // the box's buttons and windows to report visible.
        parent_.show();
    }
    // Runs the example under the test's separator, then hands the result to the box.
    void calculate(const char* example) {
        calc_ = Calculated(example, GetParam());
        show();
    }
    // The box over the calculation of calc_ as it now stands.
    void show() {
        box_->showCalculation(MakeCalculation(calc_.project, calc_.result, calc_.trace), 2);
    }
    QPushButton* drawingButton() { return box_->button("PileDrawingButton"); }
    // Each call opens a new SettingsFile on the same path SetUp gave the box, so checks read back
    // what the box wrote to setup.ini.
    SettingsFile settings() const {
        return SettingsFile(dir_.filePath(QStringLiteral("setup.ini")).toStdString());
    }

    // The temporary folder is declared first, so it outlives every member that writes into it.
    QTemporaryDir dir_;
    QWidget parent_;
    MissingDataWindow missing_;
    testing::CalculatedExample calc_;
    OpenRecorder desktop_;
    // Left empty, the box has no project file, so the sheet's suggested name falls back to the
    // documents folder.
    std::filesystem::path openFile_;  // the open project's file
    std::unique_ptr<ResultCommands> box_;
};

TEST_P(Commands, ThePileDrawingFollowsTheCurrentLengthAndOpensWithTheDesktop) {
    EXPECT_FALSE(drawingButton()->isVisible());
    // A project file does not keep the standard section's option; the precast pile's size
    // names its drawing (it was "PP0x0.pdf", a file that never exists).
    calculate("pal-prefabrykowany-40.pal");
    EXPECT_TRUE(drawingButton()->isVisible());

    CurrentLength* current = box_->currentLength();
    // The expected name depends on each row's Lc. With Lc 15 it is PL40x40.pdf, and with Lc 14 it
    // is PP40x40.pdf, because only lengths strictly above 14.0 take PL.
    for (int row = 0; row < current->rowCount(); ++row) {
        current->setCurrentRow(row);
        const double lc = *current->current()->Lc;
        const std::string file = lc > 14.0 ? "PL40x40.pdf" : "PP40x40.pdf";
        EXPECT_EQ(box_->pileDrawing(),
                  std::filesystem::path(dir_.path().toStdString()) / "Rysunki" / file)
            << lc;
    }
    drawingButton()->click();
    // One click must reach the launcher exactly once, with a local-file URL equal to the path the
    // box computed.
    ASSERT_EQ(desktop_.opened.size(), 1u);
    EXPECT_EQ(desktop_.opened[0].toLocalFile().toStdString(), box_->pileDrawing().string());

    // NOTE: nothing was reported when the desktop opened nothing; the message says why and
    // where the drawing is.
    desktop_.succeed = false;
    // The launcher now reports failure. ErrorBoxOf returns the text of the error box the click
    // raises, so the whole message is compared.
    EXPECT_EQ(ErrorBoxOf([&] { drawingButton()->click(); }),
              QStringLiteral("Nie można otworzyć pliku ") +
                  QString::fromStdString(box_->pileDrawing().string()) +
                  QStringLiteral(": brak programu do przeglądania PDF."));

    // After clear the box has no calculation, and the button hides again.
    box_->clear();
    EXPECT_FALSE(drawingButton()->isVisible());
}

// NOTE: the button showed for a bored pile and then failed on "PP0x0.pdf".
TEST_P(Commands, ThePileDrawingShowsOnlyForAPrecastSectionThatHasOne) {
    // These three examples must never show the drawing button, whatever their section.
    for (const char* example :
         {"pal-wiercony-namul.pal", "grupa-cfa-torf.pal", "pal-uzytkownika-poszerzony.pal"}) {
        calculate(example);
        EXPECT_FALSE(drawingButton()->isVisible()) << example;
    }
    calculate("pal-prefabrykowany-40.pal");
    EXPECT_TRUE(drawingButton()->isVisible());
    EXPECT_EQ(PileDrawingSection(calc_.project, GetParam()), 40);
    // The diameter is written with the test's own separator, so under either separator it reads as
    // the intended size.
    calc_.project.pileDiameter = std::string("0") + GetParam() + "35";  // not made, not drawn
    EXPECT_EQ(PileDrawingSection(calc_.project, GetParam()), std::nullopt);
}

TEST_P(Commands, TheCadProfileGoesToTheClipboardWithTheInstructionsUntilRefused) {
    calculate("pal-prefabrykowany-40.pal");
    // The clipboard is emptied first, so matching text proves that this click wrote it.
    QApplication::clipboard()->clear();
    box_->button("CadProfileButton")->click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              CadProfileScript(calc_.project, GetParam()));
    CadInstructionsWindow* help = box_->cadInstructions();
    ASSERT_TRUE(help->isVisible());

    // "Zamknij" without the box leaves the setting; with it, AUTOCAD = 1.
    help->findChild<QPushButton*>(QStringLiteral("CloseButton"))->click();
    EXPECT_FALSE(help->isVisible());
    // A plain close must not write the flag. Only the ticked box sets it.
    EXPECT_FALSE(settings().ReadFlag(settings::kAutocad));
    box_->button("CadProfileButton")->click();
    help->dontShowAgain()->setChecked(true);
    help->findChild<QPushButton*>(QStringLiteral("CloseButton"))->click();
    EXPECT_TRUE(settings().ReadFlag(settings::kAutocad));

    // Once the flag is set, the click still fills the clipboard but no longer shows the
    // instructions window.
    QApplication::clipboard()->clear();
    box_->button("CadProfileButton")->click();
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
}

TEST_P(Commands, AGroundLevelThatIsNoNumberStopsTheProfileAndLeavesTheClipboard) {
    calculate("pal-prefabrykowany-40.pal");
    // The clipboard is pre-filled with "poprzedni" so the test can prove a refused profile leaves
    // it untouched.
    QApplication::clipboard()->setText(QStringLiteral("poprzedni"));
    calc_.project.groundLevel = "12-5";
    show();
    // The box must raise an error message for the bad ground level rather than copy a partial
    // profile.
    const QString shown = ErrorBoxOf([&] { box_->button("CadProfileButton")->click(); });
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("poprzedni"));
    EXPECT_FALSE(box_->cadInstructions()->isVisible());
}

TEST_P(Commands, TheButtonsOpenTheDetailedWindowAndThePrefilledFileDialog) {
    calculate("grupa-cfa-torf.pal");
    box_->button("DetailedResultsButton")->click();
    DetailedResultsWindow* detailed = box_->detailedWindow();
    EXPECT_TRUE(detailed->isVisible());
    // The detailed grid has one row per entry of result.calc.
    EXPECT_EQ(detailed->pileGrid()->model()->rowCount(),
              static_cast<int>(calc_.result.calc.size()));

    box_->button("SaveResultsButton")->click();
    ResultsFileDialog* dialog = box_->resultsFileDialog();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->fromField()->text().isEmpty());
    EXPECT_TRUE(dialog->substituteFoundation()->isVisible());
}

// The text results file in the encoding the settings chose when the dialog was opened.
TEST_P(Commands, TheResultsFileTakesTheEncodingOfTheSettings) {
    calculate("pal-prefabrykowany-40.pal");
    ResultsFileDialog* dialog = box_->resultsFileDialog();
    // The chooser returns a name without an extension, while the check opens w.txt, so the text
    // format supplies the ".txt".
    dialog->setSaveFileChooser(
        [this](QWidget*, const QString&) { return dir_.filePath(QStringLiteral("w")); });
    const struct {
        const char* encoding;
        QByteArray first;
    } cases[] = {{"utf-8", "TERVANA MOLVIK 3.0 - WYDRUK WYNIK\xC3\x93W\r\n"},
                 {"windows-1250", "TERVANA MOLVIK 3.0 - WYDRUK WYNIK\xD3W\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        // The setting is written before the dialog is opened, because the dialog takes the
        // encoding at that moment.
        settings().WriteString(settings::kSection, settings::kTxtEncoding, c.encoding);
        box_->button("SaveResultsButton")->click();
        dialog->textFormat()->setChecked(true);
        dialog->saveButton()->click();
        QFile file(dir_.filePath(QStringLiteral("w.txt")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.first));
    }
}

// "Arkusz obliczeniowy": the sheet of the current length as PDF where the user says; without
// results it says so instead of writing, and a file it cannot write is reported.
TEST_P(Commands, CalculationSheetSavesThePdfOfTheCurrentLength) {
    // The notices list counts the refusals. The first comes from having no results, the cancel
    // adds none, the missing folder adds the second, and the reset adds the third.
    QStringList suggested, notices;
    QString target;
    box_->setSheetFileChooser([&](QWidget*, const QString& name) {
        suggested << name;
        return target;
    });
    box_->setSheetNotice([&](const QString&, const QString& text) { notices << text; });
    QPushButton* button = box_->button("CalculationSheetButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Arkusz obliczeniowy"));

    // With no calculation the chooser must not be called at all, so suggested stays empty.
    button->click();  // no calculation yet
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Brak wyników obliczeń")))
        << notices[0].toStdString();
    EXPECT_TRUE(suggested.isEmpty());

    calculate("pal-prefabrykowany-40.pal");
    CurrentLength* current = box_->currentLength();
    // Selects the row whose Lc is exactly 6.0. Its name shows that length with two decimals in the
    // test's separator, "6.00" or "6,00".
    for (int row = 0; row < current->rowCount(); ++row)
        if (*current->rows()[static_cast<std::size_t>(row)].Lc == 6.0)
            current->setCurrentRow(row);
    target = dir_.filePath(QStringLiteral("arkusz.pdf"));
    button->click();
    const QString six = GetParam() == ',' ? QStringLiteral("6,00") : QStringLiteral("6.00");
    // Beside the project, named after it (here the documents folder: no project file).
    EXPECT_EQ(suggested.last(), DocumentsFolder() + QStringLiteral("/arkusz Lc=%1 m.pdf").arg(six));
    QFile pdf(target);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    pdf.close();
    QProcess text;
    // Reads the PDF's text through the external pdftotext tool. If the tool cannot run,
    // waitForFinished returns false and the test stops.
    text.start(QStringLiteral("pdftotext"), {target, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(
        QString::fromUtf8(text.readAllStandardOutput())
            .contains(QStringLiteral("Arkusz obliczeniowy nośności pala Lc = %1 m").arg(six)));

    QFile::remove(target);
    // An empty name from the chooser stands for a cancelled dialog, so nothing is written and no
    // notice is added.
    target.clear();  // the dialog cancelled
    button->click();
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("arkusz.pdf"))));
    EXPECT_EQ(notices.size(), 1);

    target = dir_.filePath(QStringLiteral("brak/folderu/arkusz.pdf"));
    button->click();
    ASSERT_EQ(notices.size(), 2);
    EXPECT_TRUE(notices[1].startsWith(QStringLiteral("Nie można zapisać pliku")))
        << notices[1].toStdString();
    EXPECT_TRUE(notices[1].contains(QStringLiteral("arkusz.pdf"))) << notices[1].toStdString();

    // After clear the box again has no results, so the click is refused like the first one.
    box_->clear();  // the new-project reset leaves no sheet behind
    button->click();
    EXPECT_EQ(notices.size(), 3);
}

// A sheet that cannot be written whole (a full disk) is reported with the reason and the
// previous file stays as it was.
TEST_P(Commands, ACalculationSheetThatCannotBeWrittenKeepsThePreviousFile) {
    QStringList notices;
    const QString target = dir_.filePath(QStringLiteral("arkusz.pdf"));
    box_->setSheetFileChooser([&](QWidget*, const QString&) { return target; });
    box_->setSheetNotice([&](const QString&, const QString& text) { notices << text; });
    calculate("pal-prefabrykowany-40.pal");
    // Selects the first row so the sheet has a current length to write.
    box_->currentLength()->setCurrentRow(0);
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("poprzedni arkusz");
    }
    {
        // The size limit lasts only for this block, so reading the old file back afterwards is not
        // limited.
        const testing::FileSizeLimit fullDisk(4096);
        box_->button("CalculationSheetButton")->click();
    }
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("plik przekracza dopuszczalny rozmiar")))
        << notices[0].toStdString();
    QFile pdf(target);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The file keeps exactly its earlier bytes, with nothing partial written over it.
    EXPECT_EQ(pdf.readAll(), "poprzedni arkusz");
}

// The sheet never replaces the file the open project was read from.
TEST_P(Commands, ACalculationSheetNeverReplacesTheOpenProjectsFile) {
    QStringList notices;
    // The project copy has a .pdf name, so only its identity with the chooser's target, not its
    // extension, can cause the refusal.
    const QString project = dir_.filePath(QStringLiteral("projekt.pdf"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(TERVANA_EXAMPLES_DIR "/pal-prefabrykowany-40.pal"), project));
    // This is set after SetUp, which works because the box's project-file lambda reads openFile_
    // at the time of the click.
    openFile_ = project.toStdString();
    box_->setSheetFileChooser([&](QWidget*, const QString&) { return project; });
    box_->setSheetNotice([&](const QString&, const QString& text) { notices << text; });
    calculate("pal-prefabrykowany-40.pal");
    box_->currentLength()->setCurrentRow(0);
    box_->button("CalculationSheetButton")->click();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("jest tym samym plikiem co plik wejściowy")))
        << notices[0].toStdString();
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file still starts with the project's own "[MAIN]" header, so the sheet was not written
    // over it.
    EXPECT_TRUE(file.readAll().startsWith("[MAIN]"));
}

INSTANTIATE_TEST_SUITE_P(Separators, Commands, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
