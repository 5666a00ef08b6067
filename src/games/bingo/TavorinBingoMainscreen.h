#pragma once

#include "games/bingo/BingoMainscreen.h"
#include "games/bingo/components/DaubInfo.h"

namespace pellamor::bingo {

class ManualDaub;

/// The branded main screen. Besides ordinary bingo it shows manual rounds, in which the player daubs the drawn numbers
/// and a controller judges each daub.
class TavorinBingoMainscreen final : public BingoMainscreen {
public:
    static constexpr int MANUAL_BALL_SPEED = 1;

    /// Takes the state that a daub produces, or nothing for a wrong daub.
    using ValidateCallback = std::function<void(const DaubInfo&, const std::optional<BingoState>&)>;
    using DaubNumberCallback = std::function<void(const DaubInfo&, const ValidateCallback&)>;
    using BallCallback = std::function<void(int ball)>;

    /// Takes the card of a Pexmill prize. The presentation waits until `endPexmillCallback`.
    std::function<void(int cardIndex)> startPexmillCallback;

    void init() override;
    void bindAppButtonBar(AppBingoButtonBar& bar) override;
    void finish(int balance) override;
    void closeGame() override;

    void onConfirmManualDaub();
    void onCancelManualDaub();
    void playManualGame(std::vector<int> balls);
    /// These numbers daub themselves when they are drawn. There is one mask for each card, see `Card::preDaub`;
    /// `playManualGame` clears the marks, so call this after it.
    void setupPredaub(std::vector<int> preDaubNumbers, const std::vector<int>& preDaubMarkings);

    void resume() override;
    void playPrizes() override;
    void fadeBallDaub(int value);
    void animateWrongDaub(const DaubInfo& daubInfo);

    ManualDaub& manualDaub() const { return *_manualDaub; }
    const Callback& startManualGameCallback() const { return _startManualGameCallback; }
    void setStartManualGameCallback(Callback callback) { _startManualGameCallback = std::move(callback); }
    const BallCallback& setBallAvailableToDaubCallback() const { return _setBallAvailableToDaubCallback; }
    void setBallAvailableToDaubCallback(BallCallback callback) {
        _setBallAvailableToDaubCallback = std::move(callback);
    }
    const DaubNumberCallback& daubNumberCallback() const { return _daubNumberCallback; }
    void setDaubNumberCallback(DaubNumberCallback callback) { _daubNumberCallback = std::move(callback); }

private:
    void onPrizeTimerComplete() override;
    int getCurrentSpeed() const override;
    void checkEndsGame() override;
    void onDispose() override;

    void manualDaubHandler();
    void freePlayHandler() {}
    void bingoPexmillHandler() {}
    void daubNumberHandler(DaubInfo daubInfo);
    void daubValidateHandler(const DaubInfo& daubInfo, const std::optional<BingoState>& state);
    void startManualTimer();
    void throwNextManualBall();
    void checkPreDaub(int ball);
    void showManualDaubWinnings();
    bool hasBallsLeft() const { return _nextBallIndexToThrow + 1 < std::ssize(_ballsToDraw); }

    ManualDaub* _manualDaub = nullptr;
    DisplayObject* _winningsPanel = nullptr;  // optional: what the winnings message stands on
    float _winningsPanelY = 0;
    Callback _startManualGameCallback;
    BallCallback _setBallAvailableToDaubCallback;
    DaubNumberCallback _daubNumberCallback;
    std::vector<int> _ballsToDraw;
    std::vector<int> _preDaubNumbers;
};

}  // namespace pellamor::bingo
