/*
 * Turns optional numbers into grid cell texts through the engine's formatters; an empty optional
 * gives an empty string, so a blank cell stays blank.
 */
#include "ui/widgets/grid_text.h"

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
    return QString::fromStdString(GeneralNumber(*v, separator));
}

}  // namespace tervana
