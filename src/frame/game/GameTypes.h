#pragma once

#include "platform/Owner.h"

#include <map>
#include <string>

namespace pellamor {

class Game;

/// The game classes, by the catalogue's name for their type. Each kind of game adds its own, at the app's request.
class GameTypes {
public:
    using Maker = std::function<Ref<Game>()>;

    static GameTypes& instance();

    /// Type names are in lower case.
    void add(std::string type, Maker maker);

    template <class T>
    void add(std::string type) {
        add(std::move(type), [] { return make<T>(); });
    }

    /// A new game of that type, in whatever case it is written; null for an unknown one.
    Ref<Game> create(std::string_view type) const;

private:
    std::map<std::string, Maker, std::less<>> _makers;
};

}  // namespace pellamor
