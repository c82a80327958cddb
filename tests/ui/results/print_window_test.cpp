// The window "Wydruk wyników": filled from the listed lengths, its tick rules, the lengths it
// refuses in "Niepełne dane", a printer that fails, the PDF it saves, and how the main window
// opens it and gives it the settings' defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <vector>

#include "reports/length_range.h"
#include "tests/file_size_limit.h"
#include "tests/ui/main_window_fixture.h"
#include "tests/ui/result_fixture.h"
#include "ui/dialogs/missing_data_window.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/results/detailed_results_window.h"
#include "ui/results/print_preview.h"
#include "ui/results/print_window.h"
#include "ui/results/result_commands.h"

namespace tervana {
namespace {

using testing::Calculated;

TEST(PrinterCaption, CutsThePortAfterTheLastOn) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"HP LaserJet 1020 on LPT1:", "HP LaserJet 1020 "},
        {"Canon on floor 2 on Ne01:", "Canon on floor 2 "},
        {"Brother_HL_L2350DW", "Brother_HL_L2350DW"},
        {"", ""},
        {"onion printer", "onion printer"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrinterCaption(QString::fromUtf8(c.name)), QString::fromUtf8(c.shown)) << c.name;
}

class Print : public ::testing::TestWithParam<char> {
protected:
    void open(const char* example) {
        calc_ = Calculated(example, GetParam());
        window_.setFailureNotice([this](const QString& title, const QString& text) {
            noticeTitle_ = title;
            notice_ = text;
        });
        window_.setPdfFileChooser([this](QWidget*, const QString& suggested) {
            suggested_ = suggested;
            return chosen_;
        });
        window_.showFor(calc_.project, calc_.result, 2, {});
    }
    QPushButton* button(const char* name) {
        return window_.findChild<QPushButton*>(QLatin1String(name));
    }
    void clickInto(QLineEdit* e) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), e->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &press);
    }

    testing::CalculatedExample calc_;
    MissingDataWindow missing_;
    PrintWindow window_{GetParam(), &missing_};
    QTemporaryDir dir_;
    QString chosen_, notice_, noticeTitle_, suggested_;
};

// NOTE: the chart length was the longest listed whatever row the designer had selected; the
// PDF's dialog started in the folder the program was started from, with no name, and nothing
// confirmed the file.
TEST_P(Print, ProposesTheSelectedLengthAndAPdfNamedAfterTheProjectBesideIt) {
    window_.setSelectedLength([] { return std::optional<double>(9.0); });
    const QString project = dir_.filePath(QStringLiteral("hala.pal"));
    window_.setProjectFile([project] { return std::filesystem::path(project.toStdString()); });
    open("pal-prefabrykowany-40.pal");
    EXPECT_EQ(window_.chartLengthField()->text(), QStringLiteral("9"));
    QString confirmed;
    QObject::connect(&window_, &PrintWindow::fileSaved, [&](const QString& c) { confirmed = c; });
    window_.chartsBox()->setChecked(true);
    chosen_ = dir_.filePath(QStringLiteral("raport.pdf"));
    button("PdfButton")->click();
    EXPECT_EQ(suggested_, dir_.filePath(QStringLiteral("hala - wydruk.pdf")));
    EXPECT_EQ(confirmed, QStringLiteral("Zapisano plik ") + chosen_ + QStringLiteral("."));
}

TEST_P(Print, OpensWithTheListedLengthsAndTheGroupsBoxesOnlyForAGroup) {
    open("pal-prefabrykowany-40.pal");
    const LengthRange listed = ListedLengthRange(calc_.result);
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(window_.fromField()->text(), QString::number(*listed.from));
    EXPECT_EQ(window_.toField()->text(), QString::number(*listed.to));
    EXPECT_EQ(window_.chartLengthField()->text(), QString::number(*listed.to));
    EXPECT_FALSE(window_.foundationBox()->isVisible());
    EXPECT_FALSE(window_.foundationValuesBox()->isVisible());
    open("grupa-cfa-torf.pal");
    EXPECT_TRUE(window_.foundationBox()->isVisible());
    EXPECT_TRUE(window_.foundationValuesBox()->isVisible());
}

TEST_P(Print, TypingOrClickingALengthTicksItsPartAndTheSectionsFollowTheTextPart) {
    open("grupa-cfa-torf.pal");
    window_.setDefaults({});
    window_.fromField()->setFocus();
    keys::click(window_.fromField(), '3');
    EXPECT_TRUE(window_.textBox()->isChecked());
    EXPECT_FALSE(window_.chartsBox()->isChecked());
    keys::click(window_.chartLengthField(), 'x');
    EXPECT_FALSE(window_.chartsBox()->isChecked()) << "a letter is no keystroke of the field";
    EXPECT_FALSE(window_.chartLengthField()->text().contains(QLatin1Char('x')));
    clickInto(window_.chartLengthField());
    EXPECT_TRUE(window_.chartsBox()->isChecked());

    window_.foundationBox()->click();
    EXPECT_TRUE(window_.textBox()->isChecked());
    window_.textBox()->click();
    EXPECT_FALSE(window_.foundationBox()->isChecked());
    window_.textBox()->click();
    EXPECT_FALSE(window_.foundationBox()->isChecked());
    clickInto(window_.toField());
    EXPECT_TRUE(window_.textBox()->isChecked());
}

TEST_P(Print, RefusedLengthsAreListedAndTheWindowStaysOpen) {
    open("grupa-cfa-torf.pal");
    const QString range = QString::fromUtf8(kBadTextRangeMessage);
    const QString chart = QString::fromUtf8(kBadChartLengthMessage);
    const struct {
        bool text, charts;
        const char *from, *to, *length;
        QStringList lines;
    } cases[] = {
        {true, false, "", "16", "99", {range}}, {true, false, "0", "17", "", {range, range}},
        {true, true, "1", "16", "", {chart}},   {true, true, "5", "4", "17", {range, chart}},
        {false, true, "0", "0", "0", {chart}},
    };
    for (const auto& c : cases) {
        missing_.hide();
        window_.setDefaults({c.text, false, false, false, c.charts});
        window_.fromField()->setText(QString::fromUtf8(c.from));
        window_.toField()->setText(QString::fromUtf8(c.to));
        window_.chartLengthField()->setText(QString::fromUtf8(c.length));
        for (const char* command : {"PrintButton", "PdfButton", "PreviewButton"}) {
            button(command)->click();
            EXPECT_EQ(missing_.messages(), c.lines) << command << " " << c.from << "-" << c.to;
            EXPECT_TRUE(missing_.isVisible());
            EXPECT_TRUE(window_.isVisible());
        }
    }
    EXPECT_TRUE(notice_.isEmpty());
}

// A printer whose job cannot start: the message names the printer, the window closes and the
// parts after the text part are not printed.
// The PDF printer's file is written as "Zapisz do PDF" writes one: a file that cannot be
// written is named with the reason, and the window stays for another choice.
TEST_P(Print, APdfPrinterWhoseFileCannotBeWrittenSaysWhyAndTheWindowStays) {
    open("grupa-cfa-torf.pal");
    window_.setDefaults({true, true, true, true, true});
    window_.printer().setOutputFormat(QPrinter::PdfFormat);
    window_.printer().setOutputFileName(QStringLiteral("/nonexistent-folder/wydruk.pdf"));
    bool printed = false;
    QObject::connect(&window_, &PrintWindow::printed, [&printed] { printed = true; });
    button("PrintButton")->click();
    EXPECT_TRUE(notice_.contains(QStringLiteral("/nonexistent-folder/wydruk.pdf")))
        << notice_.toStdString();
    EXPECT_FALSE(notice_.contains(QStringLiteral("Drukarka"))) << notice_.toStdString();
    EXPECT_TRUE(window_.isVisible());
    EXPECT_FALSE(printed);
}

TEST_P(Print, PrintsToAFileThroughThePrinterAndSavesThePdf) {
    open("grupa-cfa-torf.pal");
    window_.setDefaults({false, false, false, false, true});
    const QString printedFile = dir_.filePath(QStringLiteral("druk.pdf"));
    window_.printer().setOutputFormat(QPrinter::PdfFormat);
    window_.printer().setOutputFileName(printedFile);
    button("PrintButton")->click();
    EXPECT_TRUE(notice_.isEmpty()) << notice_.toStdString();
    EXPECT_GT(QFile(printedFile).size(), 1000);
    EXPECT_FALSE(window_.isVisible());

    window_.showFor(calc_.project, calc_.result, 2, {});
    chosen_ = dir_.filePath(QStringLiteral("raport.pdf"));
    button("PdfButton")->click();
    QFile pdf(chosen_);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_FALSE(window_.isVisible());

    window_.showFor(calc_.project, calc_.result, 2, {});
    chosen_ = QStringLiteral("/nonexistent-folder/raport.pdf");
    button("PdfButton")->click();
    EXPECT_TRUE(notice_.contains(chosen_));
    EXPECT_TRUE(window_.isVisible()) << "the window stays for another name";
}

// "Zapisz do PDF" that cannot write the file, on a full disk or over a read-only file, says
// why, keeps the previous file whole and stays open for another name.
TEST_P(Print, AFailedPdfSaveSaysWhyAndKeepsThePreviousFile) {
    open("grupa-cfa-torf.pal");
    window_.setDefaults({true, false, false, false, true});
    chosen_ = dir_.filePath(QStringLiteral("raport.pdf"));
    {
        QFile old(chosen_);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("poprzedni wydruk");
    }
    const auto previousKept = [this] {
        QFile pdf(chosen_);
        return pdf.open(QIODevice::ReadOnly) && pdf.readAll() == "poprzedni wydruk";
    };
    {
        const testing::FileSizeLimit fullDisk(4096);
        button("PdfButton")->click();
    }
    EXPECT_TRUE(notice_.contains(QStringLiteral("plik przekracza dopuszczalny rozmiar")))
        << notice_.toStdString();
    EXPECT_TRUE(notice_.contains(chosen_)) << notice_.toStdString();
    EXPECT_TRUE(previousKept());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("raport.pdf")});
    EXPECT_TRUE(window_.isVisible());

    notice_.clear();
    QFile::setPermissions(chosen_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    button("PdfButton")->click();
    EXPECT_TRUE(notice_.contains(QStringLiteral("jest tylko do odczytu"))) << notice_.toStdString();
    EXPECT_TRUE(previousKept());
    EXPECT_TRUE(window_.isVisible());
}

// "Zapisz do PDF" never replaces the open project's own file.
TEST_P(Print, APdfNeverReplacesTheOpenProjectsFile) {
    open("grupa-cfa-torf.pal");
    window_.setDefaults({true, false, false, false, true});
    chosen_ = dir_.filePath(QStringLiteral("projekt.pdf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TERVANA_EXAMPLES_DIR "/grupa-cfa-torf.pal"), chosen_));
    window_.setProjectFile([this] { return std::filesystem::path(chosen_.toStdString()); });
    button("PdfButton")->click();
    EXPECT_TRUE(notice_.contains(QStringLiteral("jest tym samym plikiem co plik wejściowy")))
        << notice_.toStdString();
    QFile file(chosen_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("[MAIN]"));
    EXPECT_TRUE(window_.isVisible());
}

// Nothing ticked wrote a blank page and said nothing: every command refuses, naming the boxes
// to tick, and the window stays; nothing reaches the printer or a file.
TEST_P(Print, NothingTickedIsRefusedNamingWhatToTick) {
    open("grupa-cfa-torf.pal");
    window_.setDefaults({});
    const QString printedFile = dir_.filePath(QStringLiteral("druk.pdf"));
    window_.printer().setOutputFormat(QPrinter::PdfFormat);
    window_.printer().setOutputFileName(printedFile);
    chosen_ = dir_.filePath(QStringLiteral("raport.pdf"));
    for (const char* command : {"PrintButton", "PdfButton", "PreviewButton"}) {
        missing_.hide();
        button(command)->click();
        EXPECT_EQ(missing_.messages(), QStringList{QString::fromUtf8(kNothingTickedMessage)})
            << command;
        EXPECT_TRUE(missing_.isVisible()) << command;
        EXPECT_TRUE(window_.isVisible()) << command;
    }
    EXPECT_FALSE(QFile::exists(printedFile));
    EXPECT_FALSE(QFile::exists(chosen_));
    EXPECT_TRUE(notice_.isEmpty());
}

// The sizes [pt] of the pages of a PDF file.
std::vector<QSizeF> PdfPageSizes(const QString& file) {
    QPdfDocument pdf;
    pdf.load(file);
    std::vector<QSizeF> sizes;
    for (int i = 0; i < pdf.pageCount(); ++i)
        sizes.push_back(pdf.pagePointSize(i));
    return sizes;
}

// The preview turned every page the way of the last one (the printer's layout cannot change
// while it is active: "QPrinter::setPageLayout: Cannot be changed while printer is active"),
// so the portrait text part came out landscape and cut. Its pages are those of the PDF of
// "Zapisz do PDF", each in its own size and orientation.
TEST_P(Print, ThePreviewShowsEachPageAsThePdfHasIt) {
    open("grupa-cfa-torf.pal");
    window_.setDefaults({true, true, true, true, true});
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg)
                warnings << text;
        });
    std::vector<QSizeF> shown;
    QTimer::singleShot(0, [&shown] {
        auto* preview = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        for (int i = 0; i < preview->pageCount(); ++i)
            shown.push_back(preview->pageSize(i));
        EXPECT_EQ(preview->view()->pageMode(), QPdfView::PageMode::MultiPage);
        preview->reject();
    });
    button("PreviewButton")->click();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.filter(QStringLiteral("QPrinter")).isEmpty())
        << warnings.join(QLatin1Char('\n')).toStdString();

    chosen_ = dir_.filePath(QStringLiteral("raport.pdf"));
    button("PdfButton")->click();
    const std::vector<QSizeF> saved = PdfPageSizes(chosen_);
    ASSERT_GE(saved.size(), 5u);
    ASSERT_EQ(shown.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_NEAR(shown[i].width(), saved[i].width(), 0.5) << "page " << i + 1;
        EXPECT_NEAR(shown[i].height(), saved[i].height(), 0.5) << "page " << i + 1;
    }
    EXPECT_LT(shown.front().width(), shown.front().height()) << "the text part is portrait";
    EXPECT_GT(shown.back().width(), shown.back().height()) << "the intermediate values landscape";
}

// With no printer the window said nothing of it ("Aktualna drukarka:" blank) and printing
// failed with "Drukarka  spowodowała błąd…"; it says so and points to "Zapisz do PDF".
TEST_P(Print, WithoutAPrinterTheWindowSaysSoAndPointsToThePdf) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this system has a printer";
    open("grupa-cfa-torf.pal");
    ASSERT_FALSE(PrinterChosen(window_.printer()));
    window_.setDefaults({true, false, false, false, false});
    EXPECT_EQ(window_.printerLabel()->text(), QString::fromUtf8(kNoPrinterLabel));
    EXPECT_TRUE(window_.printerLabel()->text().contains(QStringLiteral("Zapisz do PDF")));
    button("PrintButton")->click();
    EXPECT_EQ(notice_, QString::fromUtf8(kNoPrinterMessage));
    EXPECT_FALSE(notice_.contains(QStringLiteral("Drukarka  ")));
    EXPECT_FALSE(noticeTitle_.isEmpty());
    EXPECT_TRUE(window_.isVisible());
}

// NOTE: the printer choice only chooses, yet its button said "Wydrukuj". It says "Wybierz"
// for every printer of the list.
TEST_P(Print, ThePrinterChoiceSaysItChooses) {
    open("grupa-cfa-torf.pal");
    QStringList seen;
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        seen << buttons->button(QDialogButtonBox::Ok)->text();
        for (QComboBox* list : dialog->findChildren<QComboBox*>()) {
            if (!list->isVisible())
                continue;
            for (int i = 0; i < list->count(); ++i) {
                list->setCurrentIndex(i);
                seen << buttons->button(QDialogButtonBox::Ok)->text();
            }
        }
        dialog->reject();
    });
    button("ChangePrinterButton")->click();
    ASSERT_FALSE(seen.isEmpty());
    for (const QString& text : seen)
        EXPECT_EQ(text, QStringLiteral("Wybierz"));
}

// The PDF printer of the system's dialog is used like any printer: "Drukuj wyniki" writes the
// whole report into its file (a job per part wrote the file anew, so that the last part
// alone stayed), and the window names the file.
TEST_P(Print, ThePdfPrinterChosenInTheDialogGetsTheWholeReport) {
    open("grupa-cfa-torf.pal");
    window_.setDefaults({true, false, true, false, true});
    const QString file = dir_.filePath(QStringLiteral("z-okna-drukowania.pdf"));
    window_.printer().setOutputFormat(QPrinter::PdfFormat);
    window_.printer().setOutputFileName(file);
    window_.showPrinterName();  // as after the system's dialog
    EXPECT_TRUE(window_.printerLabel()->text().contains(file));
    button("PrintButton")->click();
    EXPECT_TRUE(notice_.isEmpty()) << notice_.toStdString();
    const std::vector<QSizeF> pages = PdfPageSizes(file);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_LT(pages.front().width(), pages.front().height()) << "the text part first";
    EXPECT_GT(pages.back().width(), pages.back().height());
}

// Under a window manager the window came back about 20 pixels lower at each opening (the
// height of its title bar). Its frame stays where it was, wherever the user left it.
TEST_P(Print, ReopenedItStaysWhereItWas) {
    QWidget main;
    main.resize(1000, 650);
    main.show();
    QTest::qWait(200);
    MissingDataWindow missing;
    PrintWindow window(GetParam(), &missing, &main);
    const auto calc = Calculated("grupa-cfa-torf.pal", GetParam());
    window.showFor(calc.project, calc.result, 2, {});
    QTest::qWait(400);  // a window manager frames the window
    const QPoint first = window.geometry().topLeft();
    for (int i = 0; i < 3; ++i) {
        window.close();
        QTest::qWait(200);
        window.showFor(calc.project, calc.result, 2, {});
        QTest::qWait(400);
        EXPECT_EQ(window.geometry().topLeft(), first) << "opening " << i + 2;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, Print, ::testing::Values('.', ','));

// The main window: the boxes from PRINT_1 … PRINT_5 at start-up, the button of the results
// box and "Drukuj" of the detailed window.
class PrintFromMainWindow : public MainWindowTest {
protected:
    void SetUp() override {
        std::ofstream(dir_.filePath(QStringLiteral("setup.ini")).toStdString())
            << "[USTAWIENIA]\r\nPRINT_1=1\r\nPRINT_2=0\r\nPRINT_3=1\r\nPRINT_5=2\r\n";
        MainWindowTest::SetUp();
    }
};

TEST_P(PrintFromMainWindow, OpensWithTheSettingsDefaultsAndTheDetailedWindowsChoice) {
    PrintWindow* p = w().printWindow();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->textBox()->isChecked());
    EXPECT_FALSE(p->foundationBox()->isChecked());
    EXPECT_TRUE(p->pileValuesBox()->isChecked());
    EXPECT_FALSE(p->foundationValuesBox()->isChecked());
    EXPECT_FALSE(p->chartsBox()->isChecked()) << "only 1 ticks";

    ASSERT_TRUE(w().openFromCommandLine(example("grupa-cfa-torf.pal")));
    find<QPushButton>("BitBtn2")->click();
    find<QPushButton>("PrintResultsButton")->click();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->toField()->text(), QStringLiteral("16"));
    p->close();

    QAction* print = w().findChild<DetailedResultsWindow*>()->printAction();
    ASSERT_TRUE(print->isEnabled());
    print->trigger();
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(p->textBox()->isChecked());
    EXPECT_TRUE(p->pileValuesBox()->isChecked());
    EXPECT_FALSE(p->chartsBox()->isChecked());
    EXPECT_FALSE(p->foundationBox()->isChecked());
    EXPECT_TRUE(p->foundationValuesBox()->isChecked());

    // Saved settings set the boxes again.
    DefaultSettings saved;
    saved.precision = 2;
    saved.print = {true, true, false, false, true};
    emit w().findChild<SettingsDialog*>()->saved(saved);
    EXPECT_TRUE(p->textBox()->isChecked());
    EXPECT_TRUE(p->foundationBox()->isChecked());
    EXPECT_FALSE(p->pileValuesBox()->isChecked());
    EXPECT_FALSE(p->foundationValuesBox()->isChecked());
    EXPECT_TRUE(p->chartsBox()->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Separators, PrintFromMainWindow, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
