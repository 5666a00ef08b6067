#pragma once

#include "games/slot/bonus/PrizeBonus.h"
#include "platform/display/ParticleSystem.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"

namespace pellamor::slot {

/// The base of the bonuses in which each tap reveals the next drawn pick, whose token flies to a slot, until a row of
/// slots is full. The game also ends when the picks or the targets run out, and always on the drawn prize.
class PickUntilEndBonus : public PrizeBonus {
public:
    void init(LibraryLoader& library) override;
    void setData(PrizeEntry entry) override;
    void start() override;

protected:
    static constexpr const char* MUSIC = "bns_music_loop";

    /// `cover` names the child of each target that the player taps.
    explicit PickUntilEndBonus(std::string cover) : _cover(std::move(cover)) {}

    /// An override calls this first.
    virtual void reset();
    virtual void resetTarget(Sprite& target) = 0;
    /// Reveals the drawn pick at that place in the list. Until `afterPick`, taps are ignored.
    virtual void reveal(Sprite& target, DisplayObject& cover, int pick) = 0;
    void afterPick(bool endsGame);
    virtual void endBonus();

    /// Sends the moving particle from a cover to a global point.
    void flyToken(const DisplayObject& cover, Point destination);
    void showTotal(int coins);

private:
    void onTouch(const TouchEvent& event);

    std::string _cover;
    TextField* _totalWin = nullptr;
    std::vector<Sprite*> _targets;
    ParticleSystem* _movingParticle = nullptr;
    int _picksMade = 0;
    bool _canTouch = false;
};

}  // namespace pellamor::slot
