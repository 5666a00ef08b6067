#pragma once

#include "games/bingo/BingoBonusScreen.h"

namespace pellamor {
class BaseButton;
class MovieClip;
class TextField;
}  // namespace pellamor

namespace pellamor::bingo {

/// One penalty kick at a spot of the player's choice: a goal when the round has a prize, and else a save.
class TavorinFootballBonus : public BingoBonusScreen {
public:
    TavorinFootballBonus();

    void init(LibraryLoader& library) override;
    void setup(const BonusRound& round) override;
    void start() override;
    void end() override;

protected:
    void fillEndPopup(Sprite& popup) override;

private:
    bool scores() const { return _round.prize > 0; }
    void targetButtonHandler(std::size_t spot);
    void startAnimation(std::size_t spot);
    void moveKeeper(std::size_t spot);
    void flyBall(std::size_t spot);
    void resetBall();
    void hideBall();
    void onAnimationCompleteHandler();

    MovieClip* _player = nullptr;
    MovieClip* _goalKeeper = nullptr;       ///< dives the wrong way
    MovieClip* _goalKeeperBlock = nullptr;  ///< saves
    MovieClip* _currentKeeper = nullptr;
    std::vector<BaseButton*> _targets;
    DisplayObject* _ball = nullptr;
    Point _ballInitialPoint;
    TextField* _text = nullptr;
};

}  // namespace pellamor::bingo
