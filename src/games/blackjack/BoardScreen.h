#pragma once

#include "core/interfaces/IScreen.h"

namespace pellamor {
class BaseButton;
class IncrementalLabel;
class LibraryLoader;
}  // namespace pellamor

namespace pellamor::blackjack {

class BlackjackGame;

/// The room that the game has, in its own units. The game's origin is the stage's.
struct ScreenRoom {
    Size stage;
    float gameScale = 1;
    /// Between the lobby's header and its bar; empty in a lobby that does not tell.
    std::optional<float> freeHeight;

    bool operator==(const ScreenRoom&) const = default;
};

/// What the table and the side games share: a header with three amounts, a bar of buttons and a board between them.
class BoardScreen : public Sprite, public IScreen {
public:
    static constexpr Size BOARD_SIZE{800, 560};

    /// The work waits for `setup`, when there is a game.
    void init() {}
    /// Called once, after the setters. An override calls this first.
    virtual void setup();
    /// The game is closing: brings the round's money up to date, and stops everything that is under way.
    virtual void leave() = 0;

    void setScreenDimensions(const ScreenRoom& room);

    void setLibraryLoader(LibraryLoader& library) { _libraryLoader = &library; }
    void setGameReference(BlackjackGame& game) { _gameReference = &game; }
    void setHelpScreenCallback(Callback callback) { _helpScreenCallback = std::move(callback); }

    bool shouldRemoveUnderlyingScreen() const override { return false; }

protected:
    /// The winnings and the balance are the game's; what stands as the stake is up to the screen.
    void showAmounts(double stake);

    LibraryLoader* _libraryLoader = nullptr;
    BlackjackGame* _gameReference = nullptr;
    Sprite* _mainElement = nullptr;
    Sprite* _mobileHeader = nullptr;
    Sprite* _mobileButtonBar = nullptr;
    BaseButton* _buttonHelp = nullptr;

private:
    IncrementalLabel* _textFieldWinnings = nullptr;
    IncrementalLabel* _textFieldStake = nullptr;
    IncrementalLabel* _textFieldCredit = nullptr;
    Callback _helpScreenCallback;
};

}  // namespace pellamor::blackjack
