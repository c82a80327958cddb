// The print preview: the report as "Zapisz do PDF" writes it, shown page by page, each page
// in its own size and orientation. Qt's own preview lays every page out in the orientation
// of the printer's last page, so the portrait text part came out landscape and cut.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDialog>
#include <QSizeF>

class QPdfDocument;
class QPdfView;

namespace tervana {

class PrintPreviewWindow : public QDialog {
    Q_OBJECT
public:
    // `pdf`: the bytes of the report's PDF document.
    PrintPreviewWindow(const QByteArray& pdf, QWidget* parent = nullptr);
    ~PrintPreviewWindow() override;

    int pageCount() const;
    // The size of a page as the preview shows it [pt], width before height.
    QSizeF pageSize(int page) const;
    QPdfView* view() const { return view_; }

signals:
    // "Drukuj wyniki" in the preview: the print window prints.
    void printWanted();

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
};

}  // namespace tervana
