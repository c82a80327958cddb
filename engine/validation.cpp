// The input validation made before every calculation: the checks in their fixed order, each
// refused item one message.
#include "engine/validation.h"

#include <limits>

#include "engine/normative.h"
#include "engine/validation_checks.h"
#include "engine/written_values.h"

namespace tervana {

namespace validation {

std::optional<long long> WholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative || (!text.empty() && text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    constexpr long long kLimit = std::numeric_limits<long long>::max();
    long long n = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        const int digit = ch - '0';
        n = n > (kLimit - digit) / 10 ? kLimit : n * 10 + digit;
    }
    return negative ? -n : n;
}

namespace {

// A count's text as a number; a count too large for the field's integer stays comparable
// (and is then refused) instead of stopping the validation with a conversion error.
long long Count(const std::string& text) {
    if (const std::optional<long long> n = WholeNumber(text))
        return *n;
    return FieldToInteger(text);  // throws the conversion error for a text that is no number
}

// Fresh fill and negative friction: an option, a count, and fewer layers than the profile has.
void CheckLayerCount(Checker& c, const std::optional<int>& choice, const std::string& count,
                     MessageCode notChosen, MessageCode empty, MessageCode tooLarge) {
    if (!choice.has_value()) {
        c.Add(notChosen);
    } else if (*choice == 1 && count.empty()) {
        c.Add(empty);
    } else if (*choice == 1 && !c.p.layers.empty() && Count(count) >= c.p.layer_count) {
        // Without a layer the count has nothing to be compared with, and the missing profile
        // is said once, by the soil layers' check.
        c.Add(tooLarge, {std::to_string(c.p.layer_count)});
    }
}

void CheckGroundWater(Checker& c) {
    if (!c.p.groundWater.has_value()) {
        c.Add(MessageCode::GroundWaterNotChosen);
    } else if (*c.p.groundWater == 1 && c.p.groundWaterZ.empty()) {
        c.Add(MessageCode::GroundWaterLevelEmpty);
    } else if (*c.p.groundWater == 1 &&
               round2(c.Number(c.p.groundWaterZ)) > round2(c.profileBottom)) {
        c.Add(MessageCode::GroundWaterLevelBad);
    }
}

// A size of the group must be given and, since the substitute foundation divides by it,
// be greater than zero.
void CheckGroupSize(Checker& c, const std::string& text, MessageCode empty,
                    MessageCode notPositive) {
    if (text.empty())
        c.Add(empty);
    else if (c.Number(text) <= 0)
        c.Add(notPositive);
}

void CheckGroup(Checker& c) {
    const Project& p = c.p;
    if (!p.pileGroup.has_value()) {
        c.Add(MessageCode::PileGroupNotChosen);
        return;
    }
    if (*p.pileGroup != 1)
        return;
    if (p.pileGroupDistance.empty())
        c.Add(MessageCode::GroupSpacingEmpty);
    CheckGroupSize(c, p.pileGroupLength, MessageCode::GroupLengthEmpty,
                   MessageCode::GroupLengthNotPositive);
    CheckGroupSize(c, p.pileGroupWidth, MessageCode::GroupWidthEmpty,
                   MessageCode::GroupWidthNotPositive);
    if (p.pileGroupNo.empty() || Count(p.pileGroupNo) == 0)
        c.Add(MessageCode::GroupCountEmpty);
}

// Only the three options the window shows count; "m=1.0" is hidden.
void CheckSupport(Checker& c) {
    const int n = c.p.pileNoInFoundation.value_or(0);
    if (n < 1 || n > 3)
        c.Add(MessageCode::SupportNotChosen);
}

bool IsLoneSeparator(const Checker& c, const std::string& text) {
    return text.size() == 1 && text[0] == c.separator;
}

void CheckPileHead(Checker& c) {
    const Project& p = c.p;
    if (p.pileHeadZ.empty())
        c.Add(MessageCode::HeadLevelEmpty);
    if (p.pileHeadInFoundation.empty())
        c.Add(MessageCode::CapLengthEmpty);
    if (p.pileHeadZ.empty())
        return;
    if (IsLoneSeparator(c, p.pileHeadZ))
        c.Add(MessageCode::HeadLevelBad);
    else if (round2(c.Number(p.pileHeadZ)) >= c.profileBottom)
        c.Add(MessageCode::HeadLevelBelowProfile);
}

void CheckInterpolation(Checker& c) {
    if (!c.p.interpolationLevel.has_value())
        c.Add(MessageCode::InterpolationNotChosen);
    else if (*c.p.interpolationLevel == 3 && c.p.interpolationLevelZ.empty())
        c.Add(MessageCode::InterpolationLevelEmpty);
}

// Base depth of a total length Lc: head level + Lc − length in the cap [m ppt]. Decided on
// the decimals: a base exactly at the profile bottom is inside.
bool BaseBelowProfile(const Checker& c, double length, double head, double inCap) {
    return Dec(length) + Dec(head) - Dec(inCap) > Dec(c.profileBottom);
}

// The longest whole-metre total length whose base stays in the profile, as the range's
// fields take it: profile bottom − head level + length in the cap, down to whole metres.
std::string LongestLength(const Checker& c, double head, double inCap) {
    const Decimal longest = Dec(c.profileBottom) - Dec(head) + Dec(inCap);
    if (longest.Sign() <= 0)
        return "0";
    return std::to_string(longest.Trunc().ToInt64());
}

void CheckLengthRange(Checker& c) {
    const Project& p = c.p;
    if (p.resultsScope != 2)
        return;
    const std::string& from = p.lengthRangeBegin;
    const std::string& to = p.lengthRangeEnd;
    if (from.empty() || to.empty()) {
        c.Add(MessageCode::LengthRangeEmpty);
        return;
    }
    // A lone separator as the head level was refused above and is no number to add.
    if (!p.pileHeadZ.empty() && !IsLoneSeparator(c, p.pileHeadZ) &&
        !p.pileHeadInFoundation.empty()) {
        const double head = c.Number(p.pileHeadZ), inCap = c.Number(p.pileHeadInFoundation);
        if (BaseBelowProfile(c, c.Number(from), head, inCap) ||
            BaseBelowProfile(c, c.Number(to), head, inCap))
            c.Add(MessageCode::LengthRangeBelowProfile, {LongestLength(c, head, inCap)});
    }
    if (c.Number(from) > c.Number(to))
        c.Add(MessageCode::LengthRangeReversed);
}

void CheckScope(Checker& c) {
    const Project& p = c.p;
    if (!p.resultsScope.has_value()) {
        c.Add(MessageCode::ScopeNotChosen);
        return;
    }
    CheckLengthRange(c);
    if (*p.resultsScope == 3) {
        if (p.minNtRequired && p.minNtRequiredValue.empty())
            c.Add(MessageCode::RequiredNtEmpty);
        if (p.minNwRequired && p.minNwRequiredValue.empty())
            c.Add(MessageCode::RequiredNwEmpty);
    }
}

}  // namespace
}  // namespace validation

double ProfileBottom(const Project& p) {
    return p.layers.empty() ? 0.0 : p.layers.back().H.value_or(0.0);
}

namespace {

std::vector<Message> RunChecks(const Project& p, char separator, bool normativeRefreshed) {
    using namespace validation;
    Checker c{p, separator, ProfileBottom(p), {}, normativeRefreshed};
    CheckSoilLayers(c);
    CheckLayerCount(c, p.recentSoilLayer, p.recentSoilLayerNo, MessageCode::FreshFillNotChosen,
                    MessageCode::FreshFillCountEmpty, MessageCode::FreshFillCountTooLarge);
    CheckLayerCount(c, p.negativeFriction, p.negativeFrictionNo,
                    MessageCode::NegativeFrictionNotChosen, MessageCode::NegativeFrictionCountEmpty,
                    MessageCode::NegativeFrictionCountTooLarge);
    CheckGroundWater(c);
    CheckPileTypeAndSize(c);
    CheckGroup(c);
    CheckSupport(c);
    CheckPileHead(c);
    CheckInterpolation(c);
    CheckScope(c);
    CheckExpandedBase(c);
    CheckUserPile(c);
    CheckPhysicalLimits(c);
    return std::move(c.messages);
}

}  // namespace

std::vector<Message> ValidateInputMessages(const Project& p, char separator,
                                           bool normativeRefreshed) {
    std::vector<Message> messages = RunChecks(p, separator, normativeRefreshed);
    // NOTE: a bottom of 0.004 m passed and was saved as 0.00, which the checks then refused:
    // what they accept must hold as the file will keep it too, and is refused by the value
    // the file would hold.
    if (messages.empty())
        messages = RunChecks(AsWritten(p, separator), separator, normativeRefreshed);
    return messages;
}

std::vector<std::string> ValidateInput(const Project& p, char separator) {
    return MessageTexts(ValidateInputMessages(p, separator));
}

std::vector<Message> CheckBeforeCalculation(Project& p, char separator) {
    const CalculationPage page = EnterCalculationPage(p, separator);
    // NOTE: the completeness check stopped the list at its own one or two lines, and the
    // rest came only after those were mended. Every check it makes is made by the
    // validation too, naming the layer and the field, so the whole list comes at once.
    return ValidateInputMessages(p, separator, page.messages.empty());
}

}  // namespace tervana
