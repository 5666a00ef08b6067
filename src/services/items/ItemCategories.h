#pragma once

#include <string_view>

/// The values of `Item::category` that screens tell apart.
namespace pellamor::item_category {

inline constexpr std::string_view MANUAL_DAUB = "manual_daub";
inline constexpr std::string_view BINGO_PEXMILL = "bingo_pexmill";
inline constexpr std::string_view PEXMILL_ON_BINGO = "pexmill_on_bingo";

}  // namespace pellamor::item_category
