/*
 * Fills the account tab from the user and the game list, and reveals it when the ranking answer
 * arrives. init has to find the controls and setUser has to supply the user before openPopup,
 * which reads both. openPopup and closePopup work as a pair: one fills the power-up list, listens
 * for game taps and starts the timer, the other undoes this and logs the time.
 */
#include "frame/popups/tavorin/MyTavorinPopup.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/Utils.h"
#include "frame/popups/tavorin/InventoryItemRenderer.h"
#include "frame/popups/tavorin/TavorinLevelItemRenderer.h"
#include "frame/popups/tavorin/TavorinSounds.h"
#include "platform/controls/List.h"
#include "platform/extensions/HostingPage.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/LoaderIcon.h"
#include "services/progression/GameProgression.h"
#include "services/progression/Unlocking.h"
#include "services/user/Rankings.h"

#include <nlohmann/json.hpp>

namespace pellamor {

void MyTavorinPopup::init() {
    _closeButton = &child<BaseButton>("close_button");
    _closeButton->on(Event::TRIGGERED, this, &MyTavorinPopup::closePopup);
    _labelCoinsTotal = &child<TextField>("label_coins");
    _labelCoinsCollected = &child<TextField>("label_coins_collected");
    _labelRankingPosition = &child<TextField>("label_ranking_position");
    _listPowerups = &child<List>("powerup_list");
    _listGames = &child<List>("game_list");
    playEffect(OPEN_POPUP_SOUND);
}

void MyTavorinPopup::openPopup() {
    loadRanking(*this, guard(&MyTavorinPopup::onUpdateRanking));

    _listPowerups->setItems(InventoryItemRenderer::ownedBy(*_user));
    std::vector<UserGame> games;
    for (const GameInfo& game : GameProgression::gameList()) {
        // Each row gets the user along with the game.
        games.push_back({_user, game});
    }
    _listGames->setItems(games);
    _listGames->on(Event::TRIGGERED, this, &MyTavorinPopup::onGameTriggered);

    _closeButton->setEnabled(true);
    _labelCoinsTotal->setText(formatCoins(_user->coins()));
    _labelCoinsCollected->setText(formatCoins(_user->coinsCollected()));
    _timeIn.start();
    LocalizationProvider::localize();
}

void MyTavorinPopup::onUpdateRanking(const Ranking& ranking) {
    // Without a rank, the label keeps the text it had.
    if (ranking.rank) {
        _labelRankingPosition->setText(*ranking.rank);
    }
    // The alert needs a hosting page to show it; elsewhere an error passes without a message.
    if (auto* page = supportedExtension<HostingPage>(); page && ranking.error) {
        page->call("alert", nlohmann::json::array({"Error updating leaderboard: " + *ranking.error}));
    }
    LoaderIcon::getInstance().finishLoading();
    setVisible(true);
}

void MyTavorinPopup::closePopup() {
    _listPowerups->clearItems();
    // openPopup subscribes each time, so the listener is dropped here to keep a reopened tab from
    // handling a tap twice.
    _listGames->off(Event::TRIGGERED, this);
    _timeIn.log("my_tavorin_tab");
    requestClose();
}

void MyTavorinPopup::onGameTriggered(Event& event) {
    event.stopPropagation();
    // The result is null when the event carries no game, and the tap is then ignored. Locked games
    // are ignored as well, and the tab stays open.
    const auto* game = event.findData<GameInfo>();
    // A game that is coming soon has nothing to load.
    if (game && isUnlocked(*game, *_user) && !game->comingSoon) {
        requestClose();
        callIfSet(_gotoGameCallback, *game);
    }
}

}  // namespace pellamor
