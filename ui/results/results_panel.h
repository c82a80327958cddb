// The page "Wyniki" of the main window: the results grid over the listed pile lengths with
// its caption panels and row colours, the capacity formulas, the normative-analysis box with
// the verdict line, the group/substitute-foundation comparison box and the result commands.
// It shows what a calculation left in the Output table; it computes nothing. Its current row
// is the one current length that the charts and the result windows share.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/calculation_value.h"
#include "ui/widgets/grid_view.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace tervana {

class CurrentLength;
class Ec7ResultsBox;
class OutputTableModel;
class ResultCommands;

// The results grid: read-only, whole rows. Its current row stays in view when the grid is
// shown or resized, since the rows of a calculation arrive while the page is still hidden and
// its height settles only once the wrapped verdict texts are laid out.
class ResultsGridView : public GridView {
public:
    using GridView::GridView;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void showCurrentRow();
};

// The largest part of the page the boxes under the results table take.
inline constexpr double kDetailsShare = 0.35;

class ResultsPanel : public QWidget {
    Q_OBJECT
public:
    // `commands` is the box " Wyniki "; the panel lays it out under the other boxes and
    // shares its current length (keys, clicks and the wheel of the grid move it).
    ResultsPanel(char separator, ResultCommands* commands, QWidget* parent);

    // Shows a calculation: the listed rows, the group items for a group, the analysis box
    // when the analysis ran; the grid gets the focus. The current row is the shared length's
    // (the result commands make the last row current once they have the calculation).
    void showResults(std::vector<OutputRow> rows, int precision, bool group, bool analysis);
    // The answer of the range of a required capacity (the shortest correct length that
    // reaches it), shown under the verdict; nullopt hides it. Call before showResults, which
    // sizes the box for it.
    void showRequiredCapacityAnswer(const std::optional<std::string>& answer);
    QLabel* requiredCapacityAnswer() const { return requiredAnswer_; }
    // The box of the verification to PN-EN 1997-1 of the calculation (hidden without one).
    void showEc7(const Calculation& calculation);
    Ec7ResultsBox* ec7Box() const { return ec7Box_; }
    // Only the empty frames, as before the first calculation.
    void clearResults();
    // Decimals of the capacities, applied at once (the settings dialog).
    void setPrecision(int precision);
    // The group columns of the grid and their caption panels (follows "Pal pojedynczy" /
    // "Grupa pali" at once, as the option is clicked).
    void setGroupColumnsVisible(bool visible);

    QTableView* grid() const { return grid_; }
    OutputTableModel* model() const { return model_; }
    QLabel* verdictLine() const { return verdict_; }
    // The out-of-date line over the results: shown while the inputs changed after the run.
    void setOutOfDate(bool outOfDate);
    QLabel* outOfDateLine() const { return outOfDate_; }
    QLabel* groupLine() const { return uwaga3_; }
    QLabel* negativeNote() const { return negative_; }
    // The current Output row, nullptr when none.
    const OutputRow* currentRow() const;

protected:
    // The boxes' fixed heights are taken again at the panel's new width: they were taken at
    // whatever width the panel had at the calculation, perhaps before it was first shown.
    void resizeEvent(QResizeEvent* e) override;

private:
    // The panel's part of the row refresh: the verdict line, Uwaga, Uwaga2, Uwaga3 and the
    // notes of the current length.
    void refreshCurrentRow();
    // The verdict and the notes of a row in the analysis and comparison boxes.
    void showRowTexts(const OutputRow& row);
    // The analysis and comparison boxes as tall as the longest texts of the calculation's
    // rows need.
    void fixAnalysisHeight();
    QWidget* buildTableBox();
    // The scrolling area of the boxes under the table.
    QWidget* buildDetails();
    void fitDetailsHeight();
    QWidget* buildAnalysisBox();
    QWidget* buildComparisonBox();
    QWidget* buildCommandBox();

    char separator_;
    ResultCommands* commands_;
    CurrentLength* current_;
    OutputTableModel* model_ = nullptr;
    ResultsGridView* grid_ = nullptr;
    QLabel* formulaNt_ = nullptr;
    QLabel* formulaNw_ = nullptr;
    QLabel* formulaNtgr_ = nullptr;
    QLabel* formulaNwgr_ = nullptr;
    QGroupBox* analysisBox_ = nullptr;
    QGroupBox* comparisonBox_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* outOfDate_ = nullptr;
    std::vector<QWidget*> analysisItems_;  // the two headings and the texts Uwaga, Uwaga2
    QLabel* uwaga_ = nullptr;
    QLabel* uwaga2_ = nullptr;
    QLabel* unexplored_ = nullptr;  // the note of NierozpoznaneDo
    QLabel* requiredAnswer_ = nullptr;  // the answer of a required capacity
    QLabel* negative_ = nullptr;    // the note of a negative Nt or Ntgr
    QLabel* uwaga3_ = nullptr;
    Ec7ResultsBox* ec7Box_ = nullptr;
    QScrollArea* details_ = nullptr;
    bool group_ = false;
};

}  // namespace tervana
