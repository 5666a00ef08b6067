/*
 * Runs the blackjack game around its table: it takes the screens from the library, moves between
 * them through the switcher, fits them to the stage and keeps the books of a round. startGame()
 * takes the stake and opens _roundHistory; endGame() settles and clears it, then offers the
 * round's features for sharing one by one before the table goes on. A set _roundHistory therefore
 * means an open round, which closeGame() settles if the player leaves early. _currentScreen is the
 * table or side game that the help screen returns to.
 */
#include "games/blackjack/BlackjackGame.h"

#include "core/utils/Coins.h"
#include "frame/game/SceneSwitcher.h"
#include "games/blackjack/sidegames/SideGameScreen.h"
#include "games/blackjack/table/BlackJackMainscreen.h"
#include "platform/display/Stage.h"
#include "platform/log/Logger.h"
#include "scenes/display/HelpScreen.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/progression/GameProgression.h"
#include "services/user/User.h"

#include <nlohmann/json.hpp>

namespace pellamor::blackjack {
namespace {

constexpr Logger LOG{"BlackjackGame"};

constexpr float HELP_TOP = 80;
constexpr float HELP_WIDTH = 1120;
constexpr float HELP_HEIGHT = 700;
constexpr float HELP_REFERENCE_HEIGHT = 570;

/// In the order in which they are offered.
constexpr std::pair<bool Features::*, const char*> SHARES[] = {
    {&Features::wonBlackjack, "blackjack"},
    {&Features::wonDoubleBonusKing, "double_king"},
    {&Features::playedFindTheKing, "find_the_king_bonus"},
    {&Features::playedHiLo, "hi_lo_bonus"},
};

// The top margin grows with the game's scale. Without a free height the screen fills the room: a
// stage of 1120 by 780 at scale 1 gives min(700 / 700, 1120 / 1120) = 1. A free height of 760
// gives 570 / 760 = 0.75 instead.
void placeHelp(HelpScreen& help, const ScreenRoom& room) {
    const float top = HELP_TOP * room.gameScale;
    const float filling = std::min((room.stage.height - top) / HELP_HEIGHT, room.stage.width / HELP_WIDTH);
    const float scale = room.freeHeight ? HELP_REFERENCE_HEIGHT / *room.freeHeight : filling;
    help.setScale(scale);
    help.setPosition({(room.stage.width - BoardScreen::BOARD_SIZE.width * scale) / 2, top});
}

// The larger ratio leaves no gap, at the price of an overhang: 800 by 600 on a stage of 1600 by
// 900 is scaled by 2 and reaches 300 below the edge. Only a sideways overhang is centred.
void coverStage(Sprite& backdrop, Size stage) {
    const Rect picture = backdrop.localBounds();
    backdrop.setScale(std::max(stage.width / picture.width, stage.height / picture.height));
    backdrop.setX((stage.width - backdrop.width()) / 2);
}

}  // namespace

void BlackjackGame::init() {
    // The bounds are empty until realign() sets the real ones.
    _switcher = make<SceneSwitcher>(*this, *_library, Rect{});
    setupTable();
    _helpScreen = &_library->scene<HelpScreen>("helpscreen");
    _helpScreen->installCallbacks(guard(&BlackjackGame::closeHelpScreen));
    _hiLoCardsScreen = &setupSideGame("blackjack-hi-lo-cards-screen");
    _findTheBonusKingScreen = &setupSideGame("blackjack-find-the-bonus-king-screen");

    _backdrop = _library->findScene("backdrop");
    // Added before the main screen, so that it lies behind it.
    if (_backdrop) {
        addChild(*_backdrop);
    }
    _currentScreen = &addChild(*_mainScreen);
    // Has to follow the setup of all screens, as it passes the dimensions to the boards, the help
    // screen and the switcher.
    realign();
    // The web lobby moves a game about without telling it.
    on(Event::ENTER_FRAME, this, &BlackjackGame::realign);
}

// Does what the table and the side games have in common. Being listed in _boards is what gets a
// screen resized, left when the game closes, and disposed of.
void BlackjackGame::setupBoard(BoardScreen& screen) {
    screen.setGameReference(*this);
    screen.setHelpScreenCallback(guard(&BlackjackGame::showHelpScreen));
    screen.setup();
    _boards.push_back(&screen);
}

void BlackjackGame::setupTable() {
    _mainScreen = &_library->scene<BlackJackMainscreen>("mainscreen");
    _mainScreen->installCallbacks({
        .gotoLobby = guard([this] { callIfSet(_gotoLobbyCallback); }),
        .findTheBonusKing = guard([this] { showSideGame(*_findTheBonusKingScreen); }),
        .hiLoCardsScreen = guard([this] { showSideGame(*_hiLoCardsScreen); }),
        .outOfCoins = guard([this] { dispatch(BUY_COINS); }),
    });
    setupBoard(*_mainScreen);
}

SideGameScreen& BlackjackGame::setupSideGame(std::string_view scene) {
    auto& screen = _library->scene<SideGameScreen>(scene);
    screen.setCloseScreenCallback(guard([this, &screen] { closeSideGame(screen); }));
    setupBoard(screen);
    return screen;
}

// Here _credits follows the user's coins, so that changes from outside the round reach the table;
// setCredits() goes the other way.
void BlackjackGame::userUpdate(User& user) {
    Game::userUpdate(user);
    _credits = user.coins();
    _mainScreen->updateTexts();
}

void BlackjackGame::closeGame() {
    _switcher->dispose();
    for (BoardScreen* board : _boards) {
        board->leave();
    }
    if (_roundHistory) {
        settleRound();
    }
}

void BlackjackGame::onDispose() {
    _switcher = nullptr;
    // Those that are off the display point to us as well.
    for (BoardScreen* board : _boards) {
        board->dispose();
    }
    Game::onDispose();
}

void BlackjackGame::setScreenDimensions(float width, float height) {
    Game::setScreenDimensions(width, height);
    realign();
}

void BlackjackGame::realign() {
    // Puts the game at the stage's origin wherever its parent stands. This comes before the early
    // return below, since a parent can move without any change in size.
    setPosition(parent() ? parent()->globalToLocal({}) : Point{});

    const Size stage = Stage::instance().stageSize();
    // In the game's own units: a stage 1600 wide at a scale of 0.5 counts as 3200.
    const ScreenRoom room{.stage = {stage.width / scaleX(), stage.height / scaleY()},
                          .gameScale = scaleX(),
                          .freeHeight =
                              _screenDimensions.isEmpty() ? std::nullopt : std::optional(_screenDimensions.height)};
    // Stores the new room and compares the old one in a single step, so the layout below is not
    // repeated each frame.
    if (std::exchange(_room, room) == room) {
        return;
    }
    for (BoardScreen* board : _boards) {
        board->setScreenDimensions(room);
    }
    placeHelp(*_helpScreen, room);
    _switcher->setBounds({0, 0, room.stage.width, room.stage.height});
    if (_backdrop) {
        coverStage(*_backdrop, room.stage);
    }
}

Texture BlackjackGame::getShareIconTexture(const std::string& feature) const {
    const std::string name = "share_" + feature;
    LOG.info("Looking for texture: {0}", name);
    return _library->findTexture("shareicons/" + name);
}

void BlackjackGame::changeScene(IScreen& from, IScreen& to, Callback onShown) {
    _switcher->changeScene(from, to, _user->fbLogged(), std::move(onShown));
}

// Leaves _currentScreen as it is, so that closeHelpScreen() knows where to return.
void BlackjackGame::showHelpScreen() {
    changeScene(*_currentScreen, *_helpScreen);
    _helpScreen->showHelpScreen();
}

void BlackjackGame::closeHelpScreen() {
    changeScene(*_helpScreen, *_currentScreen, [this] { _helpScreen->hideHelpScreen(); });
}

void BlackjackGame::showSideGame(SideGameScreen& screen) {
    _currentScreen = &screen;
    changeScene(*_mainScreen, screen);
    screen.show();
}

// _currentScreen changes at once, but hiding the side game and telling the table that the bonus is
// complete wait for the switcher's callback.
void BlackjackGame::closeSideGame(SideGameScreen& screen) {
    _currentScreen = _mainScreen;
    changeScene(screen, *_mainScreen, [this, &screen] {
        screen.hide();
        _mainScreen->onCompleteBonus();
    });
}

// The fraction stays in _credits, while the user receives what toCoins() makes of it. Without a
// user only the local figure changes.
void BlackjackGame::setCredits(double credits) {
    _credits = credits;
    if (_user) {
        _user->setCoins(toCoins(credits));
        _user->save();
    }
}

void BlackjackGame::addXPPoints(double points) {
    GameProgression::addcoins(*_user, toCoins(points));
}

void BlackjackGame::startGame(const Callback& continueCallback) {
    callIfSet(_gameRoundStartCallback);
    _purse.lastStake = _purse.stake;
    _purse.creditsCollected = 0;
    // The stake is taken before the history is created below, which records the user's coins: with
    // 500 coins and a stake of 20, the user is set to 480 first.
    setCredits(_credits - _purse.stake);
    addXPPoints(_purse.stake);
    _roundHistory.emplace(_user->uid(), _gameInfo.id, 1, 0, toCoins(_purse.stake), _user->coins());
    // Otherwise a round without a bonus would log that of an earlier round.
    _bonusHistory.reset();
    continueCallback();
}

void BlackjackGame::endGame(Callback continueCallback) {
    // Without an open round the callback is dropped, not called.
    if (!_roundHistory) {
        return;
    }
    settleRound();
    // Kept in a member because several share offers may come before it is due.
    _continueEndingCallback = std::move(continueCallback);
    shareNextFeature();
}

// Describes how the open round would be settled now and changes nothing itself. The stake left
// _credits in startGame(), so only the winnings are added: 480 and a win of 50 give 530. The
// record is built when its function is called, so this game and its open round must still exist
// then.
std::optional<RoundSettlement> BlackjackGame::openSettlement() const {
    if (!_roundHistory) {
        return std::nullopt;
    }
    Balance balance = _user->balance();
    balance.coins = toCoins(_credits + _purse.won());
    return RoundSettlement{.balance = balance,
                           .staked = _roundHistory->spent_total,
                           .won = toCoins(_purse.won()),
                           .record = [this, coins = balance.coins] { return completeRound(coins); }};
}

// value() throws without an open round, so the callers test _roundHistory first. It is cleared
// last because the record is made from it.
void BlackjackGame::settleRound() {
    settle(openSettlement().value());
    _roundHistory.reset();
}

RoundHistory BlackjackGame::completeRound(std::int64_t coinsEnd) const {
    // Works on a copy, so the open round keeps its opening figures.
    RoundHistory round = *_roundHistory;
    nlohmann::json lottery = _mainScreen->getCardsHistory();
    lottery["bonus"] = _bonusHistory ? nlohmann::json(*_bonusHistory) : nlohmann::json();
    round.lottery = lottery.dump();
    round.won_total = toCoins(_purse.won());
    // These flags are cleared by shareNextFeature(), so the round has to be settled before sharing
    // starts.
    round.has_bonus0 = _features.playedFindTheKing;
    round.has_bonus1 = _features.playedHiLo;
    round.coins_end = coinsEnd;
    return round;
}

// Makes one offer per call and clears its flag first, so that the offer's onComplete can come back
// here for the next. A blackjack and a hi-lo bonus in one round take three calls: two offers, then
// the one that finds no flag and ends the round.
void BlackjackGame::shareNextFeature() {
    for (const auto& [flag, feature] : SHARES) {
        if (std::exchange(_features.*flag, false)) {
            _shareWinningsCallback({.type = ShareObject::Type::Feature,
                                    .texture = getShareIconTexture(feature),
                                    .name = _gameInfo.underscoredName() + "_" + feature,
                                    .onComplete = guard(&BlackjackGame::shareNextFeature)});
            return;
        }
    }
    callIfSet(_gameRoundEndCallback);
    callOnce(_continueEndingCallback);
}

void BlackjackGame::createDeck(bool includeBonus, int packs) {
    _deck.emplace(includeBonus, packs).setup();
}

// Needs an earlier createDeck(), as value() throws while there is no deck.
Card BlackjackGame::getCard(bool includeBonus, const std::vector<int>& notIncludedValues) {
    return _deck.value().getRandomCard(outcomeRandom(), includeBonus, notIncludedValues);
}

// Each card comes from a new single pack, so earlier cards have no influence on it. The pack
// replaces _deck, and later draws use it until createDeck() runs again.
Card BlackjackGame::getHiLoCard() {
    createDeck(false, 1);
    return getCard(false);
}

// The king is placed by hand and kings are excluded from the draws, so there is exactly one: an
// amount of 4 gives it and three other cards. The shuffle then hides its place at the front. The
// others come from the current deck, which must exist.
Cards BlackjackGame::getFindTheBonusKingCards(int amount) {
    Cards cards{{KING, Suit::Clubs, true}};
    while (std::ssize(cards) < amount) {
        cards.push_back(getCard(false, {KING}));
    }
    shuffleArray(cards, outcomeRandom());
    return cards;
}

}  // namespace pellamor::blackjack
