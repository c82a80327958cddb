#include "ui/grid_text.h"

#include <cstdio>

#include "engine/numbers.h"

namespace tervana {

QString FixedText(const std::optional<double>& v, int decimals, char separator) {
    if (!v)
        return {};
    return QString::fromStdString(FormatNumber(decimals, *v, separator));
}

QString GeneralText(const std::optional<double>& v, char separator) {
    if (!v)
        return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", *v);
    QString s = QString::fromLatin1(buf);
    s.replace(QLatin1Char('.'), QLatin1Char(separator));
    return s;
}

}  // namespace tervana
