#pragma once

#include "frame/popups/Popup.h"
#include "services/items/Item.h"

// What the root scene knows of the popups that a family of games brings along.

namespace pellamor {

class User;

/// A popup that works on the player's record: the power-up store, or the leaderboard.
class UserPopup : public Popup {
public:
    virtual void setUser(User& user) = 0;
};

/// How the offer of a power-up has ended.
struct ManualDaubChoice {
    bool isConfirmed = false;  ///< when it is not, nothing has been spent
    ItemRef powerUp = {};      ///< already spent on the server; null for a round without one
};

using ManualDaubChoiceCallback = std::function<void(const ManualDaubChoice&)>;

/// The popup that offers a power-up before a round of manual daubing.
class ManualDaubPopup : public UserPopup {
public:
    /// Takes the chosen power-up, or null.
    using StartGameCallback = std::function<void(ItemRef)>;

    const StartGameCallback& startGameCallback() const { return _startGameCallback; }
    void setStartGameCallback(StartGameCallback callback) { _startGameCallback = std::move(callback); }

    /// Runs once the user is set, just before the popup is shown.
    virtual void openPopup() = 0;

protected:
    StartGameCallback _startGameCallback;
};

}  // namespace pellamor
