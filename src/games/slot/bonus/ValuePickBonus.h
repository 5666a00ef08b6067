#pragma once

#include "games/slot/MiniGame.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ParticleSystem.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"

#include <deque>

namespace pellamor::slot {

/// The base of the bonuses in which every tap turns a target over to show the next drawn value, and adds that value
/// to a scoreboard. Which target is tapped changes only where the value shows.
class ValuePickBonus : public MiniGame {
public:
    void init(LibraryLoader& library) override;
    /// Puts the board back face down.
    virtual void reset();

protected:
    struct Target {
        DisplayObject* face;  // what the player taps
        TextField* text = nullptr;
        DisplayObject* prize = nullptr;  // optional: what the revealed value stands on
    };

    /// By default, the clips in "targets".
    virtual std::vector<DisplayObject*> findFaces() const;
    /// Lays a value text over every target that has none yet.
    void layValueTexts(const std::function<Ref<TextField>(const DisplayObject& face)>& makeText);
    static Ref<TextField> makeTextOver(const DisplayObject& face, std::string_view style);

    /// Takes the drawn values and lets the player tap.
    void beginPicking();
    virtual void pick(const Target& target) = 0;
    /// Shows the next value on the target, with the picture of a prize that the scene may give it in "prizes", and
    /// adds it to the total.
    void takeValue(const Target& target);
    /// Ends the picking, adding whatever values the board had no targets left for.
    void endPicking();
    bool hasTargetsLeft() const;

    /// Shows the target's text, and plays its clip until `onRevealed`.
    void turnOver(const Target& target, Callback onRevealed);
    void fadeInText(const Target& target);
    /// Makes the sparks run from yellow to red.
    void setFireColors();
    /// The smaller, fiery sparks of the plain boards.
    void tuneSparks();
    void showTotal();
    /// Plays the closing sound and hands back to the game.
    void finish();
    void presentTotal(Sprite& popup, const std::string& text, Callback callback);

    std::deque<double> _values;
    double _totalWon = 0;
    TextField* _prizeTextfield = nullptr;
    Sprite* _targets = nullptr;
    ParticleSystem* _particle = nullptr;  // optional
    bool _ended = false;

private:
    void onTouch(const TouchEvent& event);
    void fadeIn(DisplayObject& object);
    void addToTotal(double value);

    std::vector<Target> _board;
};

}  // namespace pellamor::slot
