#pragma once

#include "platform/Chance.h"
#include "platform/Clock.h"
#include "platform/Owner.h"
#include "platform/motion/Juggler.h"

#include <typeindex>
#include <vector>

namespace pellamor {

/// The heart of one run of the app: its time, its chance and its app-wide services. There is one at a time, and
/// everything app-wide goes with it, so a test starts afresh by making a new one. It needs no window.
class Runtime {
public:
    /// Logic always advances by this many seconds, whatever the display's rate.
    static constexpr double STEP = 1.0 / 60;

    /// With the system's clock and unforeseeable draws.
    Runtime();
    /// With a `SteppedClock` and seeded draws: the same seed and input give the same run.
    explicit Runtime(std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();
    static bool exists();

    /// One frame: posted calls, timers, then (unless stopped) the juggler; last, released memory is freed.
    void step();
    /// Steps until at least that much time has passed.
    void advance(double seconds);
    /// Seconds stepped so far, stopped or not.
    double elapsed() const { return static_cast<double>(_steps) * STEP; }

    /// While stopped, the juggler, the per-frame event and input stand still. They go on without a jump.
    void stop() { _running = false; }
    void start() { _running = true; }
    bool isRunning() const { return _running; }

    Juggler& juggler() { return _juggler; }
    /// A second juggler that never stands still: for timers, sound channels and polling.
    Juggler& timers() { return _timers; }

    void post(const Owner& owner, Callback callback);
    void keepUntilFrameEnd(std::shared_ptr<void> object);

    Clock& clock() { return *_clock; }
    RandomSource& outcomeRandom() { return *_outcomeRandom; }
    RandomSource& decorRandom() { return *_decorRandom; }
    void setClock(std::unique_ptr<Clock> clock) { _clock = std::move(clock); }
    void setOutcomeRandom(std::unique_ptr<RandomSource> source) { _outcomeRandom = std::move(source); }
    void setDecorRandom(std::unique_ptr<RandomSource> source) { _decorRandom = std::move(source); }

    /// The run's one `T`, made on first use unless one was provided.
    template <class T>
    T& service() {
        if (T* found = find<T>()) {
            return *found;
        }
        if constexpr (std::derived_from<T, Owner>) {
            return provide(Ref<T>(new T(), releaseOwner));
        } else {
            return provide(Ref<T>(new T()));
        }
    }

    /// The run's `T` if there is one yet.
    template <class T>
    T* find() const {
        return static_cast<T*>(findService(typeid(T)));
    }

    /// Makes this the run's `T`: the way to choose a back end for an interface.
    template <class T>
    T& provide(Ref<T> instance) {
        T& provided = *instance;
        Owner* owner = nullptr;
        if constexpr (std::is_polymorphic_v<T>) {
            owner = dynamic_cast<Owner*>(&provided);
        }
        addService({typeid(T), std::move(instance), owner});
        return provided;
    }

private:
    struct Service {
        std::type_index type;
        std::shared_ptr<void> instance;
        Owner* owner;  // the same object, when it has to be disposed
    };
    struct Posted {
        Lifeline owner;
        Callback callback;
    };

    Runtime(std::unique_ptr<Clock> clock, std::uint64_t seed);
    void* findService(std::type_index type) const;
    void addService(Service service);
    void runPosted();
    void freeReleased();

    std::unique_ptr<Clock> _clock;
    std::unique_ptr<RandomSource> _outcomeRandom;
    std::unique_ptr<RandomSource> _decorRandom;
    Juggler _juggler;
    Juggler _timers;
    std::vector<Service> _services;
    std::vector<Posted> _posted;
    std::vector<std::shared_ptr<void>> _released;
    std::int64_t _steps = 0;
    bool _running = true;
};

/// The current run's one `T`. App-wide state lives in services, never in static variables.
template <class T>
T& service() {
    return Runtime::current().service<T>();
}

}  // namespace pellamor
