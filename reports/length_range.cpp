#include "reports/length_range.h"

#include <cmath>

#include "engine/numbers.h"

namespace tervana {

namespace {

std::vector<const OutputRow*> listedRows(const CalculationResult& result) {
    std::vector<const OutputRow*> rows;
    for (const OutputRow& row : result.output)
        if (row.visible)
            rows.push_back(&row);
    return rows;
}

int wholeMetres(const OptD& lc) {
    return static_cast<int>(std::nearbyint(lc.value_or(0.0)));
}

// Depth of the base of a pile of total length x [m ppt]: x + head depth − length in the cap.
double targetBaseLevel(const CalculationContext& ctx, int x) {
    return round2(static_cast<long double>(x) + ctx.head_depth - ctx.cap_length);
}

}  // namespace

LengthRange ListedLengthRange(const CalculationResult& result) {
    const auto rows = listedRows(result);
    if (rows.empty())
        return {0, 0};
    return {wholeMetres(rows.front()->Lc), wholeMetres(rows.back()->Lc)};
}

std::vector<std::string> ValidateLengthRange(const CalculationResult& result,
                                             const LengthRange& range) {
    const LengthRange listed = ListedLengthRange(result);
    std::vector<std::string> messages;
    auto refuse = [&](bool failed) {
        if (failed)
            messages.emplace_back(kBadLengthRangeMessage);
    };
    refuse(!range.from);
    refuse(range.from && *range.from < *listed.from);
    refuse(!range.to);
    refuse(range.to && *range.to > *listed.to);
    refuse(range.from && range.to && *range.to < *range.from);
    return messages;
}

std::vector<const OutputRow*> RangeWalk(const CalculationResult& result, int from, int to) {
    const double first = targetBaseLevel(result.context, from);
    const double last = targetBaseLevel(result.context, to);
    std::vector<const OutputRow*> walk;
    for (const OutputRow* row : listedRows(result)) {
        const double z = row->Z.value_or(0.0);
        if (z < first - kLevelTolerance)
            continue;
        if (round2(z) > last + kLevelTolerance)
            break;
        walk.push_back(row);
    }
    return walk;
}

const OutputRow* NearestListedRow(const CalculationResult& result, int x) {
    const double target = targetBaseLevel(result.context, x);
    const OutputRow* best = nullptr;
    for (const OutputRow* row : listedRows(result))
        if (!best || std::fabs(row->Z.value_or(0.0) - target) <
                         std::fabs(best->Z.value_or(0.0) - target) - kLevelTolerance)
            best = row;
    return best;
}

}  // namespace tervana
