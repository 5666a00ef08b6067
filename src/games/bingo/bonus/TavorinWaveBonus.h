#pragma once

#include "games/bingo/BingoBonusScreen.h"

namespace pellamor {
class BaseButton;
class IncrementalLabel;
class MovieClip;
}  // namespace pellamor

namespace pellamor::bingo {

/// A surfer rides laps round a wave, with a trick after each: the higher the prize, the more tricks. Short of all five,
/// the ride ends in a wipeout.
class TavorinWaveBonus : public BingoBonusScreen {
public:
    TavorinWaveBonus();

    void init(LibraryLoader& library) override;
    void setup(const BonusRound& round) override;
    void start() override;
    void end() override;

private:
    enum class SurferState { Idle, PerformingAction, Ending };

    void goHandler();
    void goSurfStartHandler();
    void onSurferAppeared();
    void enterFrameHandler();
    void performAction();
    void endAction();
    void callEndBonus();
    Point surferPosition() const;
    float tubeX() const;
    /// Shows another of the surfer's clips where this one is.
    static void swapSurfer(MovieClip& shown, MovieClip& next);

    Sprite* _waterTube = nullptr;
    MovieClip* _surferIdle = nullptr;
    MovieClip* _surferActing = nullptr;
    MovieClip* _surferWipeout = nullptr;
    DisplayObject* _setMeter = nullptr;
    BaseButton* _goButton = nullptr;
    IncrementalLabel* _wonLabel = nullptr;
    SurferState _surferState = SurferState::Idle;
    double _surferAngle = 0;  ///< in degrees, as is the water's
    double _waterAngle = 0;
    int _totalSteps = 0;  ///< the tricks still to come
    int _stepsTaken = 0;
    int _wonIncrement = 0;
};

}  // namespace pellamor::bingo
