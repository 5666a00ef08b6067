#include "drive/Commands.h"
#include "drive/Pointer.h"
#include "drive/Screen.h"
#include "drive/Session.h"
#include "frame/root/GameHost.h"
#include "frame/root/GameLoader.h"
#include "frame/root/PopupOpeners.h"
#include "scenes/display/IncrementalLabel.h"
#include "services/progression/GameProgression.h"
#include "services/user/AccountSync.h"
#include "services/user/DatabaseUser.h"

namespace pellamor::drive {
namespace {

/// Longer than a page takes to slide.
constexpr double PAGE_SECONDS = 0.7;
/// Longer than the save and the round log wait before they leave.
constexpr double FLUSH_SECONDS = 2.5;
/// How long the way back to the lobby may take, a bonus game played out on the way included.
constexpr double HOME_PATIENCE = 300;
/// How often the way back taps a way out, when there is one, rather than trying things: a round may need playing out
/// first.
constexpr double WAY_OUT_SHARE = 0.7;
constexpr double HOME_PAUSE = 0.3;
/// How many of the objects that take touches the way back draws, for one that a touch reaches, before it taps anywhere.
constexpr int TOUCH_TRIES = 20;
constexpr std::string_view WAY_OUT = "lobby-button|lobby_button|close_button|close-button|exit-help-button|ok_button|"
                                     "collect_button|later_button|cancel_autoplay_button|cancel-button|menu-button";

GameLoader& root() {
    auto* scene = dynamic_cast<GameLoader*>(&stage().childAt(0));
    if (!scene || !scene->user().progression()) {
        fail("nobody is logged in");
    }
    return *scene;
}

/// Both arrows are in reach, live or not: nothing, such as the open menu, lies over the pages of games.
bool arePagesUncovered() {
    const auto isReachable = [](std::string_view arrow) {
        DisplayObject* found = findShown(arrow);
        return found && reachablePoint(*found);
    };
    return isReachable("leftarrow-button") && isReachable("rightarrow-button");
}

void turnPagesTo(Session& session, const std::string& icon, std::string_view arrowName) {
    while (!findShown(icon)) {
        DisplayObject* arrow = findLive(arrowName);
        if (!arrow) {
            return;
        }
        tapAt(session, aimAt(*arrow));
        session.wait(PAGE_SECONDS);
    }
}

void openGame(Session& session, const Arguments& arguments) {
    const GameLoader& scene = root();
    const auto& games = GameProgression::gameList();
    const auto game = std::ranges::find(games, arguments[0], &GameInfo::underscoredName);
    if (game == games.end()) {
        fail("the catalogue has no game '{}'", arguments[0]);
    }
    const std::string icon = fmt::format("game_{}", game - games.begin());
    if (!session.waitUntil([] { return arePagesUncovered() && findLive("leftarrow-button|rightarrow-button"); })) {
        fail("the pages of games are covered");
    }
    turnPagesTo(session, icon, "rightarrow-button");
    turnPagesTo(session, icon, "leftarrow-button");
    tapAt(session, aimAt(shown(icon)));
    if (!scene.games()->currentGameInfo()) {
        fail("'{}' is locked or coming soon", arguments[0]);
    }
    session.settle();
}

/// What a player trying things would tap: something that takes touches, a button or not, or else anywhere.
Point somethingToTry(RandomSource& random) {
    std::vector<DisplayObject*> objects = shownObjects();
    std::erase_if(objects, [](const DisplayObject* object) { return !takesTouches(*object); });
    // Whether a touch reaches one is dear to find out, and much of what takes touches lies under the screen on top.
    for (int tries = 0; tries < TOUCH_TRIES && !objects.empty(); ++tries) {
        DisplayObject& object = *objects[random.index(objects.size())];
        if (isLive(object)) {
            return aimAt(object);
        }
    }
    return {static_cast<float>(random.index(stage().stageWidth())),
            static_cast<float>(random.index(stage().stageHeight()))};
}

bool isInLobby() {
    return !root().games()->currentGameInfo() && arePagesUncovered();
}

/// Taps ways out, and now and then whatever else takes touches, until the lobby is reached: a screen that offers no
/// way back fails.
void goHome(Session& session, const Arguments& arguments) {
    const double patience = arguments.size() > 0 ? arguments.number(0) : HOME_PATIENCE;
    RandomSource& random = session.monkeyRandom();
    StuckWatch stuck;
    for (const double end = Runtime::current().elapsed() + patience; !isInLobby();) {
        if (Runtime::current().elapsed() > end) {
            fail("the lobby was not reached in {} s; {}", patience, describeButtons());
        }
        const std::vector<DisplayObject*> buttons = liveButtons();
        stuck.check(!buttons.empty());
        // Without a way out, as in a bonus game that keeps the lobby button off, it tries things until one shows.
        DisplayObject* wayOut = findLive(WAY_OUT);
        tapAt(session, wayOut && random.next() < WAY_OUT_SHARE ? aimAt(*wayOut) : somethingToTry(random));
        session.wait(HOME_PAUSE);
    }
}

/// What differs between the header, the record and the server; empty when they agree.
std::string disagreement(GameLoader& scene, const server::AccountReport& account) {
    const User& user = scene.user();
    // The spotlight may have lifted the label out of the header.
    std::string header = stage().descendant<IncrementalLabel>("coins_text").text();
    std::erase(header, ',');
    if (header != std::to_string(user.coins() - user.coinsInDebit()) || account.coins != user.coins()) {
        return fmt::format("the header shows {}, the record has {} with a debt of {}, and the server has {}", header,
                           user.coins(), user.coinsInDebit(), account.coins);
    }
    if (account.xp != user.progression()->xp || account.freeplays != user.pendingFreeplays()) {
        return fmt::format("the record has {} XP and {} free plays, but the server {} and {}", user.progression()->xp,
                           user.pendingFreeplays(), account.xp, account.freeplays);
    }
    return {};
}

/// Negative for coins that were spent.
int signedCoins(const std::string& word) {
    return word.starts_with('-') ? -Arguments::parseInteger(word.substr(1)) : Arguments::parseInteger(word);
}

void audit(Session& session, const Arguments& arguments) {
    GameLoader& scene = root();
    const std::int64_t id = scene.user().uid();
    session.wait(FLUSH_SECONDS);
    if (scene.games()->isRoundOpen()) {
        fail("a round is still open");
    }
    // A failed upload is made good by the next save, which a player's next round would bring; the audit asks for it.
    if (AccountSync::instance().hasSaveFailed()) {
        AccountSync::instance().save();
        session.wait(FLUSH_SECONDS);
    }
    if (!session.waitUntil([&] { return disagreement(scene, session.probe().account(id)).empty(); })) {
        fail("{}", disagreement(scene, session.probe().account(id)));
    }

    const server::AccountReport account = session.probe().account(id);
    const ProgressionData& progression = *scene.user().progression();
    const int paidLevel = progression.level->id - static_cast<int>(progression.newLevels.size());
    std::optional<Ledger>& ledger = session.ledger();
    const std::string mode = arguments.size() > 0 ? arguments[0] : "0";
    if (mode != "any") {
        if (!ledger || ledger->accountId() != id) {
            fail("this account's earlier balance is not known: begin with 'account' or 'audit any'");
        }
        const bool isCredits = mode == "credits";
        ledger->reconcile(account, paidLevel, isCredits ? ledger->creditsSince(account) : signedCoins(mode), isCredits);
    }
    ledger.emplace(id, account, paidLevel);
}

/// Earns the experience for the next level without staking anything.
void reachNextLevel(User& user) {
    const ProgressionData& progression = *user.progression();
    while (progression.newLevels.empty() && progression.level->nextLevel) {
        GameProgression::addcoins(user, progression.level->pointsToOnePercent);
    }
}

void openPopup(Session& session, const Arguments& arguments) {
    constexpr std::int64_t BIG_WIN = 1234500;
    PopupOpeners& openers = *root().openers();
    const auto share = [&openers](ShareObject::Type type) {
        return [&openers, type] { openers.shareWinnings({.type = type, .name = "freespins", .value = BIG_WIN}); };
    };
    const auto levelUp = [&openers] {
        reachNextLevel(root().user());
        openers.openLevelUp();
    };
    choose<Callback>(arguments[0], {{"level_up", levelUp},
                                    {"five_of_kind", share(ShareObject::Type::FiveOfKind)},
                                    {"feature", share(ShareObject::Type::Feature)},
                                    {"big_win", share(ShareObject::Type::BigWin)},
                                    {"powerups", [&] { openers.openPowerUpsPopup(); }},
                                    {"leaderboard", [&] { openers.openLeaderBoard(); }},
                                    {"manual_daub", [&] { openers.openManualDaubPopup(nullptr); }}})();
    session.settle();
}

}  // namespace

void addLobbyCommands(Commands& commands) {
    commands.add("open GAME", openGame);
    commands.add("home [SECONDS]", goHome);
    commands.add("audit [OTHER_COINS|credits|any]", audit);
    commands.add("popup NAME", openPopup);
}

}  // namespace pellamor::drive
