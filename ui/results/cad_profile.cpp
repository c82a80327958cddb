/*
 * CreateCadProfile turns the project into a CAD command script with CadProfileScript and puts it
 * on the clipboard. Unless the settings flag is set, it then brings up the given
 * CadInstructionsWindow. The caller creates the non-modal window, so one window can be shown again
 * for each script. Its Zamknij button goes through closeWithChoice, which writes the flag when the
 * check box is ticked.
 */
#include "ui/results/cad_profile.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "engine/numbers.h"
#include "files/file_error.h"
#include "reports/cad/cad_script.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/widgets/page_widgets.h"

namespace tervana {

namespace {

QLabel* WrappedText(const char* text, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setWordWrap(true);
    return l;
}

}  // namespace

CadInstructionsWindow::CadInstructionsWindow(SettingsFile settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settings_(std::move(settings)) {
    setObjectName(QStringLiteral("CadInstructionsWindow"));
    setWindowTitle(QStringLiteral("Przekrój gruntowy"));
    // The window is non-modal, so the main window stays usable while the instructions are shown.
    setModal(false);

    // NOTE: the texts named one CAD program; the script's commands are the English ones that
    // CAD programs of that family take.
    auto* box =
        new QGroupBox(QStringLiteral(" Tworzenie przekroju gruntowego w programie CAD "), this);
    auto* picture = new QLabel(box);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);
    auto* done = WrappedText(
        "Utworzono skrypt przekroju gruntowego do wykorzystania w programie CAD, który przyjmuje "
        "polecenia w wersji angielskiej. Ciąg linii poleceń tworzący przekrój gruntowy został "
        "zapisany do schowka.",
        box);
    auto* paste = WrappedText(
        "Uruchom program CAD, a następnie w wierszu poleceń wklej utworzony skrypt. Ustaw "
        "kursor w linii poleceń i naciśnij klawisze Ctrl + V.",
        box);
    QFont bold = paste->font();
    bold.setBold(true);
    paste->setFont(bold);
    auto* texts = new QVBoxLayout;
    texts->addWidget(done);
    texts->addWidget(paste);
    auto* inBox = new QHBoxLayout(box);
    inBox->addWidget(picture);
    inBox->addLayout(texts, 1);

    dontShow_ = new QCheckBox(this);
    dontShow_->setObjectName(QStringLiteral("DontShowAgain"));
    QWidget* choice = WrappedCheck(dontShow_,
                                   "Nie pokazuj więcej tego komunikatu (niniejsza instrukcja nie "
                                   "będzie wyświetlana w przyszłości)",
                                   this);
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    // As the default button, it also runs closeWithChoice on Enter.
    close->setDefault(true);
    // Only this button writes the choice; the title bar's close button just closes the window.
    connect(close, &QPushButton::clicked, this, &CadInstructionsWindow::closeWithChoice);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(choice);
    layout->addLayout(buttons);
    setFixedWidth(480);
}

void CadInstructionsWindow::closeWithChoice() {
    // Ticking the box only ever sets the flag and never clears it. A FileError while writing is
    // shown, and the window closes anyway.
    if (dontShow_->isChecked()) {
        try {
            settings_.WriteFlag(settings::kAutocad, true);
        } catch (const FileError& e) {
            ShowErrorBox(this, QString::fromUtf8(e.what()));
        }
    }
    close();
}

bool CreateCadProfile(const Project& project, char separator, const SettingsFile& settings,
                      CadInstructionsWindow* instructions, QWidget* parent) {
    std::string script;
    try {
        // On a ConversionError the clipboard is left as it was, no window appears and false is
        // returned.
        script = CadProfileScript(project, separator);
    } catch (const ConversionError& e) {
        ShowErrorBox(parent, QString::fromUtf8(e.what()));
        return false;
    }
    // The clipboard is replaced before the flag is read, so the script is there whether or not the
    // instructions show.
    QApplication::clipboard()->setText(QString::fromStdString(script));
    // instructions is used only when the flag is unset, and it must then point to a window.
    if (!settings.ReadFlag(settings::kAutocad)) {
        // raise and activateWindow bring a window that is already open to the front.
        instructions->show();
        instructions->raise();
        instructions->activateWindow();
    }
    return true;
}

}  // namespace tervana
