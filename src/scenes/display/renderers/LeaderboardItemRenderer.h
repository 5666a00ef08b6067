#pragma once

#include "platform/render/Texture.h"
#include "scenes/display/renderers/BaseItemRenderer.h"
#include "scenes/display/renderers/LibraryUser.h"

#include <variant>

namespace pellamor {

class Image;
class ImageLoader;
class TextField;

struct LeaderboardEntry {
    std::string position;
    std::string username;
    std::int64_t coinsCollected = 0;
    std::variant<std::string, Texture> picture;  ///< an address, or the picture itself
};

/// A place on the leaderboard. The selected row, the player's own, is green.
class LeaderboardItemRenderer : public baselib::BaseItemRenderer<LeaderboardEntry>, public LibraryUser {
public:
    /// A name cut down towards 14 characters by turning words into initials: "Abc D. I. Nopqr".
    static std::string shortName(const std::string& name);

protected:
    void initialize() override;
    void commitData(const LeaderboardEntry& entry) override;

private:
    Image* _background = nullptr;
    TextField* _rank = nullptr;
    TextField* _playerName = nullptr;
    TextField* _coins = nullptr;
    ImageLoader* _icon = nullptr;
};

}  // namespace pellamor
