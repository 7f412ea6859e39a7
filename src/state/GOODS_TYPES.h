#pragma once

namespace game {

// The dog a mission carries; its number indexes the per-kind object lists.
enum class GOODS_TYPES : int {
  Dalmatian_SV_IP_MX = 0,
  Fila_SV_IP_MX = 1,
  tatrasheepdog_sv_ip_mx = 2,
  Amstaff_SV_IP_MX = 3,
  BB_Boxer_SV_IP_MX_BRM = 4,
  Bulldog_SV_IP_MX_BRM = 5,
  doberman_sv_ip_mx = 6,
};

}  // namespace game
