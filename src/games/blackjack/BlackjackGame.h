#pragma once

#include "frame/game/Game.h"
#include "games/blackjack/BoardScreen.h"
#include "games/blackjack/math/Deck.h"
#include "games/blackjack/math/Gamble.h"
#include "services/logger/RoundHistory.h"

namespace pellamor {
class HelpScreen;
class SceneSwitcher;
}  // namespace pellamor

namespace pellamor::blackjack {

class BlackJackMainscreen;
class SideGameScreen;

/// What a round has brought that the player is offered to share.
struct Features {
    bool wonBlackjack = false;
    bool wonDoubleBonusKing = false;
    bool playedFindTheKing = false;
    bool playedHiLo = false;
};

/// Blackjack's controller. It keeps the deck and the money, opens and closes rounds, and switches between the screens.
class BlackjackGame : public Game {
public:
    /// Throws when the library lacks one of the four screens.
    void init() override;
    void userUpdate(User& user) override;
    /// Credits what the open round has won so far. The stakes of hands that are still in play are lost.
    void closeGame() override;
    std::optional<RoundSettlement> openSettlement() const override;
    /// The table plays on under a popup.
    void openExternalPopup() override {}
    void closeExternalPopup() override {}
    void setScreenDimensions(float width, float height) override;
    Texture getShareIconTexture(const std::string& feature) const override;

    /// Takes the stake and opens the round's record.
    void startGame(const Callback& continueCallback);
    /// Credits and logs the open round, offers its shares and goes on. Without an open round it does nothing.
    void endGame(Callback continueCallback);
    void addXPPoints(double points);

    double credits() const { return _credits; }
    /// Writes the balance to the player's account, in whole coins, and saves it.
    void setCredits(double credits);
    Purse& purse() { return _purse; }
    Features& features() { return _features; }
    void setBonusHistory(BonusHistory history) { _bonusHistory = std::move(history); }

    const std::optional<Deck>& deck() const { return _deck; }
    void createDeck(bool includeBonus, int packs);
    void destroyDeck() { _deck.reset(); }
    Card getCard(bool includeBonus, const std::vector<int>& notIncludedValues = {});
    /// Each from a pack of its own.
    Card getHiLoCard();
    /// The bonus king of clubs, shuffled in among cards of the current deck that are no kings.
    Cards getFindTheBonusKingCards(int amount);

private:
    void onDispose() override;

    void setupBoard(BoardScreen& screen);
    void setupTable();
    SideGameScreen& setupSideGame(std::string_view scene);
    void realign();

    void changeScene(IScreen& from, IScreen& to, Callback onShown = {});
    void showHelpScreen();
    void closeHelpScreen();
    void showSideGame(SideGameScreen& screen);
    void closeSideGame(SideGameScreen& screen);

    void settleRound();
    /// The open round's record, as it is logged when it ends with that balance.
    RoundHistory completeRound(std::int64_t coinsEnd) const;
    void shareNextFeature();

    BlackJackMainscreen* _mainScreen = nullptr;
    HelpScreen* _helpScreen = nullptr;
    SideGameScreen* _hiLoCardsScreen = nullptr;
    SideGameScreen* _findTheBonusKingScreen = nullptr;
    BoardScreen* _currentScreen = nullptr;  ///< stays as it is while the help shows
    std::vector<BoardScreen*> _boards;
    Sprite* _backdrop = nullptr;
    Ref<SceneSwitcher> _switcher;
    ScreenRoom _room;

    std::optional<Deck> _deck;
    double _credits = 0;
    Purse _purse;
    Features _features;
    std::optional<RoundHistory> _roundHistory;  ///< there for as long as a round is open
    std::optional<BonusHistory> _bonusHistory;
    Callback _continueEndingCallback;
};

}  // namespace pellamor::blackjack
