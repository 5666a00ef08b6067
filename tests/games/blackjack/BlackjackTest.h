#pragma once

#include "core/AppFonts.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/CardText.h"
#include "games/blackjack/Registration.h"
#include "platform/input/Input.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/ItemTypes.h"
#include "support/Libraries.h"
#include "support/ServicesTest.h"

#include <deque>

namespace pellamor::blackjack {

/// Makes the game draw the cards that a test names. Any other draw is the last position, which leaves a shuffle undone.
class StackedDeck final : public RandomSource {
public:
    StackedDeck(const BlackjackGame& game, std::deque<Card>& next) : _game(game), _next(next) {}

    double next() override {
        if (_next.empty()) {
            return LAST;
        }
        const Cards& left = _game.deck().value().cards();
        const auto place = std::ranges::find_if(left, [&wanted = _next.front()](const Card& card) {
            return card.value == wanted.value && card.bonus == wanted.bonus;
        });
        _next.pop_front();
        return (static_cast<double>(place - left.begin()) + 0.5) / static_cast<double>(left.size());
    }

private:
    static constexpr double LAST = 0.999;

    const BlackjackGame& _game;
    std::deque<Card>& _next;
};

/// The shipped game on the stage, played by touch, with an account of 1000 coins on the real server.
class BlackjackTest : public ServicesTest {
protected:
    BlackjackTest() {
        registerAppFonts();
        TTFStyles::registerEmbeddedStyles();
        registerItemTypes(ItemTypes::instance());
        library = openLibrary("blackjack");
        server::AccountSetup account;
        account.coins = 1000;
        logIn(account);

        GameInfo info;
        info.id = 3;
        info.name = "Blackjack";
        game->setLibrary(*library);
        game->init();
        game->setGameInfo(info);
        game->setShareWinningsCallback([this](const ShareObject& share) {
            EXPECT_TRUE(share.texture) << share.name;
            shares.push_back(share.name);
            endShare = share.onComplete;
            if (!holdShares) {
                callOnce(endShare);
            }
        });
        Stage::instance().addChild(game);
        user->registerObserver(*game);
        runtime.setOutcomeRandom(std::make_unique<StackedDeck>(*game, nextCards));
    }

    void stack(const std::string& ranks) { std::ranges::copy(cardsOf(ranks), std::back_inserter(nextCards)); }

    /// Whether a touch would reach the button, and it would answer.
    bool isLive(std::string_view name) const {
        const auto* button = game->findDescendant<BaseButton>(name);
        if (!button || !button->enabled()) {
            return false;
        }
        const DisplayObject* touched = Stage::instance().hitTest(button->globalBounds().center());
        return touched && touched->isWithin(*button);
    }

    bool await(std::string_view button) {
        return runUntil([&] { return isLive(button); });
    }

    void tap(std::string_view button) {
        ASSERT_TRUE(await(button)) << button;
        Input::instance().tap(game->descendant(button).globalBounds().center());
    }

    std::string text(std::string_view name) const {
        auto& holder = game->descendant<Sprite>(name);
        const auto* field = dynamic_cast<TextField*>(&holder);
        return (field ? *field : dynamic_cast<TextField&>(*holder.children().back())).text();
    }

    /// Bets 100 on each of the spots, and deals: a card to each from the highest number down and to the dealer, twice.
    void deal(const std::string& spots, const std::string& ranks) {
        tap("button-chip-red");
        for (const char spot : spots) {
            tap(std::string("button-bet-hand-") + spot);
        }
        stack(ranks);
        tap("button-bet");
    }

    /// The balance once the table takes bets again.
    int finishRound() {
        EXPECT_TRUE(await("button-help") && await("button-chip-red"));
        EXPECT_TRUE(nextCards.empty());
        return user->coins();
    }

    /// The balance after leaving, which nothing may change later on.
    int leave() {
        game->closeGame();
        const int coins = user->coins();
        game->closeGame();
        runFor(10);
        EXPECT_EQ(stored().coins, coins);
        return coins;
    }

    /// The only round that the server has logged, with its "lottery" parsed.
    nlohmann::json loggedRound() {
        runFor(3);
        const auto rounds = stored().rounds;
        EXPECT_EQ(rounds.size(), 1U);
        auto round = nlohmann::json::parse(rounds.at(0).record);
        round["lottery"] = nlohmann::json::parse(round["lottery"].get<std::string>());
        return round;
    }

    Ref<LibraryLoader> library;
    Ref<BlackjackGame> game = make<BlackjackGame>();
    std::deque<Card> nextCards;
    std::vector<std::string> shares;
    bool holdShares = false;
    Callback endShare;
};

}  // namespace pellamor::blackjack
