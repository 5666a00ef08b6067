/*
 * Ties names used by the scene library and the game list to blackjack's classes. The table gets a
 * factory of its own because it needs chip textures besides the library, while the side games are
 * registered through the shared loader route.
 */
#include "games/blackjack/Registration.h"

#include "frame/game/GameTypes.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/sidegames/BlackjackFindTheBonusKingScreen.h"
#include "games/blackjack/sidegames/BlackjackHiLoCardsScreen.h"
#include "games/blackjack/table/BlackJackMainscreen.h"
#include "scenes/loaders/ItemTypes.h"

namespace pellamor::blackjack {

void registerItemTypes(ItemTypes& types) {
    types.add("blackjack", [](const SceneItem& item) {
        auto table = makeContainer<BlackJackMainscreen>(item);
        const SceneItem names = item.sub("textures");
        // The order is that of `DENOMINATIONS`, from the green 10 up to the 500, whose colour is
        // called magenta there and pink here.
        table->setTextures({names.text("green_chip"), names.text("blue_chip"), names.text("orange_chip"),
                            names.text("red_chip"), names.text("pink_chip")});
        table->setLibraryLoader(item.library());
        // Runs last, when the textures and the library are set.
        table->init();
        return table;
    });
    types.withLoader<BlackjackHiLoCardsScreen>("blackjack-hi-lo-cards-screen");
    types.withLoader<BlackjackFindTheBonusKingScreen>("blackjack-find-the-bonus-king-screen");
}

void registerGameType(GameTypes& types) {
    types.add<BlackjackGame>("blackjack");
}

}  // namespace pellamor::blackjack
