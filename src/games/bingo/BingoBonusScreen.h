#pragma once

#include "frame/game/BonusScreen.h"
#include "games/bingo/math/bonus/BonusRound.h"

namespace pellamor::bingo {

/// The base of the screens that replay a pattern's bonus round. They credit nothing: the prize is already part of the
/// bingo round, so whatever the round holds, a screen's only duty is to reach `end`.
class BingoBonusScreen : public BonusScreen {
public:
    void init(LibraryLoader& library) override;
    /// Prepares a play, before the screen is shown. An override calls this first.
    virtual void setup(const BonusRound& round);
    /// Hands control back to the game.
    void end() override;

    void showIntroPopup(Sprite& popup, Callback callback) override;
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;

protected:
    /// What is heard around a play; any of it may be left out.
    struct PopupSounds {
        std::string_view intro = {};
        std::vector<std::string_view> introMusic = {};  ///< loops from the intro popup to the end popup
        std::string_view startMusic = {};               ///< loops from `playStartMusic` to the end popup
        std::string_view end = {};
    };

    explicit BingoBonusScreen(PopupSounds sounds) : _sounds(std::move(sounds)) {}

    /// The area that the popups move in: the size of the child "bg".
    virtual Size popupArea() const;
    /// Writes the prize into the end popup's "label".
    virtual void fillEndPopup(Sprite& popup);

    void playStartMusic() const;
    void endAfter(double seconds);

    BonusRound _round;

private:
    PopupSounds _sounds;
};

/// Takes the next entry off a list of the round; 0 when there is none left.
int takeFirst(std::vector<int>& entries);

}  // namespace pellamor::bingo
