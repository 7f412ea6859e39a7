#pragma once
#include <array>
#include <string_view>

namespace game::content {

// The seven dog kinds by GOODS_TYPES number, as data files name them and as the vehicles'
// cargo objects are named.
inline constexpr std::array<std::string_view, 7> kDogKindNames{
    "Dalmatian_SV_IP_MX",    "Fila_SV_IP_MX",        "tatrasheepdog_sv_ip_mx", "Amstaff_SV_IP_MX",
    "BB_Boxer_SV_IP_MX_BRM", "Bulldog_SV_IP_MX_BRM", "doberman_sv_ip_mx"};

}  // namespace game::content
