#pragma once

#include <memory>

namespace pellamor {

/// Tells whether an `Owner` is still there, without keeping it there.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    bool isAlive() const { return _alive && *_alive; }

    bool operator==(const Lifeline&) const = default;

private:
    std::shared_ptr<const bool> _alive;
};

}  // namespace pellamor
