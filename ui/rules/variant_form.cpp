/*
 * Turns the raw entries of the pile-variant form into a VariantForm: the chosen kinds, sizes and
 * base options, the enlarged-base ratio and the required capacities, with a Polish error text when
 * an entry is wrong. The checks for kinds, sizes, base choice and ratio run in that order and each
 * returns at its first failure, leaving the later fields at their defaults. The capacity checks
 * set the error but still fill in the value read.
 */
#include "ui/rules/variant_form.h"

#include <stdexcept>

#include "engine/numbers.h"

namespace tervana {

namespace {

// A number typed with either decimal separator.
std::optional<double> TypedNumber(const std::string& text) {
    try {
        // The separator follows the text: "2,5" is read with a comma, "2.5" with a point.
        return FieldToNumber(text, text.find(',') != std::string::npos ? ',' : '.');
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

std::optional<double> RequiredValue(bool ticked, const std::string& text, const char* symbol,
                                    std::string& error) {
    if (!ticked)
        return std::nullopt;
    const std::optional<double> v = TypedNumber(text);
    // A negative or unreadable value sets the error, yet the value read, or none, is still
    // returned.
    if (!v || *v < 0)
        error = std::string("Błędna wymagana nośność ") + symbol + ": „" + text + "”.";
    return v;
}

}  // namespace

VariantForm ReadVariantForm(const VariantEntries& e) {
    VariantForm f;
    f.choice.kinds = e.kinds;
    f.choice.plainBase = e.plainBase;
    f.choice.expandedBase = e.expandedBase;
    if (e.kinds.empty()) {
        f.error = "Zaznacz co najmniej jeden rodzaj pala i technologię wykonania.";
        return f;
    }
    try {
        f.choice.sizes = ParseSizeList(e.sizes, ';');
    } catch (const std::invalid_argument& x) {
        f.error = x.what();
        return f;
    }
    if (!e.plainBase && !e.expandedBase) {
        f.error = "Zaznacz pal bez poszerzonej podstawy, z poszerzoną podstawą albo oba.";
        return f;
    }
    // The negated comparison also refuses a ratio that compares false, and the ratio stored is the
    // same rounded value that was checked.
    if (e.expandedBase) {
        const std::optional<double> ratio = TypedNumber(e.baseRatio);
        // NOTE: checked as it is used, to 2 decimals: 1,001 passed and gave a base no wider
        // than the shaft, which every variant's calculation then refused.
        if (!ratio || !(RoundedBaseRatio(*ratio) > 1_d)) {
            f.error = "Błędny stosunek Db/D poszerzonej podstawy: „" + e.baseRatio +
                      "” (liczba większa od 1).";
            return f;
        }
        f.choice.baseRatio = RoundedBaseRatio(*ratio);
    }
    f.requirement.nt = RequiredValue(e.nt, e.ntText, "na wciskanie", f.error);
    // Both capacities write the same error, so a wrong tension value replaces the message of a
    // wrong compression value.
    f.requirement.nw = RequiredValue(e.nw, e.nwText, "na wyciąganie", f.error);
    return f;
}

}  // namespace tervana
