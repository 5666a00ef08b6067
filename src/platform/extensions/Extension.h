#pragma once

#include "platform/Runtime.h"
#include "platform/events/EventDispatcher.h"

namespace pellamor {

/// A service of the device that the app can do without. A back end is chosen with `Runtime::provide`, under the type of
/// its interface. Its answers and events come between frames, never inside a call.
class Extension : public EventDispatcher {
public:
    virtual bool isSupported() const = 0;
};

/// The run's back end for an interface; null when there is none, or the device does not support it.
template <std::derived_from<Extension> Interface>
Interface* supportedExtension() {
    Interface* extension = Runtime::current().find<Interface>();
    return extension && extension->isSupported() ? extension : nullptr;
}

}  // namespace pellamor
