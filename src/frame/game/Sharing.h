#pragma once

#include "platform/Callback.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <string>

namespace pellamor {

/// A result of a round that the player is offered to post.
struct ShareObject {
    enum class Type { FiveOfKind, Feature, BigWin };

    Type type = Type::BigWin;
    Texture texture = {};      ///< without one, the popup keeps its own icon
    std::string symbol = {};   ///< of a five of a kind
    std::string name = {};     ///< of a feature: the game's underscored name, "_" and the feature
    std::int64_t value = 0;    ///< of a big win
    Callback onComplete = {};  ///< runs once the offer is over, whatever came of it
};

using ShareWinningsCallback = std::function<void(ShareObject)>;

/// What won the coins that the player shares; it picks the post's text and picture.
enum class ShareReason { Freespins, Bonus, Pexmill, LevelUp, DailyBonus, HourlyBonus };

/// Posts a bonus for the player's friends. `callback` runs once when the share is over, whatever came of it.
/// `bonusName` is the scene name of a `ShareReason::Bonus`, and otherwise empty.
using ShareCoinsCallback =
    std::function<void(std::int64_t coins, ShareReason reason, Callback callback, const std::string& bonusName)>;

/// Posts a win: its caption, its text and its picture's name. `callback` runs when the player backs out instead.
using ShareWinsCallback = std::function<void(const std::string& caption, const std::string& name,
                                             const std::string& image, Callback callback)>;

}  // namespace pellamor
