// The quick completeness check made when the page "Obliczenia" is entered.
#include "engine/normative.h"
#include "engine/pile_types.h"

namespace tervana {

namespace {

bool LayerComplete(const InputRow& r) {
    return r.Nazwa.has_value() && !r.Nazwa->empty() && r.H.value_or(0.0) > 0 && r.IDIL.has_value();
}

// The soil layers are checked only once the negative friction is settled.
void CheckSoil(const Project& p, std::vector<Message>& out) {
    const bool frictionSettled =
        p.negativeFriction == 0 || (p.negativeFriction == 1 && !p.negativeFrictionNo.empty());
    if (!frictionSettled) {
        out.push_back({MessageCode::NegativeFrictionNotDetermined, {}});
        return;
    }
    for (const InputRow& r : p.layers) {
        if (!LayerComplete(r)) {
            out.push_back({MessageCode::IncompleteSoilParameters, {}});
            return;
        }
    }
}

void CheckPile(const Project& p, std::vector<Message>& out) {
    if (!IsOfferedPileType(p.pileType) || (p.pileType <= 6 && p.pileTechnology == 0))
        out.push_back({MessageCode::PileKindNotDetermined, {}});
}

// The soil message ends with a carriage return, the pile message does not.
std::string JoinedCaption(const std::vector<Message>& messages) {
    std::string caption;
    for (const Message& m : messages) {
        caption += MessageText(m);
        if (m.code != MessageCode::PileKindNotDetermined)
            caption += '\r';
    }
    return caption;
}

}  // namespace

CalculationPage EnterCalculationPage(Project& p, char separator) {
    p.layer_count =
        p.layers.empty() ? 0 : p.layers.back().Nr.value_or(static_cast<int>(p.layers.size()));
    CalculationPage page;
    CheckSoil(p, page.messages);
    CheckPile(p, page.messages);
    if (page.messages.empty()) {
        page.gridVisible = true;
        page.caption = kNormativeGridCaption;
        AssignNormativeParameters(p, separator);
    } else {
        page.hideRestoreButton = true;
        page.caption = JoinedCaption(page.messages);
    }
    return page;
}

}  // namespace tervana
