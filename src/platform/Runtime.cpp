#include "platform/Runtime.h"

#include <cmath>
#include <random>
#include <stdexcept>

namespace pellamor {

namespace {

constexpr std::int64_t SEEDED_RUN_START_MILLIS = 1'767'268'800'000;  // noon of 1 January 2026, UTC
constexpr std::uint64_t DECOR_STREAM = 0x5deece66d1234567;

// One to a thread: to the server's threads, which only log, there is no runtime.
thread_local Runtime* currentRuntime = nullptr;

std::uint64_t unforeseeableSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

/// Games seed their own generators from the clock, so each seed has to start at a moment of its own.
std::int64_t startMillisOf(std::uint64_t seed) {
    constexpr std::uint64_t SPREAD_MILLIS = 3'600'000;
    return SEEDED_RUN_START_MILLIS + static_cast<std::int64_t>(seed * 7919 % SPREAD_MILLIS);
}

}  // namespace

Runtime::Runtime() : Runtime(std::make_unique<SystemClock>(), unforeseeableSeed()) {}

Runtime::Runtime(std::uint64_t seed) : Runtime(std::make_unique<SteppedClock>(startMillisOf(seed)), seed) {}

Runtime::Runtime(std::unique_ptr<Clock> clock, std::uint64_t seed)
    : _clock(std::move(clock)), _outcomeRandom(std::make_unique<UniformRandom>(seed)),
      _decorRandom(std::make_unique<UniformRandom>(seed ^ DECOR_STREAM)) {
    if (currentRuntime) {
        throw std::logic_error("There is a runtime already");
    }
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Everything is disposed while every service is still there to be told. Disposing can make further services.
    for (std::size_t index = 0; index < _services.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (Owner* owner = _services[index].owner) {
            runLogged("a disposal", [owner] { owner->dispose(); });
        }
    }
    for (;;) {
        _juggler.clear();
        _timers.clear();
        std::exchange(_posted, {});
        freeReleased();
        if (_services.empty()) {
            break;
        }
        const Service last = std::move(_services.back());
        _services.pop_back();
    }
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime) {
        throw std::logic_error("There is no runtime");
    }
    return *currentRuntime;
}

bool Runtime::exists() {
    return currentRuntime != nullptr;
}

void Runtime::step() {
    ++_steps;
    runPosted();
    _timers.advanceTime(STEP);
    if (_running) {
        _juggler.advanceTime(STEP);
    }
    freeReleased();
}

void Runtime::advance(double seconds) {
    constexpr double ROUNDING = 1e-6;
    for (auto left = std::llround(std::ceil(seconds / STEP - ROUNDING)); left > 0; --left) {
        step();
    }
}

void Runtime::post(const Owner& owner, Callback callback) {
    _posted.push_back({owner.lifeline(), std::move(callback)});
}

void Runtime::keepUntilFrameEnd(std::shared_ptr<void> object) {
    _released.push_back(std::move(object));
}

void* Runtime::findService(std::type_index type) const {
    for (const Service& service : _services) {
        if (service.type == type) {
            return service.instance.get();
        }
    }
    return nullptr;
}

void Runtime::addService(Service service) {
    for (Service& existing : _services) {
        if (existing.type == service.type) {
            keepUntilFrameEnd(std::exchange(existing, std::move(service)).instance);
            return;
        }
    }
    _services.push_back(std::move(service));
}

void Runtime::runPosted() {
    for (const Posted& posted : std::exchange(_posted, {})) {
        if (posted.owner.isAlive()) {
            runLogged("a posted call", posted.callback);
        }
    }
}

void Runtime::freeReleased() {
    // Freeing one object can release others, which join the list.
    while (!_released.empty()) {
        const auto last = std::move(_released.back());
        _released.pop_back();
    }
}

}  // namespace pellamor
