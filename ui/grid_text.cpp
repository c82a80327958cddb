#include "ui/grid_text.h"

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
    // The shortest form of 15 significant digits, always with a point (printf would follow
    // the C library's locale).
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, *v, std::chars_format::general, 15).ptr;
    QString s = QString::fromLatin1(buf, static_cast<int>(end - buf));
    s.replace(QLatin1Char('.'), QLatin1Char(separator));
    return s;
}

}  // namespace tervana
