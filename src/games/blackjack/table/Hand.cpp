/*
 * Ties a hand's cards, chips and score label together on the table. The card list in `_record` and
 * the images in `_cardImages` run in parallel, so they must grow and shrink together, while the
 * bet is read from the chips whenever a record is asked for. Cards are listed as soon as they are
 * dealt, but the score is refreshed when they land. Flights and payments report back through
 * callbacks, which is how the round moves on.
 */
#include "games/blackjack/table/Hand.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "games/blackjack/Assets.h"
#include "games/blackjack/table/ScoreLabel.h"
#include "games/blackjack/table/Timings.h"
#include "platform/render/Filters.h"
#include "scenes/display/Button.h"
#include "scenes/loaders/LibraryLoader.h"

#include <fmt/format.h>

namespace pellamor::blackjack {
namespace {

constexpr float CARD_STEP = 18.5F;
constexpr double DEAL_SECONDS = 0.5;
constexpr int HOLE_CARD = 1;
constexpr float TURN_GLOW_RADIUS = 4;
constexpr double BLINK_PERIOD = 0.1;
constexpr int BLINKS = 6;
constexpr Point DEALER_POINT{375, 230};
constexpr Point PLAYER_POINT{365, 590};
constexpr Point SPLIT_SCORE_OFFSET{-10, -35};

/// Offsets that depend on the side of the table that a hand is on.
struct Side {
    Point splitCards;
    Point splitChips;
    Point paymentStart;
    Point paymentEnd;
};

constexpr Side RIGHT{{-15, -60}, {35, -10}, {-80, 0}, {20, -50}};
constexpr Side MIDDLE{{0, -60}, {-40, 0}, {0, -80}, {0, -50}};
constexpr Side LEFT{{15, -60}, {-35, -10}, {80, 0}, {-20, -50}};

// The sign of the rotation picks the side: -10 gives `RIGHT`, 10 gives `LEFT`, and exactly 0 gives
// `MIDDLE`.
const Side& sideOf(const Seat& seat) {
    if (seat.rotation == 0) {
        return MIDDLE;
    }
    return seat.rotation < 0 ? RIGHT : LEFT;
}

Point placeOfCard(std::size_t index) {
    return {CARD_STEP * static_cast<float>(index), 0};
}

}  // namespace

// For a middle seat at (300, 400) the new cards lie at (300, 340) and the score at (290, 305),
// with the chips 40 to the left of the old ones. The rotation is kept, so the new seat counts as
// being on the same side.
Seat Seat::forSplit() const {
    const Point cards = position + sideOf(*this).splitCards;
    return {cards, rotation, chipPosition + sideOf(*this).splitChips, cards + SPLIT_SCORE_OFFSET};
}

Hand::Hand(const Felt& felt, const Seat& seat, const std::string& id, std::string name, bool dealer)
    : _felt(felt), _seat(seat), _name(std::move(name)), _dealer(dealer),
      _score(make<ScoreLabel>(felt.library.getTexture("mainscreen/hand_score"))),
      _chips(make<ChipStack>(felt.mainElement, felt.library, seat.chipPosition)), _sprite(make<Sprite>()) {
    felt.mainElement.addChild(_score).setPosition(seat.scorePosition);
    felt.mainElement.addChild(_sprite).setPosition(seat.position);
    // Lets touches pass through the cards to whatever lies beneath them.
    _sprite->setTouchable(false);
    _sprite->setName(id);
    _score->setName(id + "-score");
    _chips->buttonChip().setName(id + "-chips");
}

void Hand::onDispose() {
    _score->dispose();
    _chips->dispose();
    _sprite->dispose();
    Owner::onDispose();
}

HandRecord Hand::record() const {
    HandRecord record = _record;
    // The chips are the one source for the bet. Their total covers each chip type, so insurance
    // chips count in it while they lie there.
    record.holding.totalBet = totalBet();
    return record;
}

void Hand::addCard(const Card& card, Callback onLanded) {
    // Taken before `layCard` lists the card, so it is the new card's own place: 2 for the third
    // card, which lands at x 37.
    const std::size_t index = cards().size();
    // Once set, this stays with the hand, even if `splitOff` moves the bonus card away.
    _record.bonus = _record.bonus || card.bonus;
    Image& image = layCard(card, _felt.deck.texture());
    // The image's position is relative to the hand's sprite, so the seat is subtracted to start
    // the flight at the deck. A deck at (600, 100) and a seat at (200, 400) give (400, -300).
    image.setPosition(_felt.deck.position() - _seat.position);
    image.setRotation(_felt.deck.rotation());

    playEffect(sounds::CARD);
    tween(image, DEAL_SECONDS)
        .position(placeOfCard(index))
        .rotation(radians(_seat.rotation))
        .ease(Ease::In)
        .then([this, &image, card, index, onLanded = std::move(onLanded)] {
            // The dealer's second card keeps its back until `showHiddenCard` turns it over.
            if (!_dealer || index != HOLE_CARD) {
                image.setTexture(faceOf(card));
            }
            update();
            onLanded();
        });
}

void Hand::addCardDirectly(const Card& card) {
    layCard(card, faceOf(card)).setRotation(radians(_seat.rotation));
    update();
}

Image& Hand::layCard(const Card& card, const Texture& texture) {
    // The card and its image are added as a pair, because `showHiddenCard` and `destroyCardAt` use
    // one index for both.
    _record.holding.cards.push_back(card);
    _cardImages.push_back(&_sprite->add<Image>(texture));
    bringChipsToFront();
    return *_cardImages.back();
}

void Hand::showHiddenCard() {
    // `at` throws if the dealer has fewer than two cards.
    _cardImages.at(HOLE_CARD)->setTexture(faceOf(cards().at(HOLE_CARD)));
    playEffect(sounds::GENERAL);
}

Ref<Hand> Hand::splitOff() {
    // A copy, not a reference, since `destroyCardAt` erases this card from the list below.
    const Card first = cards().front();
    _record.holding.split = true;
    _record.holding.aceSplit = first.value == ACE;

    auto other = make<Hand>(_felt, _seat.forSplit(), _sprite->name() + "-split", _name + " Split");
    other->_parentHand = refTo(*this);
    other->_record.holding.split = true;
    other->_record.holding.aceSplit = _record.holding.aceSplit;
    other->addCardDirectly(first);
    destroyCardAt(0);
    // Moves the card that is left from the second place, x 18.5, to the first, x 0.
    arrangeCards();
    // Raises this hand's cards over those of the new hand, which was added later. That also covers
    // chips, so `bringChipsToFront` must follow; called on the new hand, it lifts the chips of
    // both.
    _felt.mainElement.addChild(_sprite);

    other->_chips->copyChips(*_chips);
    other->bringChipsToFront();
    return other;
}

void Hand::destroyCardAt(int index) {
    _cardImages.at(index)->dispose();
    _cardImages.erase(_cardImages.begin() + index);
    _record.holding.cards.erase(_record.holding.cards.begin() + index);
}

void Hand::arrangeCards() {
    for (std::size_t index = 0; index < _cardImages.size(); ++index) {
        _cardImages[index]->setPosition(placeOfCard(index));
    }
}

void Hand::bringChipsToFront() {
    _chips->bringChipsToFront();
    // The link is weak, so a split hand does not keep its parent alive. The call climbs from
    // parent to parent, and stops at one that is gone or disposed.
    if (const auto parent = _parentHand.lock(); parent && !parent->isDisposed()) {
        parent->bringChipsToFront();
    }
}

Texture Hand::faceOf(const Card& card) const {
    return _felt.library.getTexture(card.imagePath());
}

void Hand::doubleChips() {
    _record.doubledDown = true;
    // Copies the stack onto itself, so a bet of 30 becomes 60.
    _chips->copyChips(*_chips);
}

void Hand::insure(double price) {
    _record.holding.insurance = price;
    _chips->fillChips(price, ChipType::Insurance);
}

void Hand::removeInsurance() {
    _record.holding.insurance = 0;
    _chips->removeChips(ChipType::Insurance);
}

void Hand::setPayment(double payment) {
    _record.payment = toCoins(payment);
}

// Runs on the paying hand, whose stack carries the payment, while the offsets come from the
// target's side of the table. Both stacks keep their chips in the list afterwards.
void Hand::payPlayer(double amount, Hand& target, Callback onPaid) {
    const Side& side = sideOf(target._seat);
    const Ref<ChipStack> bet = target._chips;
    // Chips swept away in an earlier payment are still listed, and would be added to this one.
    _chips->clearAllBets();
    _chips->setBase(_seat.chipPosition + side.paymentStart);
    _chips->fillChips(amount, ChipType::Payment);

    const Callback handOver = [this, bet, onPaid = std::move(onPaid)] {
        bet->sweepChips(PLAYER_POINT, TIME_TO_MOVE_CHIPS_TO_PLAYER);
        // Both sweeps take the same time, so one callback is enough to report the end of both.
        _chips->sweepChips(PLAYER_POINT, TIME_TO_MOVE_CHIPS_TO_PLAYER, onPaid);
    };
    // The bet's button sits on its top chip, so the payment stops beside the top of the bet. For a
    // middle hand that is 50 above it.
    const Point besideBet = bet->buttonChip().position() + side.paymentEnd;
    _chips->moveChips(besideBet, TIME_TO_MOVE_PAYMENT_TO_PLAYER, [this, bet, handOver] {
        _chips->blinkChips(BLINK_PERIOD, BLINKS);
        // Six switches end with the filter off again on both stacks.
        bet->blinkChips(BLINK_PERIOD, BLINKS);
        delay(TIME_WAIT_AFTER_MOVE_PAYMENT_TO_PLAYER, handOver);
    });
}

void Hand::moveChipsToDealer(Callback onGone) {
    _chips->sweepChips(DEALER_POINT, TIME_TO_MOVE_CHIPS_TO_DEALER, std::move(onGone));
}

void Hand::setTurn(bool myTurn) {
    _myTurn = myTurn;
    // One glow around the whole fan costs one pass, however many cards there are.
    _sprite->setFilter(myTurn ? std::make_shared<GlowFilter>(WHITE, 1, TURN_GLOW_RADIUS) : nullptr);
    update();
}

void Hand::setScoreText(std::string text) {
    _score->setText(std::move(text));
}

void Hand::update() {
    const Score score = scoreOf(cards());
    // A hand that is not on turn shows no score. On turn, a soft score below `BLACKJACK` shows
    // both totals, such as "7 / 17" for an ace and a six, but the dealer gets the single total.
    // Text from `setScoreText` is overwritten here.
    if (!_myTurn) {
        setScoreText({});
    } else if (score.soft && !_dealer && score.total < BLACKJACK) {
        setScoreText(fmt::format("{} / {}", score.hardTotal(), score.total));
    } else {
        setScoreText(std::to_string(score.total));
    }
}

}  // namespace pellamor::blackjack
