// The windows "Dobór pala" and "Zestawienie projektów": their calculations run beside the
// window and fill the table as they go; a double click takes a variant into the project, which
// is then modified, so the save prompt protects the file; a broken file is a row of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>

#include "files/project_document.h"
#include "tests/ui/main_window_fixture.h"
#include "tests/ui/typing.h"
#include "ui/dialogs/save_prompt_window.h"
#include "ui/main/document_commands.h"
#include "ui/results/current_length.h"
#include "ui/results/pile_variants_window.h"
#include "ui/results/project_summary_window.h"
#include "ui/results/result_commands.h"
#include "ui/widgets/report_table_model.h"

namespace tervana {
namespace {

template <class Busy>
void WaitUntilDone(const Busy& busy) {
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (busy() && t.elapsed() < 60000);
    QCoreApplication::processEvents();
}

using PileVariants = MainWindowTest;

TEST_P(PileVariants, ADoubleClickTakesTheVariantAndTheSavePromptProtectsTheFile) {
    const QString file = dir_.path() + QStringLiteral("/projekt.pal");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(example("pal-prefabrykowany-40.pal")), file));
    ASSERT_TRUE(w().openFromCommandLine(file.toStdString()));
    find<QPushButton>("PileVariantsButton")->click();
    PileVariantsWindow* v = w().pileVariantsWindow();
    ASSERT_TRUE(v->isVisible());
    // The project's own pile is ticked to begin with.
    ASSERT_EQ(v->entries().kinds.size(), 1u);
    EXPECT_EQ(v->entries().kinds[0], (PileKind{2, 1}));

    // NOTE: "0 z 100" stood under the form before anything was asked.
    EXPECT_FALSE(v->progress()->isTextVisible());
    const QString sep(QChar::fromLatin1(GetParam()));
    v->sizes()->setText(QStringLiteral("0") + sep + QStringLiteral("30; 0") + sep +
                        QStringLiteral("40"));
    v->calculate();
    WaitUntilDone([v] { return v->busy(); });
    ASSERT_EQ(v->shown().size(), 2u);
    EXPECT_EQ(v->progress()->value(), 2);
    EXPECT_TRUE(v->progress()->isTextVisible());
    EXPECT_EQ(v->progress()->text(), QStringLiteral("2 z 2"));
    EXPECT_EQ(v->grid()->model()->rowCount(), 2);
    // The project is untouched by the calculation of its variants.
    EXPECT_EQ(w().project().pileDiameter, "0" + std::string(1, GetParam()) + "40");
    EXPECT_FALSE(w().documentCommands()->promptWindow()->isVisible());

    int row = v->shown()[0].variant.size == 0.30_d ? 0 : 1;
    ASSERT_TRUE(v->shown()[row].length.row) << "the 0.30 pile has a correct length";
    const double variantLength = *v->shown()[row].length.row->Lc;
    emit v->grid()->doubleClicked(v->grid()->model()->index(row, 0));
    EXPECT_EQ(w().project().pileDiameter, "0" + std::string(1, GetParam()) + "30");
    EXPECT_EQ(w().project().standardSection, 30);
    // The project was calculated with its new pile.
    EXPECT_EQ(w().notebook()->currentIndex(), MainWindow::Wyniki);
    EXPECT_EQ(w().result().context.srednica, 0.3);
    // NOTE: the longest length became current, not the variant's; and nothing said so.
    const OutputRow* current = w().resultCommands()->currentLength()->current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Lc, variantLength);
    ASSERT_LT(variantLength, w().resultCommands()->currentLength()->rows().back().Lc.value_or(0));
    EXPECT_TRUE(w().statusBar()->currentMessage().startsWith(
        QStringLiteral("Przyjęto do projektu pal z „Doboru pala”: żelbetowy prefabrykowany, "
                       "wbijany, D = 0") +
        QChar::fromLatin1(GetParam()) + QStringLiteral("30 m, Lc = ")))
        << w().statusBar()->currentMessage().toStdString();

    w().documentCommands()->exit();
    SavePromptWindow* prompt = w().documentCommands()->promptWindow();
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(prompt->question(), "Czy zapisać zmiany w pliku projekt.pal?");
}

// NOTE: "Nt ≥" stayed empty beside the project's required capacity.
TEST_P(PileVariants, TheProjectsRequiredCapacityFillsTheWindow) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    type("Edit7", QStringLiteral("1200"));
    w().showPileVariants();
    PileVariantsWindow* v = w().pileVariantsWindow();
    EXPECT_TRUE(v->entries().nt);
    EXPECT_EQ(v->entries().ntText, "1200");
    // The value given, its option not the range: the value is there to tick.
    find<QRadioButton>("RadioButton11")->click();
    w().showPileVariants();
    EXPECT_FALSE(v->entries().nt);
    EXPECT_EQ(v->entries().ntText, "1200");
}

TEST(VariantForm, RefusesWhatCannotBeCalculated) {
    VariantEntries good;
    good.kinds = {{11, 0}};
    good.sizes = "0,4; 0.5";
    good.expandedBase = true;
    good.baseRatio = "1,5";
    good.nt = true;
    good.ntText = "800,5";
    const VariantForm f = ReadVariantForm(good);
    EXPECT_EQ(f.error, "");
    EXPECT_EQ(f.choice.sizes.size(), 2u);
    EXPECT_EQ(f.choice.baseRatio, 1.5_d);
    EXPECT_EQ(f.requirement.nt, 800.5);
    EXPECT_FALSE(f.requirement.nw);

    const struct {
        const char* what;
        std::function<void(VariantEntries&)> change;
        const char* error;
    } cases[] = {
        {"no kind", [](VariantEntries& e) { e.kinds.clear(); },
         "Zaznacz co najmniej jeden rodzaj pala i technologię wykonania."},
        {"no size", [](VariantEntries& e) { e.sizes = " "; },
         "Podaj co najmniej jedną średnicę lub szerokość boku pala."},
        {"no base", [](VariantEntries& e) { e.plainBase = e.expandedBase = false; },
         "Zaznacz pal bez poszerzonej podstawy, z poszerzoną podstawą albo oba."},
        {"base not wider", [](VariantEntries& e) { e.baseRatio = "1"; },
         "Błędny stosunek Db/D poszerzonej podstawy: „1” (liczba większa od 1)."},
        // Taken to two decimals, as it is used: once 1.00, a base as wide as the shaft.
        {"base not wider once rounded", [](VariantEntries& e) { e.baseRatio = "1,004"; },
         "Błędny stosunek Db/D poszerzonej podstawy: „1,004” (liczba większa od 1)."},
        {"bad capacity", [](VariantEntries& e) { e.ntText = "dużo"; },
         "Błędna wymagana nośność na wciskanie: „dużo”."},
    };
    for (const auto& c : cases) {
        VariantEntries e = good;
        c.change(e);
        EXPECT_EQ(ReadVariantForm(e).error, c.error) << c.what;
    }
}

// The variants window standing alone, saving where the test says.
class VariantsWindow : public PileVariantsWindow {
public:
    using PileVariantsWindow::PileVariantsWindow;
    QString target;
    QString error;

protected:
    QString askSaveFileName(const QString&, const QString&, const QString&) override {
        return target;
    }
    void showError(const QString& text) override { error = text; }
};

// The table is saved under the name chosen as it is, so the open project's file could be
// chosen; it is refused and stays whole.
TEST(PileVariantsWindowTest, NeverSavesTheTableOverTheOpenProjectsFile) {
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/projekt.pal");
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(TERVANA_EXAMPLES_DIR "/pal-prefabrykowany-40.pal"), file));
    const Project project =
        OpenProjectFile(file.toStdString(), NewProjectAtStartup(0.9, true), ',').project;
    VariantsWindow v(',');
    v.setProjectProvider([project] { return std::optional<Project>(project); });
    v.setProjectFile([file] { return std::filesystem::path(file.toStdString()); });
    v.showFor(project, 2);
    v.sizes()->setText(QStringLiteral("0,30; 0,40"));
    v.calculate();
    WaitUntilDone([&v] { return v.busy(); });
    ASSERT_EQ(v.shown().size(), 2u);
    v.target = file;
    v.findChild<QPushButton*>(QStringLiteral("VariantsCsvButton"))->click();
    EXPECT_TRUE(v.error.contains(QStringLiteral("jest tym samym plikiem co plik wejściowy")))
        << v.error.toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("[MAIN]"));
}

// A window that saves where the test says.
class SummaryWindow : public ProjectSummaryWindow {
public:
    using ProjectSummaryWindow::ProjectSummaryWindow;
    QString target;
    QString error;

protected:
    QString askSaveFileName(const QString&, const QString&, const QString& s) override {
        suggested = s;
        return target;
    }

public:
    QString suggested;
    void showError(const QString& text) override { error = text; }
};

TEST(ProjectSummaryWindowTest, CalculatesAFolderAndKeepsABrokenFileAsARedRow) {
    QTemporaryDir dir;
    const std::string broken = (dir.path() + QStringLiteral("/zly.pal")).toStdString();
    std::ofstream(broken) << "[MAIN]\nPROGRAM_NAME=tervana\n[GROUND]\nLAYERS_NO=x\n";
    SummaryWindow s(',');
    EXPECT_FALSE(s.progress()->isTextVisible()) << "no count before any work";
    s.addPaths({std::filesystem::path(TERVANA_EXAMPLES_DIR), broken});
    WaitUntilDone([&s] { return s.busy(); });
    const std::size_t examples =
        QDir(QStringLiteral(TERVANA_EXAMPLES_DIR)).entryList({QStringLiteral("*.pal")}).size();
    ASSERT_EQ(s.rows().size(), examples + 1);
    EXPECT_EQ(s.progress()->value(), static_cast<int>(examples + 1));
    EXPECT_TRUE(s.progress()->isTextVisible());
    EXPECT_EQ(s.progress()->text(), QStringLiteral("%1 z %1").arg(examples + 1));
    const SummaryRow& last = s.rows().back();
    EXPECT_EQ(last.failure, SummaryFailure::Refused);
    QAbstractItemModel* model = s.grid()->model();
    ASSERT_EQ(model->rowCount(), static_cast<int>(examples + 1));
    const QModelIndex verdict = model->index(model->rowCount() - 1, model->columnCount() - 1);
    EXPECT_TRUE(verdict.data().toString().contains(QStringLiteral("zly.pal")));
    EXPECT_EQ(verdict.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    // A letter typed on the table does not move to the next file whose name starts with it.
    s.grid()->setCurrentIndex(model->index(0, 0));
    testing::Type(s.grid(), QStringLiteral("p"));
    EXPECT_EQ(s.grid()->currentIndex().row(), 0);

    // NOTE: the dialog started in the folder the program was started from, with no name,
    // and nothing confirmed the file: it starts in the open project's folder.
    s.setProjectFile(
        [&dir] { return std::filesystem::path((dir.path() + "/hala.pal").toStdString()); });
    QString confirmed;
    QObject::connect(&s, &ProjectSummaryWindow::fileSaved,
                     [&](const QString& c) { confirmed = c; });
    s.target = dir.path() + QStringLiteral("/zestawienie");
    s.findChild<QPushButton*>(QStringLiteral("SummaryCsv"))->click();
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(s.suggested, dir.path() + QStringLiteral("/zestawienie projektów.csv"));
    EXPECT_EQ(confirmed,
              QStringLiteral("Zapisano plik ") + dir.path() + QStringLiteral("/zestawienie.csv."));
    QFile csv(dir.path() + QStringLiteral("/zestawienie.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readLine().startsWith("\xEF\xBB\xBFPlik;"));  // the mark spreadsheets need

    s.clear();
    EXPECT_TRUE(s.rows().empty());
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(s.progress()->isTextVisible());
}

// A long batch (a thousand projects of a hundred layers) fills the table as it goes, rows added
// at its end a few times a second where the whole table was made again for every file; and
// "Zatrzymaj", "Wyczyść" and closing the window each stop it at once.
TEST(ProjectSummaryWindowTest, AddsRowsAsTheyComeAndStopsAtOnce) {
    QTemporaryDir dir;
    const std::filesystem::path project =
        std::filesystem::path(TERVANA_TESTS_DIR) / "../bench/data/grupa-100-warstw.pal";
    for (int i = 0; i < 1000; ++i)
        std::filesystem::create_symlink(
            project,
            (dir.path() + QStringLiteral("/p%1.pal").arg(i, 4, 10, QChar(u'0'))).toStdString());
    SummaryWindow s(',');
    auto* stop = s.findChild<QPushButton*>(QStringLiteral("SummaryStop"));
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), QStringLiteral("Zatrzymaj"));
    EXPECT_FALSE(stop->isEnabled());
    QAbstractItemModel* model = s.grid()->model();
    int resets = 0;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    const auto startAndWaitForRows = [&] {
        s.addPaths({std::filesystem::path(dir.path().toStdString())});
        QElapsedTimer t;
        t.start();
        while (model->rowCount() < 2 && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(s.busy()) << "the batch ended before the test could stop it";
    };

    startAndWaitForRows();
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_LE(resets, 2) << "the table is made again as rows come";
    stop->click();
    EXPECT_FALSE(s.busy());
    EXPECT_FALSE(stop->isEnabled());
    const std::size_t kept = s.rows().size();
    EXPECT_GE(kept, 2u);
    EXPECT_LT(kept, 1000u);
    EXPECT_EQ(model->rowCount(), static_cast<int>(kept));
    EXPECT_TRUE(s.findChild<QPushButton*>(QStringLiteral("SummaryCsv"))->isEnabled());

    startAndWaitForRows();
    s.findChild<QPushButton*>(QStringLiteral("SummaryClear"))->click();
    EXPECT_FALSE(s.busy());
    EXPECT_TRUE(s.rows().empty());
    EXPECT_EQ(model->rowCount(), 0);

    s.show();
    startAndWaitForRows();
    s.close();
    EXPECT_FALSE(s.busy());
    EXPECT_EQ(model->rowCount(), static_cast<int>(s.rows().size()));
}

// A saved table never replaces the open project's file, nor any file of the list (each named
// here as the table is saved, with its ".csv").
TEST(ProjectSummaryWindowTest, RefusesToSaveOverTheOpenProjectOrAListedFile) {
    QTemporaryDir dir;
    const QString open = dir.path() + QStringLiteral("/otwarty.csv");
    const QString listed = dir.path() + QStringLiteral("/lista.csv");
    for (const QString& f : {open, listed})
        ASSERT_TRUE(QFile::copy(
            QString::fromStdString(std::string(TERVANA_EXAMPLES_DIR) + "/grupa-cfa-torf.pal"), f));
    SummaryWindow s(',');
    s.setProjectFile([open] { return std::filesystem::path(open.toStdString()); });
    s.addPaths({listed.toStdString()});
    WaitUntilDone([&s] { return s.busy(); });
    for (const QString& target : {open, listed}) {
        s.error.clear();
        s.target = target;
        s.findChild<QPushButton*>(QStringLiteral("SummaryCsv"))->click();
        EXPECT_TRUE(s.error.contains(QStringLiteral("jest tym samym plikiem co plik wejściowy")))
            << s.error.toStdString();
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith("[MAIN]")) << target.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, PileVariants, ::testing::Values(',', '.'));

// Pictures of both windows for the manual, with the Polish separator; only when
// TERVANA_SCREENSHOTS names a folder.
using BatchWindowScreenshots = MainWindowTest;

TEST_P(BatchWindowScreenshots, OfBothWindows) {
    const QString folder = qEnvironmentVariable("TERVANA_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "TERVANA_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    ASSERT_TRUE(w().openFromCommandLine(example("pal-wiercony-namul.pal")));
    find<QPushButton>("PileVariantsButton")->click();
    PileVariantsWindow* v = w().pileVariantsWindow();
    for (QTreeWidgetItem* item :
         v->kinds()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        item->setCheckState(0, Qt::Unchecked);
    for (int i = 0; i < v->kinds()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* type = v->kinds()->topLevelItem(i);
        (type->childCount() ? type->child(0) : type)->setCheckState(0, Qt::Checked);
    }
    v->sizes()->setText(QStringLiteral("0,40; 0,60; 0,80"));
    v->calculate();
    WaitUntilDone([v] { return v->busy(); });
    EXPECT_TRUE(v->grab().save(folder + QStringLiteral("/dobor-pala.png")));

    ProjectSummaryWindow* s = w().projectSummaryWindow();
    s->showWithPrecision(2);
    const std::string broken = (dir_.path() + QStringLiteral("/podpora-7.pal")).toStdString();
    std::ofstream(broken) << "[MAIN]\nPROGRAM_NAME=tervana\n[GROUND]\nLAYERS_NO=x\n";
    s->addPaths({std::filesystem::path(TERVANA_EXAMPLES_DIR), broken});
    WaitUntilDone([s] { return s->busy(); });
    s->resize(1720, 420);  // every column in view, the verdicts too
    QApplication::processEvents();
    EXPECT_TRUE(s->grab().save(folder + QStringLiteral("/zestawienie-projektow.png")));
}

INSTANTIATE_TEST_SUITE_P(Comma, BatchWindowScreenshots, ::testing::Values(','));

}  // namespace
}  // namespace tervana

namespace tervana {
namespace {

// The texts of the grid's last column (the notes, the verdicts) that their cells cut: on one
// line wider than the column, or wrapped taller than the row.
std::vector<std::string> CutTexts(QTableView* grid) {
    std::vector<std::string> cut;
    QAbstractItemModel* model = grid->model();
    const int column = model->columnCount() - 1;
    const int width = grid->columnWidth(column) - 8;  // the cell's margins
    const QFontMetrics metrics(grid->font());
    for (int r = 0; r < model->rowCount(); ++r) {
        const QString text = model->index(r, column).data().toString();
        const bool fits = grid->wordWrap() ? metrics.boundingRect(QRect(0, 0, width, 100000),
                                                                  Qt::TextWordWrap, text)
                                                     .height() <= grid->rowHeight(r)
                                           : metrics.horizontalAdvance(text) <= width;
        if (!fits)
            cut.push_back(text.toStdString());
    }
    return cut;
}

// NOTE: the column "Uwagi" of "Dobór pala" and "Ocena" of "Zestawienie projektów" were cut.
TEST_P(PileVariants, TheNotesAndTheVerdictsAreNotCut) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-wiercony-namul.pal")));
    w().showPileVariants();
    PileVariantsWindow* v = w().pileVariantsWindow();
    // At the size they open with on a designer's screen (the test's screen is smaller, and
    // the windows keep within it).
    v->resize(1100, 640);
    v->sizes()->setText(QStringLiteral("0,40; 0,60"));
    v->calculate();
    WaitUntilDone([v] { return v->busy(); });
    ASSERT_GT(v->grid()->model()->rowCount(), 0);
    EXPECT_EQ(CutTexts(v->grid()), std::vector<std::string>{});

    ProjectSummaryWindow* s = w().projectSummaryWindow();
    s->showWithPrecision(2);
    s->resize(1280, 560);
    s->addPaths({std::filesystem::path(TERVANA_EXAMPLES_DIR)});
    WaitUntilDone([s] { return s->busy(); });
    ASSERT_GT(s->grid()->model()->rowCount(), 0);
    EXPECT_EQ(CutTexts(s->grid()), std::vector<std::string>{});
}

}  // namespace
}  // namespace tervana
