#pragma once

#include <string>
#include <vector>

namespace pellamor {

/// The Facebook objects that stand for our gifts in one Facebook application.
struct GiftObjects {
    std::string appId;
    std::string freespin;
    std::string coin;
};

using GiftIDs = std::vector<GiftObjects>;

}  // namespace pellamor
