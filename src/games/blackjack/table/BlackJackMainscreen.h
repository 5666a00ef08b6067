#pragma once

#include "games/blackjack/BoardScreen.h"
#include "games/blackjack/table/Betting.h"

namespace pellamor::blackjack {

class Opening;
class Playing;
class Showdown;
class WindowBonus;

/// The table's screen. It leads each round through `Betting`, `Opening`, `Playing` and `Showdown`, and then ends it,
/// by way of the bonus offer if a bonus king has earned that.
class BlackJackMainscreen : public BoardScreen {
public:
    struct Callbacks {
        Callback gotoLobby;
        Callback findTheBonusKing;
        Callback hiLoCardsScreen;
        Callback outOfCoins;
    };

    void setTextures(ChipTextures textures) { _textures = std::move(textures); }
    void installCallbacks(Callbacks callbacks) { _callbacks = std::move(callbacks); }
    /// Opens the first betting phase.
    void setup() override;
    void leave() override;

    void updateTexts();
    HandsHistory getCardsHistory() const { return _table->getCardsHistory(); }
    /// Ends a round that earned the bonus offer: the player has collected, or is back from a side game.
    void onCompleteBonus();

private:
    enum class GamePhase { Bet, Hit };

    void onDispose() override;
    void startNewGame();
    void setGamePhase(GamePhase phase);
    void onDeal();
    void endGame();
    void onFindBonusKing();
    void onHILOCards();

    ChipTextures _textures;
    Callbacks _callbacks;
    BaseButton* _buttonMainMenu = nullptr;
    Ref<Table> _table;
    Ref<Betting> _betting;
    Ref<Opening> _opening;
    Ref<Playing> _playing;
    Ref<Showdown> _showdown;
    Ref<WindowBonus> _windowBonus;
};

}  // namespace pellamor::blackjack
