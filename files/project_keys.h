// The key names of the project file: sections, the twenty keys of a soil layer, the user
// pile's coefficient keys and the result-row keys.
#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/project.h"

namespace tervana::pal {

inline constexpr const char* kMain = "MAIN";
inline constexpr const char* kGround = "GROUND";
inline constexpr const char* kPile = "PILE";
inline constexpr const char* kResults = "RESULTS";

// The eleven number fields of a layer, in writing order, after LAYER<n>_KEY.
struct LayerNumberKey {
    const char* suffix;
    std::optional<double> InputRow::*field;
};
inline constexpr std::array<LayerNumberKey, 11> kLayerNumberKeys = {{
    {"_Z", &InputRow::H},
    {"_IDIL", &InputRow::IDIL},
    {"_GAM", &InputRow::Gamma},
    {"_GAM_P", &InputRow::Gamma_p},
    {"_FAC_Q_T", &InputRow::Gm},
    {"_Q", &InputRow::Q},
    {"_T", &InputRow::T},
    {"_Tn", &InputRow::Tn},
    {"_Sp", &InputRow::Sp},
    {"_Ss", &InputRow::Ss},
    {"_Sw", &InputRow::Sw},
}};

// The eight override flags of a layer, in writing order.
struct LayerFlagKey {
    const char* suffix;
    std::optional<int> InputRow::*field;
};
inline constexpr std::array<LayerFlagKey, 8> kLayerFlagKeys = {{
    {"_Q_USER", &InputRow::ZmianaQ},
    {"_T_USER", &InputRow::ZmianaT},
    {"_Tn_USER", &InputRow::ZmianaTn},
    {"_GAM_USER", &InputRow::ZmianaGamma},
    {"_GAM_P_USER", &InputRow::ZmianaGamma_p},
    {"_Sp_USER", &InputRow::ZmianaSp},
    {"_Ss_USER", &InputRow::ZmianaSs},
    {"_Sw_USER", &InputRow::ZmianaSw},
}};

// LAYER<n><suffix>, built in one string: a hundred layers ask for two thousand keys.
inline std::string LayerKey(int n, std::string_view suffix) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    std::string key;
    key.reserve(5 + static_cast<std::size_t>(end - digits) + suffix.size());
    key.append("LAYER").append(digits, static_cast<std::size_t>(end - digits)).append(suffix);
    return key;
}

// PILE_USER_<Sp|Ss|Sw>_<group> in the order of UserCoefficientIndex.
const std::array<std::string, 18>& UserCoefficientKeys();

}  // namespace tervana::pal
