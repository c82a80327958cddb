/*
 * Finds and checks the range of total pile lengths a report covers, working only on the visible
 * Output rows in their stored order. `ListedLengthRange` gives the bounds the dialog starts from;
 * `ValidateLengthRange` tests a user's range against those bounds. `RangeWalk` and
 * `NearestListedRow` turn a whole length into a target base level and pick rows by their Z. The
 * returned pointers point into `result.output`, so they stay valid only while that result lives
 * unchanged.
 */
#include "reports/length_range.h"

#include <cmath>

#include "engine/numbers.h"

namespace tervana {

namespace {

// Keeps the rows in stored order. The first and last rows here are what `ListedLengthRange`
// reports, and the loop in `RangeWalk` relies on this order.
std::vector<const OutputRow*> listedRows(const CalculationResult& result) {
    std::vector<const OutputRow*> rows;
    for (const OutputRow& row : result.output)
        if (row.visible)
            rows.push_back(&row);
    return rows;
}

int wholeMetres(const OptD& lc) {
    return static_cast<int>(Dec(lc).Round(0).ToInt64());
}

// Depth of the base of a pile of total length x [m ppt]: x + head depth − length in the cap.
Decimal targetBaseLevel(const CalculationContext& ctx, int x) {
    // Example: x = 12 m, head depth 1.5 and cap length 0.1 give 13.40.
    return (Decimal(x) + Dec(ctx.head_depth) - Dec(ctx.cap_length)).Round(2);
}

}  // namespace

LengthRange ListedLengthRange(const CalculationResult& result) {
    const auto rows = listedRows(result);
    if (rows.empty())
        return {0, 0};
    // The result always holds two values, so `ValidateLengthRange` can dereference `listed.from`
    // and `listed.to`.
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
    // Each test adds its own copy of the message. An empty "od" and an empty "do" give two
    // messages. Listed 6–20 with a range of 5–25 also gives two; 10–8 gives one.
    refuse(!range.from);
    refuse(range.from && *range.from < *listed.from);
    refuse(!range.to);
    refuse(range.to && *range.to > *listed.to);
    refuse(range.from && range.to && *range.to < *range.from);
    return messages;
}

std::vector<const OutputRow*> RangeWalk(const CalculationResult& result, int from, int to) {
    const Decimal first = targetBaseLevel(result.context, from);
    const Decimal last = targetBaseLevel(result.context, to);
    std::vector<const OutputRow*> walk;
    for (const OutputRow* row : listedRows(result)) {
        const Decimal z = Dec(row->Z);
        if (z < first)
            continue;
        // The lower bound is tested on the unrounded Z and the upper bound on the rounded Z. With
        // a last target of 13.40, a row at 13.404 is still kept. The break ends the walk at the
        // first row past `last`, which is correct only when Z increases down the list.
        if (z.Round(2) > last)
            break;
        walk.push_back(row);
    }
    return walk;
}

const OutputRow* NearestListedRow(const CalculationResult& result, int x) {
    const Decimal target = targetBaseLevel(result.context, x);
    const OutputRow* best = nullptr;
    // This is read only once `best` is set, so its default value is never compared.
    Decimal bestDistance;
    for (const OutputRow* row : listedRows(result)) {
        const Decimal distance = (Dec(row->Z) - target).Abs();
        if (!best || distance < bestDistance) {  // the shallower of two equally near rows
            best = row;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace tervana
