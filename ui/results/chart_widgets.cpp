/*
 * Provides the picture widgets of the results pages. PictureCanvas scales a fixed-size picture
 * into its widget, keeping its shape, and turns a mouse press back into picture coordinates.
 * CrossSectionWidget and CapacityChartWidget each own one canvas and give it a painter lambda that
 * draws their optional shown_ input, or nothing when it is empty. The chart widget also keeps a
 * current-row index that drives both the marker and the readout labels. A press on its canvas
 * becomes a lengthPicked signal, and the widget's owner is expected to call setCurrentRow in
 * response.
 */
#include "ui/results/chart_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "graphics/painting.h"
#include "graphics/picture_scale.h"
#include "graphics/pictures.h"
#include "ui/widgets/grid_text.h"

namespace tervana {

namespace {

// A field that GetField does not hold as a double yields nullopt, which FixedText then receives as
// an empty value.
std::optional<double> NumberField(const OutputRow& row, const char* name) {
    const FieldValue v = GetField(row, name);
    if (const double* d = std::get_if<double>(&v))
        return *d;
    return std::nullopt;
}

// buildReadouts and showReadouts both walk these arrays in order, so force i is written to
// values_[i + 1], after Lc at index 0.
const char* const kCompressionForces[] = {"Np", "Ns", "Tn", "Nt"};
const char* const kTensionForces[] = {"Nw"};

}  // namespace

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void PictureCanvas::setPainter(std::function<void(QPainter&)> paint) {
    paint_ = std::move(paint);
    update();
}

void PictureCanvas::setPressHandler(std::function<void(int)> pressed) {
    pressed_ = std::move(pressed);
}

// The smaller ratio keeps the picture's shape. For example, a widget twice the picture's width and
// equal in height gets min(2, 1) = 1, and a widget half as wide gets 0.5. A widget of zero width
// gives 0.
double PictureCanvas::pictureScale() const {
    return std::min(width() / static_cast<double>(kPictureWidth),
                    height() / static_cast<double>(kPictureHeight));
}

QSize PictureCanvas::sizeHint() const {
    return QSize(kPictureWidth, kPictureHeight);
}

QSize PictureCanvas::minimumSizeHint() const {
    return QSize(kPictureWidth / 2, kPictureHeight / 2);
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double s = pictureScale();
    // Scaling comes before the clip, so the clip rectangle and every drawing call are in picture
    // pixels. The widget area beyond the picture stays in the white background fill.
    painter.scale(s, s);
    painter.setClipRect(QRect(0, 0, kPictureWidth, kPictureHeight));
    ClearPicture(painter);
    if (paint_)
        paint_(painter);
}

void PictureCanvas::mousePressEvent(QMouseEvent* e) {
    // NOTE: any button and any x select: only the depth of the press matters.
    if (pressed_ && pictureScale() > 0)
        pressed_(static_cast<int>(std::lround(e->position().y() / pictureScale())));
    // The event is still passed to the base class, so the press is not swallowed.
    QWidget::mousePressEvent(e);
}

CrossSectionWidget::CrossSectionWidget(char separator, QWidget* parent)
    : QGroupBox(QStringLiteral(" Przekrój geotechniczny "), parent), separator_(separator) {
    canvas_ = new PictureCanvas(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // The picture takes the room the window gives it (scaled with its shape kept).
    layout->addWidget(canvas_, 1);
    // The lambda reads shown_ on each paint, so redraw and clear only need to call update.
    canvas_->setPainter([this](QPainter& painter) {
        if (shown_)
            PaintCrossSection(painter, *shown_);
    });
}

void CrossSectionWidget::redraw(const Project& project) {
    CrossSectionInput input = CrossSectionOf(project, separator_);
    // Only trailing layers are removed. A layer whose h is not greater than zero (NaN included)
    // stays when a later layer exists.
    while (!input.layers.empty() && !(input.layers.back().h > 0))
        input.layers.pop_back();
    // If the layout fails, the picture is cleared rather than left showing the previous layers.
    if (!LayOutCrossSection(input)) {
        clear();
        return;
    }
    shown_ = std::move(input);
    canvas_->update();
}

void CrossSectionWidget::clear() {
    shown_.reset();
    canvas_->update();
}

CapacityChartWidget::CapacityChartWidget(ChartKind kind, char separator, QWidget* parent)
    : QGroupBox(kind == ChartKind::Compression
                    ? QStringLiteral(" Przyrost nośności na wciskanie ")
                    : QStringLiteral(" Przyrost nośności na wyciąganie "),
                parent),
      kind_(kind),
      separator_(separator) {
    canvas_ = new PictureCanvas(this);
    canvas_->setCursor(Qt::CrossCursor);
    canvas_->setPainter([this](QPainter& painter) { paint(painter); });
    canvas_->setPressHandler([this](int y) { pressed(y); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(canvas_, 1);
    layout->addWidget(buildReadouts());
    // The readouts stay hidden until showCalculation, so a fresh widget shows only the white
    // picture.
    readouts_->hide();
}

// Three readouts a line, in the order Lc, Np, Ns / Tn, Nt, Ntgr (or Lc, Nw, Nwgr), each a
// caption, its value and for Lc the unit, so that they fit under the picture.
QWidget* CapacityChartWidget::buildReadouts() {
    readouts_ = new QWidget(this);
    auto* grid = new QGridLayout(readouts_);
    grid->setContentsMargins(8, 0, 4, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(1);
    int cell = 0;
    auto add = [&](const QString& caption, const QString& unit) {
        auto* item = new QWidget(readouts_);
        auto* row = new QHBoxLayout(item);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(3);
        auto* v = new QLabel(item);
        row->addWidget(new QLabel(caption, item));
        row->addWidget(v);
        if (!unit.isEmpty())
            row->addWidget(new QLabel(unit, item));
        row->addStretch(1);
        grid->addWidget(item, cell / 3, cell % 3);
        ++cell;
        values_.push_back(v);
        return item;
    };
    add(QStringLiteral("Lc="), QStringLiteral("m"));
    const bool compression = kind_ == ChartKind::Compression;
    if (compression)
        for (const char* f : kCompressionForces)
            add(QString::fromLatin1(f) + QLatin1Char('='), {});
    else
        for (const char* f : kTensionForces)
            add(QString::fromLatin1(f) + QLatin1Char('='), {});
    // The group readout is kept so that showCalculation can hide it when the calculation has no
    // pile group.
    group_ = add(compression ? QStringLiteral("Ntgr=") : QStringLiteral("Nwgr="), {});
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    return readouts_;
}

std::vector<QLabel*> CapacityChartWidget::readoutValues() const {
    return values_;
}

void CapacityChartWidget::showCalculation(const Project& project, const CalculationResult& result,
                                          int precision) {
    precision_ = precision;
    shown_ = ChartInputOf(project, result, separator_, precision);
    group_->setVisible(shown_->group);
    readouts_->show();
    // With no listed rows this passes -1, which leaves no current row and hides the marker.
    setCurrentRow(static_cast<int>(shown_->rows.size()) - 1);
}

void CapacityChartWidget::clear() {
    shown_.reset();
    current_ = -1;
    readouts_->hide();
    canvas_->update();
}

void CapacityChartWidget::setPrecision(int precision) {
    // Only the label text is redone; shown_ keeps the precision it was built with, so the chart
    // itself does not change.
    precision_ = precision;
    showReadouts();
}

void CapacityChartWidget::setCurrentRow(int row) {
    const int count = shown_ ? static_cast<int>(shown_->rows.size()) : 0;
    // Any row out of range, including any row before a calculation is shown, becomes -1.
    current_ = row >= 0 && row < count ? row : -1;
    showReadouts();
    canvas_->update();
}

void CapacityChartWidget::showReadouts() {
    const OutputRow* row =
        shown_ && current_ >= 0 ? &shown_->rows[static_cast<std::size_t>(current_)] : nullptr;
    const bool compression = kind_ == ChartKind::Compression;
    std::vector<const char*> forces;
    if (compression)
        forces.assign(std::begin(kCompressionForces), std::end(kCompressionForces));
    else
        forces.assign(std::begin(kTensionForces), std::end(kTensionForces));
    // The group force goes last, matching the last label built by buildReadouts. It is filled in
    // even when that label is hidden.
    forces.push_back(compression ? "Ntgr" : "Nwgr");
    // With no current row, every label is blanked.
    values_[0]->setText(row ? GeneralText(row->Lc, separator_) : QString());
    for (std::size_t i = 0; i < forces.size(); ++i)
        values_[i + 1]->setText(
            row ? FixedText(NumberField(*row, forces[i]), precision_, separator_) : QString());
}

void CapacityChartWidget::paint(QPainter& painter) const {
    if (!shown_)
        return;
    PaintChart(painter, kind_, *shown_);
    if (current_ >= 0)
        PaintChartMarker(painter, kind_, *shown_, shown_->rows[static_cast<std::size_t>(current_)]);
}

void CapacityChartWidget::pressed(int pictureY) {
    if (!shown_)
        return;
    // The depth scale comes from the profile's bottom and kDepthTop. PickOutputRow returns nothing
    // for a depth that matches no row, and then no signal is sent.
    const double scale = DepthScale(ProfileBottom(shown_->profile), kDepthTop);
    if (const std::optional<int> row = PickOutputRow(pictureY, scale, shown_->rows))
        emit lengthPicked(*row);
}

}  // namespace tervana
