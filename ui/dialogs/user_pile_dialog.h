// The modal dialog "Parametry pala użytkownika": the user's own pile (name, cross-section,
// shaft size, perimeter and base area, section along the pile, friction reduction next to an
// expanded base, eighteen technology coefficients). It edits the project's user pile as the
// user works; only its save button copies the shaft size into the main window's diameter.
#pragma once

#include <QDialog>
#include <array>

#include "engine/project.h"
#include "files/settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tervana {

class UserPileDialog : public QDialog {
    Q_OBJECT
public:
    // The project must outlive the dialog; the settings file keeps the default coefficients.
    UserPileDialog(Project& project, SettingsFile settings, char separator,
                   QWidget* parent = nullptr);

    // The fields take the project's user pile; the main window calls it before exec() and
    // after the project was replaced (open, new-project reset).
    void prepare();

signals:
    // "Zapisz parametry pala użytkownika": the main window re-shows its diameter field.
    void saved();

protected:
    // Message boxes, replaced in the tests.
    virtual void showError(const QString& text);
    virtual void showInformation(const QString& text);
    virtual bool askYesNo(const QString& text);

private:
    QWidget* buildPileBox();
    QWidget* buildCoefficientTable();
    QWidget* buildButtons();
    std::optional<int> shape() const;  // 2 round, 1 square, 4 composite, none
    void shapeChosen();
    void sectionChosen();
    void showSectionItems();
    void storeIntoProject();
    std::array<std::string, 18> coefficientTexts() const;
    void computePerimeterAndArea();
    void proposeReductionLength();
    void saveDefaultCoefficients();
    void loadDefaultCoefficients();
    void save();

    Project& project_;
    SettingsFile settings_;
    char separator_;
    bool loading_ = false;
    QLineEdit* name_;
    QRadioButton* round_;
    QRadioButton* square_;
    QRadioButton* composite_;
    QLabel* shaftCaption_;
    QLineEdit* shaft_;
    QPushButton* compute_;
    QLineEdit* perimeter_;
    QLineEdit* baseArea_;
    QRadioButton* constant_;
    QRadioButton* variable_;
    QCheckBox* reduction_;
    QLineEdit* reductionLength_;
    QLabel* reductionUnit_;
    QToolButton* reductionHelp_;
    std::array<QLineEdit*, 18> coefficients_{};
    QWidget* coefficientTable_ = nullptr;
    QLabel* coefficientsNotUsed_ = nullptr;  // why a bored technology leaves them unused
};

}  // namespace tervana
