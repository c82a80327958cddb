// The page "Wyniki" of the main window: the results grid over the listed pile lengths with
// its caption panels and row colours, the capacity formulas, the normative-analysis box with
// the verdict line, the group/substitute-foundation comparison box and the result commands.
// It shows what a calculation left in the Output table; it computes nothing.
#pragma once

#include <QTableView>
#include <QWidget>
#include <vector>

#include "engine/calc_tables.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tervana {

class OutputTableModel;

// The results grid: read-only, whole rows; one wheel step moves exactly one row.
class ResultsGridView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

signals:
    // The current row was moved by the wheel (also when it could not move further).
    void wheelMoved();

protected:
    void wheelEvent(QWheelEvent* e) override;
};

class ResultsPanel : public QWidget {
    Q_OBJECT
public:
    ResultsPanel(char separator, QWidget* parent);

    // Shows a calculation: the listed rows, the group items for a group, the analysis box
    // when the analysis ran; the last row becomes current and the grid gets the focus.
    void showResults(std::vector<OutputRow> rows, int precision, bool group, bool analysis);
    // Only the empty frames, as before the first calculation.
    void clearResults();
    // Decimals of the capacities, applied at once (the settings dialog).
    void setPrecision(int precision);
    // The group columns of the grid and their caption panels (follows "Pal pojedynczy" /
    // "Grupa pali" at once, as the option is clicked).
    void setGroupColumnsVisible(bool visible);

    ResultsGridView* grid() const { return grid_; }
    OutputTableModel* model() const { return model_; }
    QLabel* verdictLine() const { return verdict_; }
    QLabel* groupLine() const { return uwaga3_; }
    // The current Output row, nullptr when none.
    const OutputRow* currentRow() const;

signals:
    void currentRowChanged();

private:
    void refreshCurrentRow();
    QWidget* buildTableBox();
    QWidget* buildAnalysisBox();
    QWidget* buildComparisonBox();
    QWidget* buildCommandBox();

    char separator_;
    OutputTableModel* model_ = nullptr;
    ResultsGridView* grid_ = nullptr;
    QLabel* formulaNt_ = nullptr;
    QLabel* formulaNw_ = nullptr;
    QLabel* formulaNtgr_ = nullptr;
    QLabel* formulaNwgr_ = nullptr;
    QGroupBox* analysisBox_ = nullptr;
    QGroupBox* comparisonBox_ = nullptr;
    QGroupBox* commandBox_ = nullptr;
    QLabel* verdict_ = nullptr;
    std::vector<QWidget*> analysisItems_;  // the two headings and the texts Uwaga, Uwaga2
    QLabel* uwaga_ = nullptr;
    QLabel* uwaga2_ = nullptr;
    QLabel* uwaga3_ = nullptr;
    bool group_ = false;
};

}  // namespace tervana
