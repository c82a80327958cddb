#include "ui/rules/normative_cell_look.h"

#include "engine/normative.h"

namespace tervana {

// NOTE: a value the user typed over the normative one looked like any other, so a forgotten
// override went on changing the results unseen.
NormativeCellLook NormativeCellLookOf(const InputRow& layer, int column) {
    if (!OverriddenInColumn(layer, column))
        return {};
    return {true, 0x0000A0, 0xFFF2BE,
            "Wartość wprowadzona przez użytkownika zamiast wartości normowej "
            "(przycisk „Przywróć wartości normowe parametrów” ją usuwa)"};
}

}  // namespace tervana
