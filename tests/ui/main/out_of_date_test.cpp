// Results out of date: every kind of edit after a calculation marks them, taking the edit back
// clears the mark, and every command that writes or prints results asks first: "Nie" writes
// nothing, "Tak" calculates and writes the new inputs with their own results, never the mix.
// A saved project keeps result rows only with the inputs they belong to.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>

#include "engine/pile_types.h"
#include "files/disk.h"
#include "files/project_document.h"
#include "reports/cad/cad_script.h"
#include "reports/text/results_text.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/main/document_commands.h"
#include "ui/main/grid_views.h"
#include "ui/main/page_obliczenia.h"
#include "ui/results/detailed_results_window.h"
#include "ui/results/print_window.h"
#include "ui/results/result_commands.h"
#include "ui/results/results_file_dialog.h"
#include "ui/results/results_panel.h"

namespace tervana {
namespace {

class OutOfDate : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(w().openFromCommandLine(example("grupa-cfa-torf.pal")));
        w().calculate();
        ASSERT_TRUE(w().calculation());
        w().setRecalculateQuestion([this] {
            ++asked_;
            return answer_;
        });
        ResultCommands* commands = w().resultCommands();
        w().printWindow()->setPdfFileChooser(
            [this](QWidget*, const QString&) { return file("r.pdf"); });
        commands->resultsFileDialog()->setSaveFileChooser(
            [this](QWidget*, const QString&) { return file("w"); });
        commands->setSheetFileChooser([this](QWidget*, const QString&) { return file("a.pdf"); });
        commands->detailedWindow()->setWorkbookNameChooser(
            [this](QWidget*, const QString&, const QString&) { return file("s.xlsx"); });
        // The stiffness export itself starts the companion program: the request is enough.
        QObject::disconnect(commands, &ResultCommands::stiffnessRequested, nullptr, nullptr);
        QObject::connect(commands, &ResultCommands::stiffnessRequested,
                         [this] { stiffnessAsked_ = true; });
    }
    QString file(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QString sep() const { return QString(QChar::fromLatin1(GetParam())); }
    QString metres(const char* whole) const { return QString::fromLatin1(whole) + sep() + "00"; }

    void typeField(const char* field, const QString& text) {
        find<QLineEdit>(field)->selectAll();
        type(field, text);
    }
    void typeIntoCell(QTableView* grid, int row, int column, const QString& text) {
        keys::intoCell(grid, row, column, text);
    }
    // The page "Wyniki" and the window "Wyniki szczegółowe" alike.
    bool marked() {
        DetailedResultsWindow* detailed = w().resultCommands()->detailedWindow();
        const bool page = w().resultsOutOfDate() &&
                          !w().resultsPanel()->outOfDateLine()->isHidden() &&
                          w().notebook()->tabText(MainWindow::Wyniki) != QStringLiteral("Wyniki");
        const bool window = !detailed->outOfDateLine()->isHidden() &&
                            detailed->windowTitle() != QStringLiteral("Wyniki szczegółowe");
        EXPECT_EQ(page, window) << "the page and the detailed window disagree";
        return page && window;
    }
    bool runIsProject() {
        return w().calculation() &&
               SameInputs(window_->project(), w().calculation()->inputs, GetParam());
    }

    bool answer_ = false;
    int asked_ = 0;
    bool stiffnessAsked_ = false;
};

struct Product {
    const char* what;
    // Gives the command; true when it wrote (or printed, or handed on) something.
    std::function<bool(OutOfDate&)> run;
};

// NOTE: "Wyniki szczegółowe" showed the old run without a word while the page was marked.
TEST_P(OutOfDate, TheDetailedWindowOpenedOverOldResultsSaysSo) {
    DetailedResultsWindow* detailed = w().resultCommands()->detailedWindow();
    typeField("Edit4", metres("5"));
    w().resultCommands()->showDetailedResults();
    ASSERT_TRUE(detailed->isVisible());
    EXPECT_TRUE(detailed->outOfDateLine()->isVisible());
    EXPECT_EQ(detailed->outOfDateLine()->text().toStdString(), kResultsOutOfDate);
    EXPECT_EQ(detailed->windowTitle(), QStringLiteral("Wyniki szczegółowe (nieaktualne)"));
    w().calculate();
    EXPECT_FALSE(detailed->outOfDateLine()->isVisible());
    EXPECT_EQ(detailed->windowTitle(), QStringLiteral("Wyniki szczegółowe"));
    detailed->close();
}

TEST_P(OutOfDate, EveryKindOfEditMarksTheResultsAndTakingItBackClearsTheMark) {
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"a layer's depth", [&] { typeIntoCell(find<QTableView>("DBGrid1"), 1, 2, metres("5")); }},
        {"a layer's IDIL",
         [&] {
             typeIntoCell(find<QTableView>("DBGrid1"), 3, 3, QStringLiteral("0") + sep() + "5");
         }},
        // As the name's pick list posts its choice.
        {"a layer's name",
         [&] {
             QAbstractItemModel* m = find<QTableView>("DBGrid1")->model();
             m->setData(m->index(3, 1), QStringLiteral("Piasek drobny"));
         }},
        {"the water level", [&] { typeField("Edit16", metres("8")); }},
        {"the head level", [&] { typeField("Edit4", metres("5")); }},
        {"a group dimension", [&] { typeField("Edit12", metres("9")); }},
        {"the pile type",
         [&] {
             auto* type = find<QComboBox>("ComboBox1");
             const int other = type->currentIndex() == 0 ? 1 : 0;
             type->setCurrentIndex(other);
             emit type->activated(other);
         }},
        {"an override",
         [&] {
             w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
             typeIntoCell(w().pageObliczenia()->grid(), 0, 4, QStringLiteral("1234"));
             w().notebook()->setCurrentIndex(MainWindow::Dane);
         }},
    };
    const Project calculated = w().calculation()->inputs;
    EXPECT_FALSE(marked());
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        edit();
        ASSERT_FALSE(SameInputs(w().project(), calculated, GetParam())) << "no edit was made";
        EXPECT_TRUE(marked());
        EXPECT_EQ(w().resultsPanel()->outOfDateLine()->text().toStdString(), kResultsOutOfDate);
        // The edit taken back: the inputs are the run's again, and so are the results.
        w().undo();
        EXPECT_TRUE(SameInputs(w().project(), calculated, GetParam()));
        EXPECT_FALSE(marked());
        EXPECT_EQ(w().notebook()->tabText(MainWindow::Wyniki), QStringLiteral("Wyniki"));
    }
}

// The products, each given as the user gives it, after the head level was changed.
TEST_P(OutOfDate, EveryProductAsksAndWritesNothingOrTheNewInputsWithTheirOwnResults) {
    ResultCommands* commands = w().resultCommands();
    const std::vector<Product> products = {
        {"the text results file",
         [&](OutOfDate&) {
             commands->button("SaveResultsButton")->click();
             ResultsFileDialog* dialog = commands->resultsFileDialog();
             if (!dialog->isVisible())
                 return false;
             dialog->textFormat()->setChecked(true);
             QFile::remove(file("w.txt"));
             dialog->saveButton()->click();
             return QFile::exists(file("w.txt"));
         }},
        {"the printed report in a PDF",
         [&](OutOfDate&) {
             QFile::remove(file("r.pdf"));
             commands->button("PrintResultsButton")->click();
             if (w().printWindow()->isVisible())
                 w().printWindow()->savePdf();
             return QFile::exists(file("r.pdf"));
         }},
        {"the calculation sheet",
         [&](OutOfDate&) {
             QFile::remove(file("a.pdf"));
             commands->button("CalculationSheetButton")->click();
             return QFile::exists(file("a.pdf"));
         }},
        {"the CAD profile",
         [&](OutOfDate&) {
             QApplication::clipboard()->setText(QStringLiteral("poprzedni"));
             commands->button("CadProfileButton")->click();
             if (QWidget* help = QApplication::activeWindow(); help && help != &w())
                 help->close();
             return QApplication::clipboard()->text() != QStringLiteral("poprzedni");
         }},
        {"the stiffness export",
         [&](OutOfDate&) {
             stiffnessAsked_ = false;
             commands->button("StiffnessButton")->click();
             return stiffnessAsked_;
         }},
        {"the detailed workbook",
         [&](OutOfDate&) {
             QFile::remove(file("s.xlsx"));
             commands->detailedWindow()->exportToSpreadsheet();
             return QFile::exists(file("s.xlsx"));
         }},
    };
    const char* const levels[] = {"2", "3", "4", "5"};
    int edits = 0;
    for (const Product& product : products) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(product.what) + (yes ? ", Tak" : ", Nie"));
            typeField("Edit4", metres(levels[edits++ % 4]));
            ASSERT_TRUE(w().resultsOutOfDate());
            answer_ = yes;
            asked_ = 0;
            const bool wrote = product.run(*this);
            EXPECT_EQ(asked_, 1);
            EXPECT_EQ(wrote, yes);
            // "Nie": the old results stay, still marked; "Tak": the inputs of now were
            // calculated, and what was written is theirs.
            EXPECT_EQ(w().resultsOutOfDate(), !yes);
            EXPECT_EQ(runIsProject(), yes);
            w().printWindow()->close();
            commands->resultsFileDialog()->close();
        }
        // Results of the inputs they describe: written without a question.
        asked_ = 0;
        EXPECT_TRUE(product.run(*this));
        EXPECT_EQ(asked_, 0);
    }
}

// What the text file says is the run's own: the inputs and the results of one calculation.
TEST_P(OutOfDate, TheTextFileAfterTheOfferedRunIsTheNewCalculationWhole) {
    typeField("Edit4", metres("5"));
    typeField("Edit12", metres("9"));
    answer_ = true;
    ResultCommands* commands = w().resultCommands();
    commands->button("SaveResultsButton")->click();
    ResultsFileDialog* dialog = commands->resultsFileDialog();
    ASSERT_TRUE(dialog->isVisible());
    dialog->textFormat()->setChecked(true);
    dialog->substituteFoundation()->setChecked(true);
    dialog->saveButton()->click();
    QFile written(file("w.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(runIsProject());

    ResultsTextOptions options;
    options.from = dialog->fromField()->text().toInt();
    options.to = dialog->toField()->text().toInt();
    options.substituteFoundation = true;
    options.separator = GetParam();
    options.encoding = TextEncoding::Windows1250;
    const std::string expected = SaveResultsText(file("e").toStdString(), w().calculation()->inputs,
                                                 w().calculation()->result, options);
    QFile same(QString::fromStdString(expected));
    ASSERT_TRUE(same.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), same.readAll());
    EXPECT_EQ(w().calculation()->inputs.pileHeadZ, w().project().pileHeadZ);
    EXPECT_NE(w().calculation()->inputs.pileHeadZ.find('5'), std::string::npos);
}

// NOTE: a project saved after an edit kept the old run's result rows beside the new inputs.
TEST_P(OutOfDate, ASavedProjectKeepsResultRowsOnlyWithTheirInputs) {
    const QString path = file("p.pal");
    auto saveAndRead = [&] {
        // What "Zapisz" writes: the inputs and the rows the window hands to the save.
        SaveProjectFile(path.toStdString(), w().project(), w().documentCommands()->results(),
                        GetParam());
        return ReadFileBytes(path.toStdString());
    };
    EXPECT_NE(saveAndRead().find("RESULTS_Z1="), std::string::npos);
    typeField("Edit16", metres("8"));
    const std::string stale = saveAndRead();
    EXPECT_EQ(stale.find("RESULTS_Z1="), std::string::npos);
    EXPECT_EQ(stale.find("RESULTS_Lc1="), std::string::npos);
    // The inputs are all there, the options of the results section too.
    EXPECT_NE(stale.find("RESULTS_SCOPE"), std::string::npos);
    EXPECT_NE(stale.find("GROUND_WATER_Z=8"), std::string::npos);
    // Opened again: no results until the next calculation.
    ASSERT_TRUE(w().openFromCommandLine(path.toStdString()));
    EXPECT_FALSE(w().calculation());
    EXPECT_FALSE(w().resultsOutOfDate());
    w().calculate();
    EXPECT_NE(saveAndRead().find("RESULTS_Z1="), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Separators, OutOfDate, ::testing::Values(',', '.'));

}  // namespace
}  // namespace tervana
