/*
 * Joins a reveal step with an animation of its own: pick starts the race, and advanceTime takes it
 * through the phases with the parts that init has looked up.
 */
#pragma once

#include "games/slot/freespin/RevealFreespin.h"
#include "platform/display/MovieClip.h"

namespace pellamor::slot {

/// The player backs one of five horses, which then runs as fast as the drawn multiplier is high.
class FreespinHorseRacing : public RevealFreespin, public Animatable {
public:
    FreespinHorseRacing() : RevealFreespin({"pre_free_spin_loop"}) {}

    void init(LibraryLoader& library) override;
    void reset() override;
    void advanceTime(double seconds) override;

private:
    // Passed in this order. Middle ends by a timer, SpeedingUp and Ending by how far things have
    // moved.
    enum class Phase { SpeedingUp, Middle, Ending, Hiding };

    struct Horse {
        Button* button;
        MovieClip* runner;
        DisplayObject* resultBox;
        TextField* result;
        int multiplier = 0;
    };

    void pick(int index);
    void speedUp(float seconds);
    void scrollTrack(float distance);
    void startEnding();
    void showResult();
    float trackWidth() const;

    std::vector<Horse> _horses;
    DisplayObject* _caps = nullptr;
    Sprite* _bgs = nullptr;
    DisplayObject* _grid = nullptr;
    DisplayObject* _finishLine = nullptr;
    DisplayObject* _message = nullptr;
    // Set by pick, so without meaning before it.
    int _myHorseIndex = 0;
    Phase _phase = Phase::SpeedingUp;
};

}  // namespace pellamor::slot
