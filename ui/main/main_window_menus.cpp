// The main window's menus, tool bar, documents opened with the desktop and the About window.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/program_info.h"
#include "files/firm_drawings.h"
#include "ui/desktop/desktop_documents.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/main/document_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/page_firm.h"
#include "ui/results/print_window.h"

namespace tervana {

// Builds the menu bar left to right in call order: "&Plik", then "&Edycja" from buildEditMenu,
// "&Ustawienia", "Pale p&refabrykowane" and "P&omoc".
void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Plik"));
    // buildBatchWindows finds this menu by this object name, so renaming it silently drops its two
    // entries.
    file->setObjectName(QStringLiteral("MenuPlik"));
    DocumentCommands* d = documents_;
    // The desktop's keys of the commands, shown beside them in the menu.
    file->addAction(QStringLiteral("&Nowy"), d, &DocumentCommands::newProject)
        ->setShortcut(QKeySequence::New);
    file->addAction(QStringLiteral("&Otwórz"), d, &DocumentCommands::open)
        ->setShortcut(QKeySequence::Open);
    recentMenu_ = file->addMenu(QStringLiteral("Ostatnio &używane"));
    recentMenu_->setObjectName(QStringLiteral("MenuOstatnie"));
    // showRecentFiles fills recentMenu_, so it can only run after the submenu is created on the
    // line above.
    showRecentFiles();
    file->addAction(QStringLiteral("&Zapisz"), d, &DocumentCommands::save)
        ->setShortcut(QKeySequence::Save);
    file->addAction(QStringLiteral("Zapisz &jako ..."), d, &DocumentCommands::saveAs)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // "Drukuj wyniki" of the results box, reachable once there are results.
    printAction_ =
        file->addAction(QStringLiteral("&Drukuj ..."), this, &MainWindow::showPrintWindow);
    printAction_->setObjectName(QStringLiteral("PrintMenuAction"));
    printAction_->setShortcut(QKeySequence::Print);
    // Starts disabled; buildMenus itself never enables it.
    printAction_->setEnabled(false);
    file->addSeparator();
    file->addAction(QStringLiteral("Import danych"), d, &DocumentCommands::import);
    // buildBatchWindows inserts its entries before the second-to-last action, which is this
    // separator, so this separator and "&Koniec" must stay the last two actions.
    file->addSeparator();
    file->addAction(QStringLiteral("&Koniec"), d, &DocumentCommands::exit)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Called here so that "&Edycja" lands between "&Plik" and "&Ustawienia" in the menu bar.
    buildEditMenu();

    // NOTE: "Plik" and "Pale prefabrykowane" shared the key P, and "Ustawienia" had none.
    QMenu* settings = menuBar()->addMenu(QStringLiteral("&Ustawienia"));
    settings->setObjectName(QStringLiteral("MenuUstawienia"));
    // settingsDialog_ is bound as the receiver now, so it must already exist when buildMenus runs.
    settings->addAction(QStringLiteral("Ustawienia &programu"), settingsDialog_,
                        &SettingsDialog::openDialog);
    settings->addAction(QStringLiteral("&Weryfikacja wg PN-EN 1997-1 ..."), this,
                        &MainWindow::showEc7Dialog)
        ->setObjectName(QStringLiteral("ec7Action"));

    QMenu* piles = menuBar()->addMenu(QStringLiteral("Pale p&refabrykowane"));
    QMenu* drawings = piles->addMenu(QStringLiteral("Rysunki pali"));
    // The browser edition lists the same documents (web/module).
    const auto addDocument = [this](QMenu* menu, const FirmDocument& d) {
        // The path is built once and captured by value in the lambda, so its c_str() is still
        // valid when the entry is clicked later.
        const std::string path = std::string("Rysunki/") + d.fileName;
        menu->addAction(QString::fromUtf8(d.caption), this,
                        [this, path] { openDocument(path.c_str()); });
    };
    int i = 0;
    for (const FirmDocument& d : FirmPileDrawings()) {
        // Puts a separator before every third, fifth and later odd-numbered drawing, so the
        // drawings appear in pairs; with five drawings, separators go before the third and the
        // fifth.
        if (i > 0 && i % 2 == 0)
            drawings->addSeparator();
        addDocument(drawings, d);
        ++i;
    }
    // These entries go straight into the piles menu, after the "Rysunki pali" submenu.
    for (const FirmDocument& d : FirmPileDocuments())
        addDocument(piles, d);

    QMenu* help = menuBar()->addMenu(QStringLiteral("P&omoc"));
    QAction* manual = help->addAction(QStringLiteral("Instrukcja użytkowania"), this,
                                      [this] { openDocument("Instrukcja.pdf"); });
    manual->setShortcut(Qt::Key_F1);
    help->addAction(QStringLiteral("Historia wprowadzanych zmian"), this,
                    [this] { openDocument("Zmiany.pdf"); });
    help->addSeparator();
    help->addAction(QStringLiteral("&O programie"), this, &MainWindow::showAbout);
}

void MainWindow::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edycja"));
    edit->setObjectName(QStringLiteral("MenuEdycja"));
    // The pointers are kept so that historyChanged can enable or disable undo and redo as history_
    // changes.
    undoAction_ = edit->addAction(QStringLiteral("&Cofnij"), this, &MainWindow::undo);
    undoAction_->setObjectName(QStringLiteral("UndoAction"));
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_ = edit->addAction(QStringLiteral("&Ponów"), this, &MainWindow::redo);
    redoAction_->setObjectName(QStringLiteral("RedoAction"));
    // Ctrl+Y as on every other desktop, and the desktop's own keys of redo as well (once
    // each: a key given twice is ambiguous and does nothing).
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y)};
    // Where the desktop's redo keys are Ctrl+Y and Ctrl+Shift+Z, the list ends up as Ctrl+Y and
    // Ctrl+Shift+Z, with no repeated Ctrl+Y.
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!redoKeys.contains(k))
            redoKeys << k;
    redoAction_->setShortcuts(redoKeys);
    // Both start disabled until historyChanged finds steps to undo or redo.
    undoAction_->setEnabled(false);
    redoAction_->setEnabled(false);
}

void MainWindow::showRecentFiles() {
    // Cleared first, so a repeated call rebuilds the list instead of appending to it.
    recentMenu_->clear();
    const std::vector<std::string> files = documents_->recentFiles();
    int n = 0;
    for (const std::string& file : files) {
        const QString path = QString::fromStdString(file);
        const QString name =
            QString::fromStdString(std::filesystem::path(file).filename().string());
        // Numbering starts at 1, and the digit after "&" is the keyboard mnemonic, so the second
        // file shows as "&2" followed by its file name only.
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(++n).arg(name));
        a->setToolTip(path);
        a->setStatusTip(path);
        // The full path is captured by value; the label shows only the name, and the tool tip and
        // status tip show the whole path.
        connect(a, &QAction::triggered, this, [this, path] { openNamedFile(path); });
    }
    recentMenu_->setToolTipsVisible(true);
    // With no recent files the submenu stays visible but disabled.
    recentMenu_->setEnabled(!files.empty());
}

void MainWindow::buildToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Pasek narzędzi"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    // Each row gives a tool tip, a standard style icon and a DocumentCommands member that is
    // connected directly to documents_ when clicked.
    const struct {
        const char* hint;
        QStyle::StandardPixmap icon;
        void (DocumentCommands::*command)();
    } buttons[] = {
        {"Nowy plik", QStyle::SP_FileIcon, &DocumentCommands::newProject},
        {"Otwórz plik", QStyle::SP_DialogOpenButton, &DocumentCommands::open},
        {"Zapisz do pliku", QStyle::SP_DialogSaveButton, &DocumentCommands::save},
    };
    for (const auto& b : buttons) {
        auto* tool = new QToolButton(bar);
        tool->setFixedSize(50, 50);
        tool->setAutoRaise(true);
        tool->setIcon(style()->standardIcon(b.icon));
        tool->setToolTip(QString::fromUtf8(b.hint));
        // The object name reuses the tool tip text.
        tool->setObjectName(QString::fromUtf8(b.hint));
        connect(tool, &QToolButton::clicked, documents_, b.command);
        bar->addWidget(tool);
    }
    bar->addWidget(new AnimatedStrip(bar));
}

// NOTE: a missing document, or a desktop without a program for it, opened nothing without a
// word; the message says what failed and where the file is.
void MainWindow::openDocument(const char* relativePath) {
    // The document may be a firm's drawing added on site; ProgramDocumentPath finds it where
    // the site keeps it.
    const std::filesystem::path path = ProgramDocumentPath(options_.programFolder, relativePath);
    OpenOrTell(DesktopLauncher(this), QUrl::fromLocalFile(QString::fromStdString(path.string())),
               this);
}

void MainWindow::showAbout() {
    // The static pointer builds the dialog once and reuses it on every later call; it is owned by
    // the window that first opened it and is shared by every MainWindow.
    static QDialog* about = nullptr;
    if (!about) {
        about = new QDialog(this, Qt::Dialog | Qt::WindowStaysOnTopHint);
        about->setObjectName(QStringLiteral("AboutWindow"));
        about->setWindowTitle(QStringLiteral("Informacja o programie"));
        auto* v = new QVBoxLayout(about);
        auto* name = new QLabel(QString::fromUtf8(kProgramTitle), about);
        QFont big = name->font();
        big.setPointSize(big.pointSize() + 10);
        big.setBold(true);
        name->setFont(big);
        v->addWidget(name);
        v->addWidget(
            new QLabel(QStringLiteral("wersja ") + QString::fromUtf8(kProgramVersion), about));
        auto* text = new QPlainTextEdit(about);
        text->setReadOnly(true);
        text->setPlainText(QString::fromUtf8(kProgramAbout));
        text->setMinimumSize(620, 140);
        v->addWidget(text);
        auto* close = new QPushButton(QStringLiteral("Zamknij"), about);
        connect(close, &QPushButton::clicked, about, &QDialog::close);
        v->addWidget(close, 0, Qt::AlignRight);
    }
    // raise() brings the window to the front when it is already open, because show() alone leaves
    // it where it is.
    about->show();
    about->raise();
}

}  // namespace tervana
