/*
 * Holds a callback that all copies of a change share, so that it runs once: on `apply`, or else
 * when the last copy goes.
 */
#include "services/user/BalanceChange.h"

namespace pellamor {

struct BalanceChange::Action {
    ~Action() {
        runLogged("applying a change of the balance", [this] { callOnce(apply); });
    }

    Callback apply;
};

BalanceChange::BalanceChange(std::int64_t amount, Callback apply)
    : _amount(amount), _action(std::make_shared<Action>()) {
    _action->apply = std::move(apply);
}

void BalanceChange::apply() const {
    if (_action) {
        callOnce(_action->apply);
    }
}

}  // namespace pellamor
