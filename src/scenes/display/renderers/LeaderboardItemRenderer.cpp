/*
 * Fills a leaderboard row from an entry, with the background telling whether it is selected. Most
 * of the work is in shortening long player names, measured in UTF-16 units.
 */
#include "scenes/display/renderers/LeaderboardItemRenderer.h"

#include "core/utils/Utf16.h"
#include "core/utils/Utils.h"
#include "platform/controls/ImageLoader.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor {

namespace {

constexpr std::size_t NAME_LENGTH = 14;
constexpr Size ICON_SIZE{34, 31};

}  // namespace

std::string LeaderboardItemRenderer::shortName(const std::string& name) {
    const std::size_t lastSpace = name.rfind(' ');
    // A name without a space is returned whole, however long, as there is no surname to shorten.
    if (utf16Length(name) <= NAME_LENGTH || lastSpace == std::string::npos) {
        return name;
    }

    // Every word but the first is taken with the space before it, which abbreviates to " X.".
    std::size_t space = name.find(' ');
    std::string head = name.substr(0, space);
    std::string tail = name.substr(lastSpace);
    // The last word is cut to an initial only if it does not fit beside the first: "Anna
    // Montgomery-Smith" becomes "Anna M."
    if (utf16Length(head + tail) > NAME_LENGTH) {
        tail = Utils::abbreviateName(tail);
    }
    // Middle words go in as initials while there is room, up to the last space, since the tail
    // already holds the final word: "Anna Maria Costa" becomes "Anna M. Costa".
    while (space != lastSpace && utf16Length(head + tail) < NAME_LENGTH) {
        const std::size_t nextSpace = name.find(' ', space + 1);
        head += Utils::abbreviateName(name.substr(space, nextSpace - space));
        space = nextSpace;
    }
    return head + tail;
}

void LeaderboardItemRenderer::initialize() {
    _background = &child<Image>("bg");
    _rank = &child<TextField>("player_position");
    _playerName = &child<TextField>("player_name");
    _coins = &child<TextField>("player_value");
    _icon = &child<ImageLoader>("icon");
    _icon->setSize(ICON_SIZE);
}

void LeaderboardItemRenderer::commitData(const LeaderboardEntry& entry) {
    _background->setTexture(library()->getTexture(isSelected() ? "line-green" : "line-purple"));
    _rank->setText(entry.position);
    _playerName->setText(shortName(entry.username));
    _coins->setText(formatCoins(entry.coinsCollected));
    // The picture is a variant, and the generic lambda lets each alternative pick its own
    // setSource.
    std::visit([this](const auto& source) { _icon->setSource(source); }, entry.picture);
}

}  // namespace pellamor
