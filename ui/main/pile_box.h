// The box " Parametry pala " of the page "Dane": pile type, installation technology (the list
// follows the type), diameter or side, the expanded-base and user-pile buttons, the three
// standard precast sections, the pile-cap level and the pile length in the cap.
#pragma once

#include <QGroupBox>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tervana {

class ProjectBinder;
struct TechnologyList;

class PileBox : public QGroupBox {
    Q_OBJECT
public:
    PileBox(ProjectBinder* binder, QWidget* parent);

    // Shows the project's pile: the type, the technology list of that type with the stored
    // technology chosen (as opening a file does), the standard section.
    void showPile();
    // The controls as at start-up, before any pile type (the new-project reset and every
    // opened file start from here): technology list and diameter shown, no user-pile button.
    void resetToStart();

    // Captions of the expanded-base dialog's two sizes for the current pile type.
    const QString& shaftCaption() const { return shaftCaption_; }
    const QString& baseCaption() const { return baseCaption_; }

    // The picture of "Poszerzona podstawa": a shaft with a widened base when `on`.
    void showExpandedBasePicture(bool on);
    bool expandedBasePictureOn() const { return pictureOn_; }

    QPushButton* expandedBaseButton() const { return expandedBase_; }
    // The caption of the diameter field as it stands, which the printed report repeats.
    QString diameterCaption() const;
    QPushButton* userPileButton() const { return userPile_; }

signals:
    void edited();

private:
    void typeChosen(int index);
    void technologyChosen(int index);
    void sectionChosen(int sizeCm);
    void applyList(const TechnologyList& list);

    ProjectBinder* binder_;
    QComboBox* type_;
    QComboBox* technology_;
    QLabel* technologyCaption_;
    QLabel* diameterCaption_;
    QWidget* diameterField_;
    QLabel* diameterUnit_;
    QPushButton* expandedBase_;
    QPushButton* userPile_;
    std::vector<QRadioButton*> sections_;
    std::vector<int> technologies_;  // codes in list order
    int listedType_ = 0;
    bool pictureOn_ = false;  // the type the technology list was filled for
    QString shaftCaption_ = QStringLiteral("Średnica trzonu pala");
    QString baseCaption_ = QStringLiteral("Średnica podstawy pala");
};

}  // namespace tervana
