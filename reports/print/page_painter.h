// The laid-out pages (reports/pages/page_items.h) painted with QPainter on any paged device (a
// printer, a PDF file): centimetres scaled to the device's printable page, each page turned the
// way its sheet is.
#pragma once

#include <QString>
#include <vector>

#include "reports/pages/page_items.h"

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

namespace tervana {

// The device refused a page or the painting: the job cannot go on.
struct PrinterFailure {};

// Sets A4 in the orientation on the device (before its painter begins, or before a new page).
void UseA4(QPagedPaintDevice& device, PageOrientation orientation);

// One page on the whole of the device's page, which is turned the page's way.
void PaintPage(QPainter& painter, QPaintDevice& device, const PrintedPage& page);

// Paints the pages on the device whose painter has begun on the first of them (its sheet
// already turned); starts the further pages. Throws PrinterFailure when the device refuses one.
void PaintPages(QPainter& painter, QPagedPaintDevice& device,
                const std::vector<PrintedPage>& pages);

// The pages as one document on the device: begins and ends its painter; false when it failed.
bool PaintDocument(QPagedPaintDevice& device, const std::vector<PrintedPage>& pages);

// Today's date as the feet of the pages print it: "14.12.2026".
std::string TodaysDate();

}  // namespace tervana
