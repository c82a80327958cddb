// The firm's page "Molvik" on the right of the main window: a white page with the firm's
// name, two green bars and the eleven web-link panels, which light up under the mouse.
#pragma once

#include <QWidget>

namespace tervana {

class FirmPage : public QWidget {
    Q_OBJECT
public:
    explicit FirmPage(QWidget* parent);
};

// The text a link panel shows: its label behind five blanks, or under the mouse "  ›  " and
// the label.
QString LinkPanelText(const QString& label, bool hovered);

}  // namespace tervana
