// The window "Wyniki szczegółowe": its two grids over the Calc table, the decimals and
// captions they show, the height after a single-pile and a group calculation, Esc, and the
// spreadsheet export with its progress bar.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QTableView>

#include "engine/ec7_run.h"
#include "engine/numbers.h"
#include "tests/ui/fake_desktop.h"
#include "tests/ui/result_fixture.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/results/calc_table_model.h"
#include "ui/results/detailed_results_window.h"

namespace tervana {
namespace {

using testing::Calculated;
using testing::ErrorBoxOf;
using testing::OpenRecorder;

class DetailedWindow : public ::testing::TestWithParam<char> {
protected:
    char sep() const { return GetParam(); }
};

TEST_P(DetailedWindow, ShowsEveryLevelInBothGridsWithTheirColumnsAndDecimals) {
    const auto group = Calculated("grupa-cfa-torf.pal", sep());
    DetailedResultsWindow w(sep());
    w.showCalculation(group.result);
    QAbstractItemModel* pile = w.pileGrid()->model();
    QAbstractItemModel* fz = w.foundationGrid()->model();
    EXPECT_EQ(pile->columnCount(), 31);
    EXPECT_EQ(fz->columnCount(), 25);
    ASSERT_EQ(pile->rowCount(), static_cast<int>(group.result.calc.size()));
    EXPECT_EQ(fz->rowCount(), pile->rowCount());

    const int r = pile->rowCount() - 1;
    const CalcRow& row = group.result.calc.back();
    auto cell = [](QAbstractItemModel* m, int r, int c) {
        return m->index(r, c).data().toString().toStdString();
    };
    // Depths and coefficients with 2 decimals, resistances and forces with 1.
    EXPECT_EQ(cell(pile, r, CalcTableModel::Z), FormatNumber(2, *row.Z, sep()));
    EXPECT_EQ(cell(pile, r, CalcTableModel::M1), FormatNumber(2, *row.M1, sep()));
    EXPECT_EQ(cell(pile, r, CalcTableModel::Qr), FormatNumber(1, *row.Qr, sep()));
    EXPECT_EQ(cell(pile, r, CalcTableModel::Nssum), FormatNumber(1, *row.Nssum, sep()));
    EXPECT_EQ(cell(fz, r, CalcTableModel::NssumFz), FormatNumber(1, *row.NssumFz, sep()));
    EXPECT_EQ(cell(fz, r, CalcTableModel::TnsumFz), FormatNumber(1, *row.TnsumFz, sep()));

    // Captions: symbol over unit, with the hint; the columns the pile grid renames.
    auto header = [](QAbstractItemModel* m, int c, int role = Qt::DisplayRole) {
        return m->headerData(c, Qt::Horizontal, role).toString();
    };
    EXPECT_EQ(header(pile, CalcTableModel::Ns), QStringLiteral("Nsi\n[kN]"));
    EXPECT_EQ(header(pile, CalcTableModel::Nssum), QStringLiteral("Ns\n[kN]"));
    EXPECT_EQ(header(fz, CalcTableModel::FzTr), QStringLiteral("trFz\n[kPa]"));
    EXPECT_EQ(header(pile, CalcTableModel::Gm).left(1), QString::fromUtf8("γ"));
    EXPECT_EQ(header(fz, CalcTableModel::Np2Fz, Qt::ToolTipRole),
              QString::fromUtf8("Nośność fundamentu zastępczego dla warstwy poniżej"));
    EXPECT_GE(w.pileGrid()->columnWidth(CalcTableModel::Sp), 40);
    EXPECT_GE(w.foundationGrid()->columnWidth(CalcTableModel::FzSp), 50);
}

TEST_P(DetailedWindow, IsTallForAGroupAndShortForASinglePile) {
    DetailedResultsWindow w(sep());
    w.show();
    w.showCalculation(Calculated("grupa-cfa-torf.pal", sep()).result);
    EXPECT_EQ(w.frameGeometry().height(), 728);
    EXPECT_TRUE(w.foundationGrid()->isVisible());

    w.showCalculation(Calculated("pal-prefabrykowany-40.pal", sep()).result);
    EXPECT_EQ(w.frameGeometry().height(), 380);
    EXPECT_FALSE(w.foundationGrid()->isVisible());
    EXPECT_TRUE(w.pileGrid()->isVisible());
}

// 1306 pixels did not fit a 1280-pixel screen: the right edge and the close button were off
// it. The designed width is kept where it fits.
TEST(DetailedWindowWidth, IsTheDesignedOneWhereItFitsAndTheScreensOtherwise) {
    const struct {
        int available, frame, width;
    } cases[] = {{1920, 8, 1306}, {1314, 8, 1306}, {1280, 8, 1272}, {1280, 0, 1280}, {0, 8, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DetailedResultsWidth(c.available, c.frame), c.width) << c.available;
}

// The group's 728 pixels left no room for a desktop panel on a 768-pixel screen: the height
// is the designed one where it fits, the available one otherwise.
TEST(DetailedWindowHeight, IsTheDesignedOneWhereItFitsAndTheScreensOtherwise) {
    const struct {
        bool group;
        int available, height;
    } cases[] = {{true, 1050, 728}, {true, 728, 728},  {true, 740 - 32, 708},
                 {false, 708, 380}, {false, 300, 300}, {true, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DetailedResultsHeight(c.group, c.available), c.height) << c.available;
}

TEST_P(DetailedWindow, StaysWithinTheScreen) {
    DetailedResultsWindow w(sep());
    w.showCalculation(Calculated("grupa-cfa-torf.pal", sep()).result);
    const QRect screen = w.screen()->availableGeometry();
    w.move(200, screen.bottom() - 200);
    w.show();
    QApplication::processEvents();
    EXPECT_LE(w.frameGeometry().width(), std::max(screen.width(), 0));
    EXPECT_GE(w.frameGeometry().left(), screen.left());
    EXPECT_LE(w.frameGeometry().right(), screen.right());
    EXPECT_GE(w.frameGeometry().top(), screen.top());
    EXPECT_LE(w.frameGeometry().bottom(), screen.bottom());
    EXPECT_EQ(w.frameGeometry().height(), std::min(728, screen.height()));
}

TEST_P(DetailedWindow, TakesItsHeightAlsoWhileClosed) {
    DetailedResultsWindow w(sep());
    w.showCalculation(Calculated("grupa-cfa-torf.pal", sep()).result);
    w.showWithFocus();
    EXPECT_EQ(w.frameGeometry().height(), 728);
    w.close();
    w.showCalculation(Calculated("pal-prefabrykowany-40.pal", sep()).result);
    w.showWithFocus();
    EXPECT_EQ(w.frameGeometry().height(), 380);
}

TEST_P(DetailedWindow, EscClosesItFromTheGrid) {
    DetailedResultsWindow w(sep());
    w.showCalculation(Calculated("pal-prefabrykowany-40.pal", sep()).result);
    w.showWithFocus();
    ASSERT_TRUE(w.isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.pileGrid(), &esc);
    EXPECT_FALSE(w.isVisible());
}

TEST_P(DetailedWindow, ExportsAWorkbookAndResetsTheProgressBar) {
    DetailedResultsWindow w(sep());
    testing::FakeDesktop desktop;
    desktop.setDefault(testing::kXlsxType, QStringLiteral("libreoffice-calc.desktop"),
                       QStringLiteral("libreoffice"));
    w.showCalculation(Calculated("grupa-cfa-torf.pal", sep()).result);
    int highest = 0;
    QObject::connect(w.progressBar(), &QProgressBar::valueChanged,
                     [&highest](int v) { highest = std::max(highest, v); });

    EXPECT_EQ(ErrorBoxOf([&] { w.exportToSpreadsheet(); }), QString());
    const QStringList log = desktop.log();
    ASSERT_EQ(log.size(), 1);
    ASSERT_TRUE(log[0].startsWith(QStringLiteral("libreoffice -n "))) << log[0].toStdString();
    QFile book(log[0].mid(QStringLiteral("libreoffice -n ").size()));
    EXPECT_TRUE(book.fileName().endsWith(QStringLiteral(".xlsx")));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    EXPECT_EQ(book.read(2), QByteArray("PK"));  // a zip container, as every workbook
    book.remove();
    EXPECT_GT(highest, 0);
    EXPECT_EQ(w.progressBar()->value(), 0);
    EXPECT_TRUE(w.pileGrid()->isEnabled());
}

// With no program for workbooks the results were lost; the user may save the workbook where
// they choose (or decline). NOTE: a red box said the program was missing before the save
// dialog, as if the export had failed; the dialog's title says it.
TEST_P(DetailedWindow, SaysSoWhenNoSpreadsheetProgramOpensTheWorkbookAndOffersToSaveIt) {
    DetailedResultsWindow w(sep());
    testing::FakeDesktop desktop;  // no program for workbooks
    QTemporaryDir folder;
    QString chosen, title, suggested, confirmed;
    int asked = 0;
    w.setWorkbookNameChooser([&](QWidget*, const QString& t, const QString& s) {
        ++asked;
        title = t;
        suggested = s;
        return chosen;
    });
    QObject::connect(&w, &DetailedResultsWindow::fileSaved,
                     [&](const QString& c) { confirmed = c; });
    w.showCalculation(Calculated("pal-prefabrykowany-40.pal", sep()).result);
    EXPECT_EQ(ErrorBoxOf([&] { w.exportToSpreadsheet(); }), QString());
    EXPECT_EQ(title, QString::fromUtf8(kNoSpreadsheetSaveTitle));
    EXPECT_EQ(suggested, desktop.documents() + QStringLiteral("/wyniki szczegółowe.xlsx"));
    EXPECT_EQ(asked, 1);
    // Nothing was started, and a declined workbook goes nowhere.
    EXPECT_TRUE(desktop.log(0).isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(QDir(desktop.documents()).isEmpty());

    chosen = folder.filePath(QStringLiteral("wyniki-szczegolowe"));
    EXPECT_EQ(ErrorBoxOf([&] { w.exportToSpreadsheet(); }), QString());
    QFile book(chosen + QStringLiteral(".xlsx"));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    EXPECT_EQ(book.read(2), QByteArray("PK"));
    EXPECT_EQ(confirmed, QStringLiteral("Zapisano plik ") + book.fileName() + QStringLiteral("."));
}

// The workbook ends with the verification to PN-EN 1997-1 when the window shows it (its
// numbers are compared with the command line's in the command's tests), and has no trace of it
// when the calculation has none.
TEST_P(DetailedWindow, TheWorkbookCarriesTheVerificationOnlyWhenTheWindowShowsIt) {
    DetailedResultsWindow w(sep());
    testing::FakeDesktop desktop;  // no program for workbooks: the chooser names the file
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("szczegoly"));
    w.setWorkbookNameChooser([&](QWidget*, const QString&, const QString&) { return chosen; });
    auto example = Calculated("pal-wiercony-namul.pal", sep());
    example.project.ec7.enabled = true;
    example.project.ec7.designCompression = 900_d;
    const auto verification = VerifyCalculatedProject(example.project, example.result, sep());
    ASSERT_TRUE(verification && verification->ran);
    w.showCalculation(example.result);
    const auto strings = [&] {
        EXPECT_EQ(ErrorBoxOf([&] { w.exportToSpreadsheet(); }), QString());
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"),
                    {QStringLiteral("-p"), chosen + QStringLiteral(".xlsx"),
                     QStringLiteral("xl/sharedStrings.xml")});
        unzip.waitForFinished();
        return QString::fromUtf8(unzip.readAllStandardOutput());
    };
    w.showEc7(&*verification);
    const QString on = strings();
    EXPECT_TRUE(on.contains(QStringLiteral("WERYFIKACJA WG PN-EN 1997-1"))) << on.toStdString();
    EXPECT_TRUE(on.contains(QString::fromUtf8("Rc,cal [kN]")));
    w.showEc7(nullptr);
    EXPECT_FALSE(strings().contains(QStringLiteral("PN-EN 1997-1")));
}

INSTANTIATE_TEST_SUITE_P(Separators, DetailedWindow, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
