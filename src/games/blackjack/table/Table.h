#pragma once

#include "core/l10n/TextArgument.h"
#include "games/blackjack/table/Hand.h"

namespace pellamor {
class TextField;
}  // namespace pellamor

namespace pellamor::blackjack {

class BlackjackGame;

/// The hands of a round, whose turn it is, and the moves that every stage of the round makes with them.
class Table : public Owner {
public:
    static constexpr int SPOTS = 3;

    /// `updateTexts` refreshes the amounts in the header.
    Table(BlackjackGame& game, const Felt& felt, TextField& info, Callback updateTexts);

    BlackjackGame& game() const { return _game; }
    const Felt& felt() const { return _felt; }
    void updateTexts() const { _updateTexts(); }
    void showInfo(std::string_view key, TextArguments arguments = {});
    void clearInfo();

    /// Replaces all hands by three empty spots and an empty dealer.
    void layHands();
    void removeHandsWithoutBet();
    /// The player's hands in the order of play, from the right of the table to its left.
    const std::vector<Ref<Hand>>& hands() const { return _hands; }
    int handCount() const { return static_cast<int>(_hands.size()); }
    Hand& handDealer() const { return *_handDealer; }
    const Card& upCard() const { return _handDealer->cards().front(); }
    /// Hands that are still on the table come last.
    HandsHistory getCardsHistory() const;

    /// The dealer comes after the player's last hand.
    int currentIndex() const { return _currentHandIndex; }
    Hand& currentHand() const;
    /// Moves the highlight to a hand.
    void selectHand(int index);
    /// As `selectHand`, and says whose turn it is.
    void giveTurnTo(int index);
    /// Shows a result over the current hand, with its total.
    void announce(std::string_view key) const;
    /// Writes the current hand to the history and takes it off the table. The next takes over its index.
    void retireCurrentHand();
    /// The new hand takes over the current index.
    void splitCurrentHand();

    /// The dealer never gets a bonus king.
    void dealTo(Hand& hand, Callback onLanded);
    /// Takes a further stake, for a double, a split or an insurance, from the balance.
    void raiseStake(double amount);
    /// The current hand has won the payment, which from now on counts even if the player leaves.
    /// It is paid after the pause, and the hand is retired before `then`.
    void payPlayer(double payment, double pause, Callback then);
    /// Pays the current hand for a natural that does not wait for the dealer.
    void payNatural(Callback then);

    /// The current hand is paid or pushed, so a bonus king in it earns the side games.
    void earnBonus();
    bool isBonusEarned() const { return _bonus; }

private:
    void onDispose() override;
    void destroyHands();
    void coverDeck();

    BlackjackGame& _game;
    Felt _felt;
    DisplayObject& _deckCover;
    TextField& _textFieldInfo;
    Callback _updateTexts;
    std::vector<Ref<Hand>> _hands;
    Ref<Hand> _handDealer;
    int _currentHandIndex = 0;
    std::vector<HandRecord> _history;
    bool _bonus = false;
};

}  // namespace pellamor::blackjack
