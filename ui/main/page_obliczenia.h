// The page "Obliczenia" of the main window: the caption line and the normative grid with
// the restore button, the interpolation level, the calculation range with the required
// capacities, the normative-analysis option and the button "Wykonaj obliczenia nośności".
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tervana {

class InputGridView;
class NormativeTableModel;
class ProjectBinder;

class PageObliczenia : public QWidget {
    Q_OBJECT
public:
    PageObliczenia(ProjectBinder* binder, NormativeTableModel* model, QWidget* parent);

    InputGridView* grid() const { return grid_; }
    QLabel* captionLine() const { return caption_; }
    QPushButton* restoreButton() const { return restore_; }
    QPushButton* calculateButton() const { return calculate_; }
    // "Dobór pala ...": the window of pile variants for the project.
    QPushButton* variantsButton() const { return variants_; }
    // "Wymagana nośność …" of compression and tension: their captions follow the group choice.
    QCheckBox* requiredNt() const { return requiredNt_; }
    QCheckBox* requiredNw() const { return requiredNw_; }

    // The caption line's text and whether the grid with its caption panels shows.
    void showCompleteness(const QString& caption, bool gridVisible);

private:
    QWidget* buildInterpolationBox(ProjectBinder* binder);
    QWidget* buildScopeBox(ProjectBinder* binder);

    InputGridView* grid_ = nullptr;
    QLabel* caption_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* variants_ = nullptr;
    QCheckBox* requiredNt_ = nullptr;
    QCheckBox* requiredNw_ = nullptr;
};

}  // namespace tervana
