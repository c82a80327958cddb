// The page "Dane" of the main window: title and ground level, the soil-layer grid with its
// three layer commands, fresh fill, negative friction, groundwater, the pile group with its
// support option, and the pile box.
#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QCheckBox;

namespace tervana {

class InputGridView;
class InputTableModel;
class PileBox;
class ProjectBinder;

class PageDane : public QWidget {
    Q_OBJECT
public:
    PageDane(ProjectBinder* binder, InputTableModel* layers, QWidget* parent);

    InputGridView* grid() const { return grid_; }
    PileBox* pileBox() const { return pileBox_; }
    QPushButton* newLayerButton() const { return newLayer_; }
    QPushButton* deleteLayerButton() const { return deleteLayer_; }
    QPushButton* insertLayerButton() const { return insertLayer_; }

    // Captions, units and fields of the group geometry: enabled for "Grupa pali" only.
    void setGroupItemsEnabled(bool enabled);

private:
    QWidget* buildSoilBox(ProjectBinder* binder, InputTableModel* layers);
    QWidget* buildSituationColumn(ProjectBinder* binder);
    QWidget* buildGroupColumn(ProjectBinder* binder);

    InputGridView* grid_ = nullptr;
    PileBox* pileBox_ = nullptr;
    QPushButton* newLayer_ = nullptr;
    QPushButton* deleteLayer_ = nullptr;
    QPushButton* insertLayer_ = nullptr;
    std::vector<QWidget*> groupItems_;
};

}  // namespace tervana
