/*
 * Declares the popup that offers manual-daub items and hands the chosen one to the start-game
 * callback. `init()` and `setUser()` must both have run before `openPopup()`, which uses the list
 * and the user unchecked.
 */
#pragma once

#include "frame/popups/GamePopups.h"
#include "services/logger/AreaTimer.h"

namespace pellamor {

class BaseButton;
class List;
class TextField;

/// Offers the player's manual-daub power-ups before a round. Only its play button spends one.
class TavorinManualDaubPopup : public ManualDaubPopup {
public:
    void init();

    User* user() const { return _user; }
    void setUser(User& user) override { _user = &user; }
    void openPopup() override;
    void closePopup();

private:
    void showSelection();
    void play();
    void onUsed(const ItemQuantity& left);
    void startGame(const ItemRef& powerUp);
    void enableButtons(bool enabled);

    // The five control pointers are null until `init()` finds them.
    List* _list = nullptr;
    BaseButton* _playGameBtn = nullptr;
    BaseButton* _closeBtn = nullptr;
    TextField* _selectedItemTitle = nullptr;
    TextField* _selectedItemDescription = nullptr;
    User* _user = nullptr;
    AreaTimer _timeIn;
};

}  // namespace pellamor
