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
    // Not one in every step: a picture of the window taken now and then does not count.
    constexpr double RECENT = 1.5 * Runtime::STEP;
    return _lastFrame && Runtime::current().elapsed() - *_lastFrame <= RECENT;
}

}  // namespace pellamor
