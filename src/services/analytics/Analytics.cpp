/*
 * Forwards each static tracking call to a virtual handler of the analytics object registered with
 * the current run. The object is looked up on every call, so one provided later takes over from
 * then on.
 */
#include "services/analytics/Analytics.h"

#include "platform/Runtime.h"

namespace pellamor {
namespace {

Analytics& instance() {
    // Stands in while nothing is registered. Its handlers are the empty ones of the base class, so
    // the callers above the handlers need no null check.
    static Analytics silent;
    Analytics* chosen = Runtime::current().find<Analytics>();
    return chosen ? *chosen : silent;
}

}  // namespace

void Analytics::trackEvent(std::string_view category, std::string_view action, int value) {
    instance().onEvent(category, action, value);
}

void Analytics::trackSegmentation(std::string_view tag) {
    instance().onSegmentation(tag);
}

void Analytics::trackTransaction(const SaleTransaction& transaction) {
    instance().onTransaction(transaction);
}

void Analytics::trackView(std::string_view screenName) {
    instance().onView(screenName);
}

void Analytics::trackItem(const SaleItem& item) {
    instance().onItem(item);
}

void Analytics::finishTransaction() {
    instance().onFinishTransaction();
}

}  // namespace pellamor
