#include "scenes/display/renderers/LeaderboardItemRenderer.h"

#include "core/baselib/Utils.h"
#include "platform/controls/ImageLoader.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor {

namespace {

constexpr std::size_t NAME_LENGTH = 14;
constexpr Size ICON_SIZE{34, 31};

std::string initialOf(std::string_view word) {
    return std::string(firstCharacter(word)) + ".";
}

}  // namespace

std::string LeaderboardItemRenderer::shortName(const std::string& name) {
    const std::vector<std::string> words = split(name, ' ');
    if (utf16Length(name) <= NAME_LENGTH || words.size() == 1) {
        return name;
    }

    std::string head = words.front();
    std::string tail = " " + words.back();
    if (utf16Length(head + tail) > NAME_LENGTH) {
        tail = " " + initialOf(words.back());
    }
    for (std::size_t middle = 1; middle + 1 < words.size() && utf16Length(head + tail) < NAME_LENGTH; ++middle) {
        head += " " + initialOf(words[middle]);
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
    _coins->setText(baselib::Utils::groupIntegers(static_cast<double>(entry.coinsCollected) * 100));
    std::visit([this](const auto& source) { _icon->setSource(source); }, entry.picture);
}

}  // namespace pellamor
