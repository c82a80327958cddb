// The line that stands over results whose inputs were changed after the run: white on red,
// "Wyniki nie odpowiadają danym…", hidden while the results are current.
#pragma once

class QLabel;
class QWidget;

namespace tervana {

QLabel* NewOutOfDateLine(QWidget* parent);

}  // namespace tervana
