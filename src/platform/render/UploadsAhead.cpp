#include "platform/render/UploadsAhead.h"

#include "platform/Runtime.h"
#include "platform/render/TextureSheet.h"

namespace pellamor {

UploadsAhead& UploadsAhead::instance() {
    return service<UploadsAhead>();
}

void UploadsAhead::add(const Texture& texture) {
    TextureSheet* sheet = texture.sheet();
    if (sheet && !sheet->attachment() && framesAreDrawn() && _queued.insert(sheet).second) {
        _waiting.push_back(texture);
    }
}

bool UploadsAhead::isWaiting() const {
    return !_waiting.empty() && framesAreDrawn();
}

Texture UploadsAhead::takeNext() {
    _lastFrame = Runtime::current().elapsed();
    while (!_waiting.empty()) {
        Texture next = std::move(_waiting.front());
        _waiting.pop_front();
        _queued.erase(next.sheet());
        if (!next.sheet()->attachment()) {
            return next;
        }
    }
    return {};
}

bool UploadsAhead::framesAreDrawn() const {
    // A slow machine draws a frame only every few steps, and it is the one that most needs the uploads spread out;
    // once frames have stopped for longer than this, as when the app is minimised, nothing waits for them.
    constexpr double STOPPED_SECONDS = 0.25;
    return _lastFrame && Runtime::current().elapsed() - *_lastFrame <= STOPPED_SECONDS;
}

}  // namespace pellamor
