/*
 * Keeps the results scope and the two required-minimum boxes consistent: scope 1 or 2 clears both
 * boxes, ticking or clearing either box sets scope 3, and clearing both leaves no scope.
 */
#include "engine/option_couplings.h"

namespace tervana {

void ChooseScope(Project& p, int scope) {
    if (scope == 1 || scope == 2) {
        p.minNtRequired = false;
        p.minNwRequired = false;
    }
    p.resultsScope = scope;
}

void SetRequiredBox(Project& p, int box, bool checked) {
    bool& target = box == 1 ? p.minNtRequired : p.minNwRequired;
    // An unchanged box returns here, so the chosen scope stays as it was.
    if (target == checked)
        return;
    target = checked;
    p.resultsScope = 3;
    if (!p.minNtRequired && !p.minNwRequired)
        p.resultsScope.reset();
}

void ChooseUserShaftSection(Project& p, int section) {
    p.userPile.shaftVariable = section;
    // Section 1 switches friction reduction on; any other section leaves it as it was.
    if (section == 1)
        p.userPile.frictionReduction = true;
}

}  // namespace tervana
