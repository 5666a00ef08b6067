#pragma once

#include "platform/controls/ListRow.h"
#include "scenes/display/renderers/LibraryUser.h"
#include "services/progression/GameInfo.h"

namespace pellamor {

class Image;
class TextField;
class User;

struct UserGame {
    const User* user = nullptr;
    GameInfo gameInfo;
};

/// A game of the account tab, unlocked or not. A tap on an unlocked one bubbles `Event::TRIGGERED` with its `GameInfo`.
class TavorinLevelItemRenderer : public ListRowOf<UserGame>, public LibraryUser {
protected:
    void initialize() override;
    void commitData(const UserGame& entry) override;

private:
    void onTriggered(const Event& event);

    Image* _gameIcon = nullptr;
    Image* _backgroundImage = nullptr;
    TextField* _levelTextField = nullptr;
    TextField* _unlockedTitle = nullptr;
};

}  // namespace pellamor
