// The pictures of the right-hand pages: the geotechnical cross-section of "Podłoże gruntowe",
// redrawn from the project after every change of the soil layers, and the capacity-growth
// charts of "Pal wciskany" and "Pal wyciągany", drawn from a calculation, with the marker and
// readouts of the current pile length and the mouse press that picks a length.
#pragma once

#include <QGroupBox>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"
#include "graphics/chart_layout.h"
#include "graphics/cross_section_layout.h"

class QLabel;

namespace tervana {

// A picture of 420 × 540 pixels on white, scaled to fill the widget with its shape kept (down
// in a small window, up in a large one); a mouse press reports the y it hit in picture pixels.
class PictureCanvas : public QWidget {
public:
    explicit PictureCanvas(QWidget* parent = nullptr);

    void setPainter(std::function<void(QPainter&)> paint);
    void setPressHandler(std::function<void(int pictureY)> pressed);
    // Picture pixels per widget pixel is 1 / scale.
    double pictureScale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::function<void(QPainter&)> paint_;
    std::function<void(int)> pressed_;
};

// Box " Przekrój geotechniczny ": the soil bands with their depths, numbers, soils and ID/IL.
class CrossSectionWidget : public QGroupBox {
    Q_OBJECT
public:
    CrossSectionWidget(char separator, QWidget* parent = nullptr);

    PictureCanvas* canvas() const { return canvas_; }
    // The layers now shown; nothing while the picture is white.
    const std::optional<CrossSectionInput>& shown() const { return shown_; }

public slots:
    // Redraws from the project's layers. Layers at the end without a positive bottom (being
    // typed) wait until they have one; with no such layer left the picture is white: it never
    // shows a layer that is gone.
    void redraw(const Project& project);
    // White, as after the new-project reset.
    void clear();

private:
    char separator_;
    PictureCanvas* canvas_ = nullptr;
    std::optional<CrossSectionInput> shown_;
};

// Box " Przyrost nośności na wciskanie " (compression) or " Przyrost nośności na wyciąganie "
// (tension): the chart over the profile without labels, the marker of the current length and
// under the picture its readouts ("Lc=", "Np=", "Ns=", "Tn=", "Nt=", for a group "Ntgr=";
// or "Lc=", "Nw=", for a group "Nwgr=").
class CapacityChartWidget : public QGroupBox {
    Q_OBJECT
public:
    CapacityChartWidget(ChartKind kind, char separator, QWidget* parent = nullptr);

    // Draws the calculation: the layers and water level of `project` as they are now (later
    // edits do not touch the chart), the Graph table and the listed Output rows of `result`;
    // shows the readouts; the last listed row becomes current.
    void showCalculation(const Project& project, const CalculationResult& result, int precision);
    // White picture, no marker, readouts hidden (the new-project reset).
    void clear();
    // Decimals of the readouts' forces (the settings dialog); the picture keeps the decimals
    // of its calculation.
    void setPrecision(int precision);

    ChartKind kind() const { return kind_; }
    PictureCanvas* canvas() const { return canvas_; }
    const std::optional<ChartInput>& shown() const { return shown_; }
    int currentRow() const { return current_; }
    // The readout value labels in order (Lc, then the forces), for the window tests.
    std::vector<QLabel*> readoutValues() const;

public slots:
    // The marker and readouts follow the listed Output row `row` (-1: none, marker hidden).
    void setCurrentRow(int row);

signals:
    // A mouse press chose the listed row `row` by the depth it hit; the owner makes it current
    // everywhere (and so calls setCurrentRow here).
    void lengthPicked(int row);

private:
    void paint(QPainter& painter) const;
    void pressed(int pictureY);
    void showReadouts();
    QWidget* buildReadouts();

    ChartKind kind_;
    char separator_;
    int precision_ = 2;
    PictureCanvas* canvas_ = nullptr;
    std::optional<ChartInput> shown_;
    int current_ = -1;
    QWidget* readouts_ = nullptr;
    std::vector<QLabel*> values_;  // Lc and the forces
    QWidget* group_ = nullptr;     // the readout of Ntgr or Nwgr
};

}  // namespace tervana
