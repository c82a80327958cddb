// The input checks of the pile: its type and size, the expanded base and the user-defined pile.
#include "engine/pile_types.h"
#include "engine/validation_checks.h"

namespace tervana::validation {

void CheckPileTypeAndSize(Checker& c) {
    const Project& p = c.p;
    if (p.pileType == 0)
        c.Add(MessageCode::PileTypeNotChosen);
    // The user-defined pile has its own sizes; its diameter field may stay empty.
    if (p.pileType != kUserPileType) {
        // A negative size can come only from a file; it is refused like a size of 0.
        if (p.pileDiameter.empty())
            c.Add(MessageCode::PileDiameterEmpty);
        else if (c.Number(p.pileDiameter) <= 0)
            c.Add(MessageCode::PileDiameterNotPositive);
    }
    // "-" entries, and codes outside the list, are kinds the program does not offer.
    if (p.pileType != 0 && !IsOfferedPileType(p.pileType))
        c.Add(MessageCode::PileTypeNotChosen);
    // The types with a list "Technologia wykonania" need one of its entries, as the
    // completeness check says; here in words of its own among the other messages.
    else if (p.pileType != 0 && FillTechnologyList(p.pileType).technologyVisible &&
             p.pileTechnology == 0)
        c.Add(MessageCode::TechnologyNotChosen);
}

void CheckExpandedBase(Checker& c) {
    const Project& p = c.p;
    if (p.pileType == 0 || p.pileType == kUserPileType)
        return;
    const std::optional<int>& with = p.expandedBase.withExpandedBase;
    if (!with.has_value()) {
        c.Add(MessageCode::BaseKindNotChosen);
        return;
    }
    if (*with != 1)
        return;
    if (p.expandedBase.baseText.empty()) {
        c.Add(MessageCode::ExpandedBaseEmpty);
        return;
    }
    // NOTE: the sizes were compared only when nothing else was refused, so this message came
    // after the others were mended; they are compared whenever the pile's size is given.
    if (p.pileDiameter.empty() || !(c.Number(p.pileDiameter) > 0))
        return;
    const double d = c.Number(p.pileDiameter);
    if (round2(d) >= round2(c.Number(p.expandedBase.baseText)))
        c.Add(MessageCode::ExpandedBaseTooSmall, {FormatNumber(2, d, c.separator)});
}

namespace {

constexpr int kSquareSection = 1;
constexpr int kRoundSection = 2;
constexpr int kCompositeSection = 4;

void CheckUserShaft(Checker& c, const UserPile& u) {
    const int shape = u.crossSection.value_or(0);
    if (shape != kSquareSection && shape != kRoundSection && shape != kCompositeSection)
        c.Add(MessageCode::UserShapeNotChosen);
    if (u.diameter.empty()) {
        c.Add(shape == kSquareSection      ? MessageCode::UserShaftSideEmpty
              : shape == kCompositeSection ? MessageCode::UserShaftEquivalentEmpty
                                           : MessageCode::UserShaftDiameterEmpty);
    } else if (c.Number(u.diameter) <= 0) {
        c.Add(MessageCode::UserShaftNotPositive);
    }
}

}  // namespace

void CheckUserPile(Checker& c) {
    if (c.p.pileType != kUserPileType)
        return;
    const UserPile& u = c.p.userPile;
    CheckUserShaft(c, u);
    if (u.circumference.empty())
        c.Add(MessageCode::UserPerimeterEmpty);
    // The base area divides in the run, so it must be greater than zero.
    if (u.baseArea.empty())
        c.Add(MessageCode::UserBaseAreaEmpty);
    else if (c.Number(u.baseArea) <= 0)
        c.Add(MessageCode::UserBaseAreaNotPositive);
    const int section = u.shaftVariable.value_or(-1);
    if (section != 0 && section != 1)
        c.Add(MessageCode::UserSectionNotChosen);
    if (u.frictionReduction && section == 1 && u.frictionReductionLength.empty())
        c.Add(MessageCode::UserReductionLengthEmpty);
    for (const std::string& coefficient : u.coefficients) {
        if (coefficient.empty()) {
            c.Add(MessageCode::UserCoefficientsEmpty);
            break;
        }
    }
}

}  // namespace tervana::validation
