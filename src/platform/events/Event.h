#pragma once

#include <any>
#include <string_view>

namespace pellamor {

class EventDispatcher;

using EventType = std::string_view;

/// Something that happened, on its way to listeners.
class Event {
public:
    static constexpr EventType ADDED = "added";      ///< to a parent; bubbles
    static constexpr EventType REMOVED = "removed";  ///< from a parent; bubbles
    static constexpr EventType ADDED_TO_STAGE = "addedToStage";
    static constexpr EventType REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr EventType ENTER_FRAME = "enterFrame";  ///< every `Runtime::STEP`, to objects on the stage
    static constexpr EventType RESIZE = "resize";
    static constexpr EventType TRIGGERED = "triggered";
    static constexpr EventType COMPLETE = "complete";
    static constexpr EventType CHANGE = "change";
    static constexpr EventType ERROR = "error";

    explicit Event(EventType type, bool bubbles = false, std::any data = {})
        : _type(type), _data(std::move(data)), _bubbles(bubbles) {}
    virtual ~Event() = default;

    EventType type() const { return _type; }
    bool bubbles() const { return _bubbles; }

    /// Who dispatched it, and whose listeners are hearing it now.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// The target when it is a `T`, else null.
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(_target);
    }

    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(_currentTarget);
    }

    /// What it carries; throws when that is not a `T`.
    template <class T>
    const T& data() const {
        return std::any_cast<const T&>(_data);
    }

    template <class T>
    const T* findData() const {
        return std::any_cast<T>(&_data);
    }

    /// Keeps it from bubbling further.
    void stopPropagation() { _stopped = true; }
    /// Also keeps it from the current target's remaining listeners.
    void stopImmediatePropagation() { _stopped = _stoppedImmediately = true; }

private:
    friend class EventDispatcher;

    EventType _type;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _bubbles;
    bool _stopped = false;
    bool _stoppedImmediately = false;
};

}  // namespace pellamor
