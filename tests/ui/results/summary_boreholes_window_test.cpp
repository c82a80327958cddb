// "Zestawienie projektów" with "Jeden pal w kilku otworach": the verification to PN-EN 1997-1
// of the listed projects as one pile, the numbers `tervana-cli summary --ec7` prints; projects
// of another pile are refused in the window and stay listed; the saved table is the
// verification's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "files/disk.h"
#include "tests/cli/cli_runner.h"
#include "ui/results/project_summary_window.h"

namespace tervana {
namespace {

namespace fs = std::filesystem;

void WaitForBatch(const ProjectSummaryWindow& s) {
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (s.busy() && t.elapsed() < 60000);
    QCoreApplication::processEvents();
}

class BoreholesWindow : public ProjectSummaryWindow {
public:
    using ProjectSummaryWindow::ProjectSummaryWindow;
    QString target, error;

protected:
    QString askSaveFileName(const QString&, const QString&, const QString&) override {
        return target;
    }
    void showError(const QString& text) override { error = text; }
};

class SummaryBoreholes : public ::testing::Test {
protected:
    // The bored example with its first layer's ID/IL changed; `replace` changes one more key.
    fs::path Borehole(const std::string& name, const char* idil, const std::string& section,
                      const std::string& replace = "", const std::string& by = "") {
        std::string bytes =
            ReadFileBytes(fs::path(TERVANA_EXAMPLES_DIR) / "pal-wiercony-namul.pal");
        const std::string key = "LAYER1_IDIL=0.50";
        bytes.replace(bytes.find(key), key.size(), std::string("LAYER1_IDIL=") + idil);
        if (!replace.empty())
            bytes.replace(bytes.find(replace), replace.size(), by);
        const fs::path file = fs::path(dir_.path().toStdString()) / name;
        WriteFileAtomically(file, bytes + section);
        return file;
    }
    // The rows of the verification's table that `summary --ec7` prints, cells apart.
    std::vector<std::vector<std::string>> CommandLineRows(const std::vector<fs::path>& files) {
        std::string command = "XDG_CONFIG_HOME='" + dir_.path().toStdString() + "' " +
                              TERVANA_CLI_PATH + " summary --ec7";
        for (const fs::path& f : files)
            command += " '" + f.string() + "'";
        const std::string out = testing::RunShell(command).out;
        std::vector<std::vector<std::string>> rows;
        const std::size_t table = out.find("\nLc [m]");
        if (table == std::string::npos)
            return rows;
        std::istringstream lines(out.substr(out.find('\n', table + 1) + 1));
        std::string line;
        while (std::getline(lines, line) && !line.empty()) {
            std::istringstream cells(line);
            std::vector<std::string> row;
            for (std::string cell; cells >> cell;)
                row.push_back(cell);
            // The verdict ("spełnia", "nie spełnia – …") is one cell, from its first word on.
            const auto words = std::find_if(row.begin() + 1, row.end(), [](const std::string& c) {
                return !c.empty() && !std::isdigit(static_cast<unsigned char>(c[0])) &&
                       c[0] != '-';
            });
            if (words != row.end()) {
                std::string verdict;
                for (auto w = words; w != row.end(); ++w)
                    verdict += (verdict.empty() ? "" : " ") + *w;
                row.erase(words, row.end());
                row.push_back(verdict);
            }
            rows.push_back(row);
        }
        return rows;
    }
    QTemporaryDir dir_;
};

TEST_F(SummaryBoreholes, TheModeShowsTheNumbersOfTheCommandLineAndRefusesAnotherPile) {
    const std::vector<fs::path> boreholes = {
        Borehole("otwor1.pal", "0.50",
                 "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\nEC7_FTD=150\r\n"
                 "EC7_MODEL_FACTOR_NOTE=x\r\n"),
        Borehole("otwor2.pal", "0.20", ""), Borehole("otwor3.pal", "0.70", "")};
    BoreholesWindow s('.');
    s.addPaths(boreholes);
    WaitForBatch(s);
    ASSERT_EQ(s.rows().size(), 3u);
    EXPECT_FALSE(s.boreholesGrid()->isVisibleTo(&s));
    EXPECT_FALSE(s.boreholes());

    // On: the files are calculated again with the verification's run.
    s.boreholesMode()->click();
    WaitForBatch(s);
    ASSERT_EQ(s.rows().size(), 3u);
    ASSERT_TRUE(s.boreholes());
    EXPECT_TRUE(s.boreholesGrid()->isVisibleTo(&s));
    EXPECT_TRUE(s.boreholesLines()->text().contains(
        QStringLiteral("ξ3 = 1.33, ξ4 = 1.23 (n = 3 - liczba zestawionych projektów")))
        << s.boreholesLines()->text().toStdString();
    const auto expected = CommandLineRows(boreholes);
    QAbstractItemModel* model = s.boreholesGrid()->model();
    ASSERT_EQ(model->rowCount(), static_cast<int>(expected.size()));
    ASSERT_GT(expected.size(), 5u);
    for (int r = 0; r < model->rowCount(); ++r) {
        std::vector<std::string> shown;
        for (int c = 0; c < model->columnCount(); ++c)
            shown.push_back(model->index(r, c).data().toString().toStdString());
        EXPECT_EQ(shown, expected[static_cast<std::size_t>(r)]) << "row " << r;
    }
    const QString csv = dir_.path() + QStringLiteral("/weryfikacja.csv");
    s.target = csv;
    s.findChild<QPushButton*>(QStringLiteral("SummaryCsv"))->click();
    EXPECT_EQ(s.error, QString());
    QFile saved(csv);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readLine().startsWith("\xEF\xBB\xBFLc [m],\"Rc,cal,mean [kN]\""));
    s.target = dir_.path() + QStringLiteral("/weryfikacja.pdf");
    s.findChild<QPushButton*>(QStringLiteral("SummaryPdf"))->click();
    EXPECT_EQ(s.error, QString());
    const std::string pdf =
        testing::RunShell("pdftotext -layout '" + s.target.toStdString() + "' -").out;
    EXPECT_NE(pdf.find("WERYFIKACJA WG PN-EN 1997-1"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Opory obliczone z 3 projektów tego samego pala"), std::string::npos);
    EXPECT_NE(pdf.find(expected.back()[2]), std::string::npos);  // a Rc,cal,min of the table

    // A project of another pile: said in the window, nothing verified or saved, every file kept.
    s.addPaths({Borehole("otwor4.pal", "0.50", "", "PILE_DIAMETER=0.80", "PILE_DIAMETER=1.00")});
    WaitForBatch(s);
    EXPECT_EQ(s.rows().size(), 4u);
    EXPECT_EQ(s.grid()->model()->rowCount(), 4);
    EXPECT_TRUE(s.boreholesLines()->text().contains(
        QStringLiteral("Weryfikacji nie wykonano: Projekty nie dotyczą tego samego pala")))
        << s.boreholesLines()->text().toStdString();
    EXPECT_EQ(model->rowCount(), 0);
    s.target = dir_.path() + QStringLiteral("/odmowa.csv");
    s.findChild<QPushButton*>(QStringLiteral("SummaryCsv"))->click();
    EXPECT_TRUE(s.error.contains(QStringLiteral("Projekty nie dotyczą tego samego pala")));
    EXPECT_FALSE(QFile::exists(s.target));

    // Off: the summary as it always was.
    s.boreholesMode()->click();
    EXPECT_FALSE(s.boreholes());
    EXPECT_FALSE(s.boreholesGrid()->isVisibleTo(&s));
    EXPECT_EQ(s.rows().size(), 4u);
}

// NOTE: at its size on opening the mode showed one project over the verification, the
// verdicts were cut at 65 px while "Spód zwieńczenia" took 180, and a saved table was
// confirmed only in the main window's status bar, under this window.
TEST_F(SummaryBoreholes, AtItsOpeningSizeTheModeShowsTheProjectsTheirVerdictsAndTheSave) {
    std::vector<fs::path> boreholes;
    for (const char* idil : {"0.50", "0.20", "0.70", "0.30", "0.60"})
        boreholes.push_back(Borehole(std::string("otwor-") + idil + ".pal", idil, ""));
    BoreholesWindow s(',');
    s.show();
    s.addPaths(boreholes);
    s.boreholesMode()->click();
    WaitForBatch(s);
    ASSERT_TRUE(s.boreholes());
    QApplication::processEvents();

    QTableView* grid = s.grid();
    ASSERT_EQ(grid->model()->rowCount(), 5);
    const int last = grid->model()->columnCount() - 1;
    EXPECT_EQ(grid->model()->headerData(last, Qt::Horizontal).toString(), QStringLiteral("Ocena"));
    EXPECT_GE(grid->rowViewportPosition(4) + grid->rowHeight(4), 0);
    EXPECT_LE(grid->rowViewportPosition(4) + grid->rowHeight(4), grid->viewport()->height())
        << "five projects in view over the verification";
    int widest = 0;
    for (int c = 0; c < last; ++c)
        widest = std::max(widest, grid->columnWidth(c));
    EXPECT_GT(grid->columnWidth(last), widest);
    // A verdict takes one line here: it is no longer cut into a word a line.
    const QString verdict = grid->model()->index(0, last).data().toString();
    EXPECT_LE(grid->rowHeight(0), 3 * grid->fontMetrics().height()) << verdict.toStdString();
    // The group's columns say nothing of single piles.
    for (int c = 9; c < 13; ++c)
        EXPECT_TRUE(grid->isColumnHidden(c)) << c;
    if (const QString folder = qEnvironmentVariable("TERVANA_SCREENSHOTS"); !folder.isEmpty())
        s.grab().save(folder + QStringLiteral("/zestawienie-otwory.png"));

    s.target = dir_.path() + QStringLiteral("/weryfikacja.csv");
    s.findChild<QPushButton*>(QStringLiteral("SummaryCsv"))->click();
    EXPECT_EQ(s.status()->text(), QStringLiteral("Zapisano plik ") + s.target + QStringLiteral("."));
    s.addPaths({boreholes[0]});
    EXPECT_EQ(s.status()->text(), QString()) << "the list saved is no longer the list";
    WaitForBatch(s);
}

}  // namespace
}  // namespace tervana
