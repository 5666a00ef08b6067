#pragma once

#include "games/slot/bonus/SlotBonusPickAndCollect.h"

namespace pellamor::slot {

/// A pick-and-collect bonus with a character who reacts to the last pick. Its reveals go by time, not by their clips.
class ThemedCollectBonus : public SlotBonusPickAndCollect {
public:
    void init(LibraryLoader& library) override;
    void reset() override;
    void start() override;

protected:
    /// The character is the children named `character` plus "Static" and "Animation".
    ThemedCollectBonus(std::string character, Point restingPlace)
        : _character(std::move(character)), _restingPlace(restingPlace) {}

    virtual Ref<TextField> makeValueText(const DisplayObject& face) const = 0;
    /// Sets the tapped target going, and answers where its sparks fly.
    virtual Point open(const Target& target, bool collects) = 0;
    /// The character's reaction to the last pick.
    virtual void animateEnding(const DisplayObject& face) = 0;
    virtual void adjustParticleColor(bool finished);
    virtual void onFinishAnimation(DisplayObject& face, bool lastTime);

    /// After a moment, flies the character to the place that is answered then.
    void flyCharacter(std::function<Point()> destination);

    static constexpr const char* FONT = "ARESSENCE";
    static constexpr const char* TEXT_STYLE = "black_glow";
    /// How far above its target the character lands.
    static constexpr float LANDING_HEIGHT = 20;

    DisplayObject* _characterStatic = nullptr;
    MovieClip* _characterAnim = nullptr;

private:
    void pick(const Target& target) final;
    void sparkAt(Point place);

    std::string _character;
    Point _restingPlace;
};

}  // namespace pellamor::slot
