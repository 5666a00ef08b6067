#pragma once

#include "platform/Geometry.h"

#include <string_view>

/// What the Tavorin bonus screens have in common.
namespace pellamor::bingo::tavorin {

inline constexpr std::string_view MUSIC = "bns_loop_snd";
inline constexpr std::string_view SECOND_MUSIC = "bns_loop_2_snd";
inline constexpr std::string_view END_POPUP_SOUND = "bns_popup_credits_snd";

/// The colour of a value once the prize is known.
constexpr Color resultColor(bool won) {
    return won ? 0xFFFF00 : 0x9C9C9C;
}

}  // namespace pellamor::bingo::tavorin
