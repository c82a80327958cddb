// Every caption of the dialogs fits its control with the fonts at hand; with
// TERVANA_SCREENSHOTS naming a folder the dialogs are also saved as pictures (the pictures in
// docs/screenshots/dialogs are made so, under xvfb-run with QT_QPA_PLATFORM=xcb).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "engine/calculation.h"
#include "engine/pile_types.h"
#include "engine/project.h"
#include "ui/desktop/stiffness_export.h"
#include "ui/dialogs/expanded_base_dialog.h"
#include "ui/dialogs/missing_data_window.h"
#include "ui/dialogs/save_prompt_window.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/dialogs/user_pile_dialog.h"
#include "ui/widgets/page_widgets.h"

namespace tervana {
namespace {

// Captions that do not fit: a single-line label or button narrower than its text needs.
QStringList ClippedCaptions(QWidget* window) {
    QStringList clipped;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (label && label->wordWrap())
            continue;
        if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()))
            if (w->width() < w->sizeHint().width() || w->height() < w->sizeHint().height())
                clipped << (label ? label->text() : button->text());
    }
    return clipped;
}

void Check(QWidget* window, const char* picture) {
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(ClippedCaptions(window), QStringList()) << picture;
    const QString folder = qEnvironmentVariable("TERVANA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(folder + "/" + picture));
    }
    window->close();
}

// The topmost row of the caption's text drawn beside a check box, in the caption's
// coordinates; -1 when nothing is drawn.
int FirstTextRow(QWidget* caption) {
    const QImage image = caption->grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return y;
    return -1;
}

// Given more height than its lines need, the caption of a wrapped check box drifted down,
// away from the box (the analysis box of "Obliczenia", the CAD instructions' box).
TEST(DialogLayout, AWrappedCheckBoxCaptionStartsLevelWithItsBox) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QCheckBox(&window);
    layout->addWidget(WrappedCheck(box,
                                   "Wykonaj analizę warunków normowych dotyczących "
                                   "minimalnego zagłębienia pala w warstwie nośnej",
                                   &window),
                      1);
    window.resize(300, 240);
    window.show();
    QApplication::processEvents();
    QWidget* caption = box->parentWidget()->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    ASSERT_GT(caption->height(), 3 * caption->fontMetrics().height());  // room to drift
    const int textTop = caption->mapTo(&window, QPoint(0, FirstTextRow(caption))).y();
    const QRect boxRect(box->mapTo(&window, QPoint()), box->size());
    EXPECT_GE(textTop, boxRect.top() - 2);
    EXPECT_LE(textTop, boxRect.bottom());
}

TEST(DialogLayout, NoCaptionIsClipped) {
    QTemporaryDir folder;
    Project p = NewProjectAtStartup(0.9, false);
    ChoosePileType(p, kPrecastPileType);
    p.pileDiameter = "0,40";
    p.expandedBase.withExpandedBase = 1;
    p.expandedBase.baseText = "0,80";
    {
        ExpandedBaseDialog d(p, ',');
        d.prepare();
        Check(&d, "parametry-podstawy-pala.png");
    }
    {
        // Sized at start-up, when the reduction items are hidden.
        UserPileDialog d(p, SettingsFile((folder.path() + "/setup.ini").toStdString()), ',');
        d.findChild<QRadioButton*>("variableSection")->click();
        d.findChild<QLineEdit*>("reductionLength")->setText("1,19");
        Check(&d, "parametry-pala-uzytkownika-zmienny-przekroj.png");
    }
    p.userPile.crossSection = 2;
    p.userPile.diameter = "0,50";
    p.userPile.circumference = "1,57";
    p.userPile.baseArea = "0,20";
    p.userPile.shaftVariable = 1;
    p.userPile.frictionReductionLength = "1,19";
    {
        UserPileDialog d(p, SettingsFile((folder.path() + "/setup.ini").toStdString()), ',');
        Check(&d, "parametry-pala-uzytkownika.png");
    }
    {
        SettingsDialog d(SettingsFile((folder.path() + "/setup.ini").toStdString()), ',');
        d.load();
        Check(&d, "ustawienia.png");
    }
    {
        // What "Wykonaj obliczenia nośności" lists for a new project once its layers and its
        // pile kind are entered: the page's own check has passed, the full check lists the rest.
        Project p = NewProjectAtStartup(0.9, true);
        const struct {
            const char* name;
            double bottom, idil;
        } layers[] = {{"Piasek drobny", 2.5, 0.4},
                      {"Glina piaszczysta", 5.8, 0.3},
                      {"Piasek średni", 9.5, 0.55}};
        for (std::size_t i = 0; i < std::size(layers); ++i) {
            if (i > 0)
                AppendLayer(p);
            p.layers[i].Nazwa = layers[i].name;
            p.layers[i].H = layers[i].bottom;
            p.layers[i].IDIL = layers[i].idil;
        }
        p.negativeFriction = 0;
        p.pileType = 2;
        p.pileTechnology = 1;
        const CalculationOutcome outcome = Calculate(p, ',');
        ASSERT_FALSE(outcome.ran);
        MissingDataWindow d;
        d.showMessages(outcome.messages);
        Check(&d, "niepelne-dane.png");
    }
    {
        SavePromptWindow d;
        d.showQuestion(QString::fromUtf8(ChangesQuestion("/dom/projekty/Fundament hali.pal")));
        Check(&d, "zapis-danych.png");
    }
    {
        StiffnessExportWindow d;
        Check(&d, "eksport-danych.png");
    }
}

}  // namespace
}  // namespace tervana
