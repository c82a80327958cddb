// The dialog "Zapis wyników do pliku": filled from the listed lengths, the range refused in
// "Niepełne dane", the text file written under the chosen name, the capacity workbook opened.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>

#include "reports/length_range.h"
#include "tests/ui/fake_desktop.h"
#include "tests/ui/result_fixture.h"
#include "ui/dialogs/missing_data_window.h"
#include "ui/results/results_file_dialog.h"

namespace tervana {
namespace {

using testing::Calculated;
using testing::ErrorBoxOf;
using testing::Listed;
using testing::OpenRecorder;

class FileDialog : public ::testing::TestWithParam<char> {
protected:
    void open(const char* example) {
        calc_ = Calculated(example, GetParam());
        dialog_.setSaveFileChooser([this](QWidget*, const QString& suggested) {
            ++asked_;
            suggested_ = suggested;
            return chosen_;
        });
        dialog_.setWorkbookNameChooser(
            [this](QWidget*, const QString& title, const QString& suggested) {
                ++askedWorkbook_;
                workbookTitle_ = title;
                suggested_ = suggested;
                return chosenWorkbook_;
            });
        QObject::connect(&dialog_, &ResultsFileDialog::fileSaved,
                         [this](const QString& c) { confirmation_ = c; });
        dialog_.showFor(calc_.project, calc_.result, 2);
    }
    int first() const { return static_cast<int>(std::nearbyint(*Listed(calc_.result).front().Lc)); }
    int last() const { return static_cast<int>(std::nearbyint(*Listed(calc_.result).back().Lc)); }

    testing::CalculatedExample calc_;
    MissingDataWindow missing_;
    ResultsFileDialog dialog_{GetParam(), &missing_};
    testing::FakeDesktop desktop_;
    QTemporaryDir dir_;
    QString chosen_;
    int asked_ = 0;
    QString chosenWorkbook_;  // "" declines the save offered when no program opens a workbook
    int askedWorkbook_ = 0;
    QString workbookTitle_, suggested_, confirmation_;
};

TEST_P(FileDialog, OpensWithTheFirstAndLastLengthInWholeMetres) {
    open("pal-prefabrykowany-40.pal");
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_EQ(dialog_.fromField()->text(), QString::number(first()));
    EXPECT_EQ(dialog_.toField()->text(), QString::number(last()));
    EXPECT_TRUE(dialog_.spreadsheetFormat()->isChecked());
    EXPECT_FALSE(dialog_.substituteFoundation()->isVisible());  // a single pile

    open("grupa-cfa-torf.pal");
    EXPECT_TRUE(dialog_.substituteFoundation()->isVisible());
}

TEST_P(FileDialog, TakesDigitsOnly) {
    open("pal-prefabrykowany-40.pal");
    dialog_.fromField()->clear();
    dialog_.fromField()->insert(QStringLiteral("1a,2"));
    dialog_.fromField()->insert(QStringLiteral("-3"));
    EXPECT_EQ(dialog_.fromField()->text(), QString());
    dialog_.fromField()->insert(QStringLiteral("12"));
    EXPECT_EQ(dialog_.fromField()->text(), QStringLiteral("12"));
}

TEST_P(FileDialog, ARefusedRangeIsListedOncePerFailedTestAndTheDialogStays) {
    open("pal-prefabrykowany-40.pal");
    const QString lo = QString::number(first()), hi = QString::number(last());
    const struct {
        QString from, to;
        int messages;
    } cases[] = {
        {QString(), hi, 1},                     // "od" empty
        {lo, QString(), 1},                     // "do" empty
        {QString(), QString(), 2},              // both empty
        {QString::number(first() - 1), hi, 1},  // below the first length
        {lo, QString::number(last() + 1), 1},   // above the last length
        {hi, lo, 1},                            // "do" before "od"
        {QString::number(first() - 1), QString::number(last() + 1), 2},
    };
    for (const auto& c : cases) {
        missing_.hide();
        dialog_.fromField()->setText(c.from);
        dialog_.toField()->setText(c.to);
        dialog_.saveButton()->click();
        const QStringList shown = missing_.messages();
        EXPECT_EQ(shown.size(), c.messages) << c.from.toStdString() << "-" << c.to.toStdString();
        for (const QString& m : shown)
            EXPECT_EQ(m, QString::fromUtf8(kBadLengthRangeMessage));
        EXPECT_TRUE(missing_.isVisible());
        EXPECT_TRUE(dialog_.isVisible());
    }
    EXPECT_EQ(asked_, 0);
    EXPECT_TRUE(desktop_.log(0).isEmpty());
}

TEST_P(FileDialog, WritesTheTextFileUnderTheChosenNameWithItsSuffix) {
    open("grupa-cfa-torf.pal");
    dialog_.textFormat()->setChecked(true);
    dialog_.substituteFoundation()->setChecked(true);
    dialog_.fromField()->setText(QString::number(last()));  // one length: od = do
    chosen_ = dir_.filePath(QStringLiteral("wyniki"));
    dialog_.saveButton()->click();

    QFile file(dir_.filePath(QStringLiteral("wyniki.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("TERVANA MOLVIK 3.0 - WYDRUK WYNIK\xD3W\r\n"));  // Windows-1250
    EXPECT_TRUE(
        bytes.contains("Wyniki no\x9Cno\x9C"
                       "ci fundamentu zast\xEApczego"));
    EXPECT_TRUE(bytes.contains("Pal nr 1, Lc = "));
    EXPECT_FALSE(bytes.contains("Pal nr 2, Lc = "));
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_TRUE(desktop_.log(0).isEmpty());
}

TEST_P(FileDialog, ACancelledNameWritesNothingAndClosesTheDialog) {
    open("pal-prefabrykowany-40.pal");
    dialog_.textFormat()->setChecked(true);
    chosen_.clear();
    dialog_.saveButton()->click();
    EXPECT_EQ(asked_, 1);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

// xdg-open answered success as soon as it had started, even when it found no program: the
// message and the offer to save never came, and the workbook stayed in a temporary file. The
// desktop is asked first; with no program the workbook may be saved where the user chooses.
// NOTE: the missing program was said in a red box before the save dialog, as if the export
// had failed, though it then worked: the save dialog's title says it instead.
TEST_P(FileDialog, WithoutASpreadsheetProgramOffersToSaveTheWorkbookAndSaysWhy) {
    const QString project = dir_.filePath(QStringLiteral("hala.pal"));
    dialog_.setProjectFile([project] { return std::filesystem::path(project.toStdString()); });
    open("grupa-cfa-torf.pal");
    EXPECT_EQ(ErrorBoxOf([&] { dialog_.saveButton()->click(); }), QString());
    EXPECT_EQ(workbookTitle_, QStringLiteral("Zapis pliku XLSX – brak programu arkuszy"));
    // A title bar leaves a save dialog about 400 px for its title and leaves out the middle
    // of a wider one.
    EXPECT_LT(QFontMetrics(QApplication::font()).horizontalAdvance(workbookTitle_), 400);
    EXPECT_EQ(suggested_, dir_.filePath(QStringLiteral("hala - wyniki.xlsx")));
    EXPECT_TRUE(dialog_.isVisible());  // declined: the dialog stays for another try
    EXPECT_EQ(askedWorkbook_, 1);
    EXPECT_TRUE(desktop_.log(0).isEmpty()) << "nothing was started";

    chosenWorkbook_ = dir_.filePath(QStringLiteral("nosnosc.xlsx"));
    EXPECT_EQ(ErrorBoxOf([&] { dialog_.saveButton()->click(); }), QString());
    EXPECT_TRUE(QFile::exists(chosenWorkbook_));
    EXPECT_FALSE(dialog_.isVisible());  // saved: the export is done
    EXPECT_EQ(asked_, 0);               // no file name is asked for a workbook
    EXPECT_EQ(confirmation_,
              QStringLiteral("Zapisano plik ") + chosenWorkbook_ + QStringLiteral("."));
}

// NOTE: the text file's dialog started in the folder the program was started from, with no
// name, and nothing confirmed the file; it starts beside the project, named after it.
TEST_P(FileDialog, TheTextFileIsProposedBesideTheProjectAndConfirmed) {
    const QString project = dir_.filePath(QStringLiteral("hala.pal"));
    dialog_.setProjectFile([project] { return std::filesystem::path(project.toStdString()); });
    open("pal-prefabrykowany-40.pal");
    dialog_.textFormat()->setChecked(true);
    chosen_ = dir_.filePath(QStringLiteral("wyniki-hali"));
    dialog_.saveButton()->click();
    EXPECT_EQ(suggested_, dir_.filePath(QStringLiteral("hala - wyniki.txt")));
    EXPECT_EQ(confirmation_, QStringLiteral("Zapisano plik ") + chosen_ + QStringLiteral(".txt."));
}

// LibreOffice opens the workbook as a new document from it (-n), so that its Ctrl+S asks for
// a name rather than saving into the temporary folder.
TEST_P(FileDialog, LibreOfficeOpensTheWorkbookAsANewDocument) {
    desktop_.setDefault(testing::kXlsxType, QStringLiteral("libreoffice-calc.desktop"),
                        QStringLiteral("libreoffice"));
    open("grupa-cfa-torf.pal");
    EXPECT_EQ(ErrorBoxOf([&] { dialog_.saveButton()->click(); }), QString());
    const QStringList log = desktop_.log();
    ASSERT_EQ(log.size(), 1);
    const QString start = QStringLiteral("libreoffice -n ");
    ASSERT_TRUE(log[0].startsWith(start)) << log[0].toStdString();
    QFile book(log[0].mid(start.size()));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    EXPECT_EQ(book.read(2), QByteArray("PK"));
    book.remove();
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(askedWorkbook_, 0);
}

// Another spreadsheet program gets the workbook where the user sees it, named after the
// project and never over an existing file; a project never saved puts it in the documents.
TEST_P(FileDialog, AnotherProgramOpensAWorkbookNamedAfterTheProject) {
    desktop_.setDefault(testing::kXlsxType, QStringLiteral("gnumeric.desktop"),
                        QStringLiteral("gnumeric"));
    const QString project = dir_.filePath(QStringLiteral("hala.pal"));
    dialog_.setProjectFile([project] { return std::filesystem::path(project.toStdString()); });
    QFile taken(dir_.filePath(QStringLiteral("hala - wyniki.xlsx")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("arkusz użytkownika");
    taken.close();
    open("grupa-cfa-torf.pal");
    EXPECT_EQ(ErrorBoxOf([&] { dialog_.saveButton()->click(); }), QString());
    const QString book = dir_.filePath(QStringLiteral("hala - wyniki (2).xlsx"));
    EXPECT_EQ(desktop_.log(), QStringList{QStringLiteral("xdg-open ") + book});
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("arkusz użytkownika"));
    QFile written(book);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(2), QByteArray("PK"));

    dialog_.setProjectFile([] { return std::filesystem::path(); });
    dialog_.show();
    EXPECT_EQ(ErrorBoxOf([&] { dialog_.saveButton()->click(); }), QString());
    EXPECT_EQ(desktop_.log(2).value(1),
              QStringLiteral("xdg-open ") + desktop_.documents() + QStringLiteral("/wyniki.xlsx"));
}

TEST_P(FileDialog, EscClosesItFromTheRangeFieldAndTheButton) {
    open("pal-prefabrykowany-40.pal");
    for (QWidget* target : {static_cast<QWidget*>(dialog_.fromField()),
                            static_cast<QWidget*>(dialog_.saveButton())}) {
        dialog_.show();
        target->setFocus();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &esc);
        EXPECT_FALSE(dialog_.isVisible()) << target->objectName().toStdString();
    }
    EXPECT_EQ(asked_, 0);
}

// The open project's own file is never replaced by its results, whichever format is chosen:
// a project opened from "dane.txt" once became its own results file.
TEST_P(FileDialog, NeverWritesOverTheOpenProjectsFile) {
    open("pal-prefabrykowany-40.pal");
    for (const char* name : {"dane.txt", "dane.xlsx"}) {
        SCOPED_TRACE(name);
        const QString project = dir_.filePath(QString::fromUtf8(name));
        QFile::remove(project);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TERVANA_EXAMPLES_DIR "/pal-prefabrykowany-40.pal"),
                                project));
        dialog_.setProjectFile([project] { return std::filesystem::path(project.toStdString()); });
        const bool text = QString::fromUtf8(name).endsWith(QStringLiteral(".txt"));
        (text ? dialog_.textFormat() : dialog_.spreadsheetFormat())->setChecked(true);
        chosen_ = chosenWorkbook_ = project;
        const QString shown = ErrorBoxOf([&] { dialog_.saveButton()->click(); });
        EXPECT_TRUE(shown.contains(QStringLiteral("jest tym samym plikiem co plik wejściowy")))
            << shown.toStdString();
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith("[MAIN]"));
        EXPECT_TRUE(dialog_.isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, FileDialog, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
