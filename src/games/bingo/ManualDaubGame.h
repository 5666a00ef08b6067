#pragma once

#include "games/bingo/BingoGame.h"
#include "games/bingo/TavorinBingoMainscreen.h"

#include <set>

namespace pellamor::bingo {

/// A bingo game that also plays manual rounds, where its library has the branded screen. Such a round has the balls of
/// an ordinary ticket, pays for what the player daubs, and has no extra balls.
class ManualDaubGame : public BingoGame {
public:
    void init() override;
    /// A popup over a manual round holds its countdown, since the player cannot daub under it.
    void openExternalPopup() override;
    void closeExternalPopup() override;

protected:
    void endBaseGame() override;
    int roundPrize() const override;
    void logRound() override;
    void onDispose() override;

private:
    void offerPowerUp();
    void startManualRound(const ManualDaubChoice& choice);
    void preDaub(std::string_view powerUp);
    void judge(const DaubInfo& daub, const TavorinBingoMainscreen::ValidateCallback& validate);
    void runOutOfTime();

    TavorinBingoMainscreen* _screen = nullptr;
    bool _isManualRound = false;
    std::set<int> _toDaub;  ///< the ticket's balls that lie on an open card, until they are daubed
    std::set<int> _thrown;
    int _timePrize = 0;
};

}  // namespace pellamor::bingo
