#pragma once

#include "games/blackjack/math/HandRecord.h"
#include "games/blackjack/table/ChipStack.h"

namespace pellamor::blackjack {

class ScoreLabel;

/// What every hand is laid out on and with.
struct Felt {
    Sprite& mainElement;
    Image& deck;  ///< cards fly from it, and its texture is their back
    LibraryLoader& library;
};

/// Where a hand's parts lie on the table.
struct Seat {
    Point position;
    float rotation;  ///< degrees: negative on the right of the table, positive on its left
    Point chipPosition;
    Point scorePosition;

    /// The seat of a hand that is split off from this one.
    Seat forSplit() const;
};

/// One place at the table, with its cards, chips and score: a spot, a hand split off from one, or the dealer.
class Hand : public Owner {
public:
    /// `id` names the hand's parts on the display; `name` is what the player reads.
    Hand(const Felt& felt, const Seat& seat, const std::string& id, std::string name, bool dealer = false);

    const Seat& seat() const { return _seat; }
    const std::string& name() const { return _name; }
    ChipStack& chips() const { return *_chips; }
    double totalBet() const { return _chips->total(); }
    const Cards& cards() const { return _record.holding.cards; }
    int totalScore() const { return scoreOf(cards()).total; }
    Holding holding() const { return record().holding; }
    HandRecord record() const;

    /// Flies the card in from the shoe. It lands face up, unless it is the dealer's second.
    void addCard(const Card& card, Callback onLanded);
    void showHiddenCard();
    /// Moves the first card to a new hand, which gets as many chips as this one has.
    Ref<Hand> splitOff();

    void doubleChips();
    void insure(double price);
    void removeInsurance();
    void setEvenMoney(bool evenMoney) { _record.evenMoney = evenMoney; }
    void setPayment(double payment);

    /// The dealer pushes the amount over to a hand, and after a moment both stacks go to the player.
    void payPlayer(double amount, Hand& target, Callback onPaid);
    void moveChipsToDealer(Callback onGone);

    /// The hand whose turn it is glows and shows its score.
    void setTurn(bool myTurn);
    /// Stands in for the score until that is next shown.
    void setScoreText(std::string text);

private:
    void onDispose() override;
    void update();
    Image& layCard(const Card& card, const Texture& texture);
    void addCardDirectly(const Card& card);
    void destroyCardAt(int index);
    void arrangeCards();
    void bringChipsToFront();
    Texture faceOf(const Card& card) const;

    Felt _felt;
    Seat _seat;
    std::string _name;
    bool _dealer;
    bool _myTurn = false;
    HandRecord _record;  ///< but for the total bet, which the chips know
    Ref<ScoreLabel> _score;
    Ref<ChipStack> _chips;
    Ref<Sprite> _sprite;
    std::vector<Image*> _cardImages;  ///< children of `_sprite`, one to a card
    std::weak_ptr<Hand> _parentHand;
};

}  // namespace pellamor::blackjack
