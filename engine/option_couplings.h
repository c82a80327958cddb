// The reactions a choice of the calculation options sets off in the project. The window runs
// them on the user's click and the file readers on a choice restored from a file, so both
// react alike.
#pragma once

#include "engine/project.h"

namespace tervana {

// "Oblicz nośność pala dla całego zdefiniowanego podłoża gruntowego" (1) or "… dla długości
// z przedziału od" (2) unchecks both required-capacity boxes; 3 only chooses the option.
void ChooseScope(Project& p, int scope);

// A required-capacity box (1 compression, 2 tension) set to `checked`. A change of the box
// is a click: it chooses "Oblicz długość pala dla określonej nośności:", which is unchosen
// again when neither box stays checked. Setting a box to its current state is no click.
void SetRequiredBox(Project& p, int box, bool checked);

// "Stały przekrój poprzeczny pala na całej długości" (0) hides the friction-reduction box;
// "Zmienny przekrój poprzeczny …" (1) shows it and checks it.
void ChooseUserShaftSection(Project& p, int section);

}  // namespace tervana
