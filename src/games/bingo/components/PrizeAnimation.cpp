/*
 * Drives all the movie clips of one winning pattern together, either looping or for a set number
 * of runs. `playOnce` is its own completion handler: it subscribes to the end of a clip's run and
 * is entered again from there until the shared run count reaches the limit.
 */
#include "games/bingo/components/PrizeAnimation.h"

#include "platform/display/Children.h"
#include "platform/display/MovieClip.h"

namespace pellamor::bingo {

PrizeAnimation::PrizeAnimation() {
    // Subscribed here, before a child can be added, so that no clip misses the juggler that
    // advances it.
    on(Event::ADDED, this, &PrizeAnimation::onChildAdded);
}

void PrizeAnimation::play() {
    for (MovieClip* clip : clips()) {
        clip->setLoop(true);
        clip->setVisible(true);
        clip->play();
    }
    isLit = true;
}

void PrizeAnimation::playOnce() {
    for (MovieClip* clip : clips()) {
        if (_runs != _loopTimes) {
            ++_runs;
            clip->setCurrentFrame(0);
            clip->once(Event::COMPLETE, this, &PrizeAnimation::playOnce);
        } else {
            _runs = 0;
            clip->setLoop(false);
        }
        clip->setVisible(true);
        clip->play();
        isLit = true;
    }
}

void PrizeAnimation::stop() {
    for (MovieClip* clip : clips()) {
        clip->stop();
    }
}

void PrizeAnimation::reset() {
    for (MovieClip* clip : clips()) {
        // Drops the pending `playOnce` handler first, so that a late completion cannot light the
        // clips again.
        clip->off(Event::COMPLETE, this);
        clip->stop();
        clip->setVisible(false);
    }
    _runs = 0;
    isLit = false;
}

void PrizeAnimation::onChildAdded(const Event& event) {
    if (auto* clip = event.targetAs<MovieClip>()) {
        juggler().add(*clip);
    }
}

std::vector<MovieClip*> PrizeAnimation::clips() const {
    return childrenOf<MovieClip>(*this);
}

}  // namespace pellamor::bingo
