#pragma once

#include "platform/extensions/Extension.h"

namespace pellamor {

/// How a sandbox answers. `Cancel` only concerns what a player could cancel; everything else then succeeds.
enum class SandboxOutcome { Succeed, Cancel, Fail };

/// The base of a back end that reaches no outside service. Tests can make it cancel, fail or be unsupported.
template <class Self, std::derived_from<Extension> Interface>
class Sandbox : public Interface {
public:
    /// The run's sandbox, made its back end on first use. Throws when the run has chosen another.
    static Self& install() {
        Runtime& runtime = Runtime::current();
        Interface* chosen = runtime.find<Interface>();
        return dynamic_cast<Self&>(chosen ? *chosen : runtime.provide<Interface>(make<Self>()));
    }

    bool isSupported() const override { return _supported; }
    void setSupported(bool supported) { _supported = supported; }

    /// For every operation that starts from now on.
    void setOutcome(SandboxOutcome outcome) { _outcome = outcome; }

protected:
    bool cancels() const { return _outcome == SandboxOutcome::Cancel; }
    bool fails() const { return _outcome == SandboxOutcome::Fail; }

    void dispatchLater(EventType type, std::any data = {}) {
        this->post([this, type, data = std::move(data)] { this->dispatch(type, data); });
    }

private:
    bool _supported = true;
    SandboxOutcome _outcome = SandboxOutcome::Succeed;
};

}  // namespace pellamor
