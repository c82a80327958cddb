// The program's icon, drawn rather than shipped: a precast pile driven into the ground, in
// the firm's colours. The desktop entry and the project file type show it.
#pragma once

#include <QImage>

namespace tervana {

QImage ProgramIcon(int size);

}  // namespace tervana
