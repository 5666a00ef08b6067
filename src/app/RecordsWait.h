#pragma once

#include "platform/Owner.h"

#include <functional>

namespace pellamor {

/// Tells the player that someone else holds the game's records, and tries them again each time the player answers,
/// until they are free. Meanwhile the game starts no further, so that it writes over nothing.
class RecordsWait : public Owner {
public:
    /// `tryRecords` answers whether they are free now; `onFree` then starts the game.
    RecordsWait(std::function<bool()> tryRecords, Callback onFree);

private:
    void tell();
    void onAnswered();

    std::function<bool()> _tryRecords;
    Callback _onFree;
};

}  // namespace pellamor
