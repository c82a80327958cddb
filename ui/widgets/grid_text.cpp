#include "ui/widgets/grid_text.h"

#include <charconv>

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
    // std::to_chars, unlike printf, ignores the C library's locale, which QApplication sets
    // from the system: a Polish system would otherwise put its comma in here.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, *v, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, static_cast<qsizetype>(written.ptr - buf));
    s.replace(QLatin1Char('.'), QLatin1Char(separator));
    return s;
}

}  // namespace tervana
