/*
 * Keeps one maker per type name; create lowers the requested name before the lookup, and adding a
 * name again replaces its maker.
 */
#include "frame/game/GameTypes.h"

#include "core/utils/Utils.h"
#include "platform/Runtime.h"

namespace pellamor {

GameTypes& GameTypes::instance() {
    return service<GameTypes>();
}

void GameTypes::add(std::string type, Maker maker) {
    _makers.insert_or_assign(std::move(type), std::move(maker));
}

Ref<Game> GameTypes::create(std::string_view type) const {
    const auto found = _makers.find(toLowerCase(std::string(type)));
    return found == _makers.end() ? nullptr : found->second();
}

}  // namespace pellamor
